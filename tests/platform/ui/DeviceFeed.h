#pragma once
// Writes device state the way a backend does: after the device service has
// started the frame, so pressed/released readings see the change.
#include <functional>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/Service.h"
#include "platform/input/DeviceInput.h"

namespace pltest {

class DeviceFeed : public pl::Service {
 public:
  static DeviceFeed& InstallInto(pl::Runtime& r) { return r.Install(std::make_unique<DeviceFeed>()); }
  // Applied at the start of the next frame only.
  void Next(std::function<void(pl::DeviceInput&)> f) { next_ = std::move(f); }
  void PollPlatform() override {
    if (next_) next_(*pl::DeviceInput::Get());
    next_ = nullptr;
  }

 private:
  std::function<void(pl::DeviceInput&)> next_;
};

}  // namespace pltest
