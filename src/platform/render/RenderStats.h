#pragma once
// What the last frame cost the GPU.
namespace pl {

struct RenderStats {
  int drawCalls = 0;
  long long triangles = 0;
  int visibleRenderers = 0;  // after culling, over every camera
  int cameras = 0;
  int fogHidden = 0;  // items left out because fog covers them wholly
};

}  // namespace pl
