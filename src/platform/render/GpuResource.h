#pragma once
// The slot a backend hangs its GPU copy of a mesh or texture on. The data
// classes own the slot but never look inside; headless runs leave it empty.
namespace pl {

class GpuResource {
 public:
  virtual ~GpuResource() = default;
};

}  // namespace pl
