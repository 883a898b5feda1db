#pragma once
// Hands the canvas draw list to the renderer's canvas batch (RenderSystem::
// canvas(), drawn after the cameras and before the OnGUI pass). Keeps the
// textures the quads name: packaged ones by name, the glyph atlas mirrored
// into an alpha texture, and one texture per raw image fed with frames.
// Works headless too: the batch is then only recorded.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/UISystem.h"

namespace pl {

class Texture;
class RawImage;

class UISpriteDrawer : public UIDrawer {
 public:
  UISpriteDrawer();
  ~UISpriteDrawer() override;
  void Draw(const UIDrawList& list) override;

 private:
  const Texture* Named(const std::string& name);
  const Texture* Atlas();
  const Texture* Frame(const RawImage& image);

  std::map<std::string, std::shared_ptr<Texture>> named_;
  std::shared_ptr<Texture> atlas_;
  uint64_t atlasVersion_ = 0;
  struct FrameTexture {
    Ref<RawImage> owner;
    std::shared_ptr<Texture> texture;
    uint64_t version = 0;
  };
  std::map<const RawImage*, FrameTexture> frames_;
};

}  // namespace pl
