/*
 * Turns the frame's list of UI quads into textured quads in the render system's canvas batch. For
 * each quad, Draw gets a texture through Named, Atlas or Frame according to the quad's source,
 * scales glyph coordinates to 0..1 and reorders the corners for the batch. The textures stay
 * cached here between frames. Atlas and Frame compare version numbers, so pixels are uploaded
 * again only after a change.
 */
#include "platform/ui/UISpriteDrawer.h"

#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/Texture.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RawImage.h"

namespace pl {

UISpriteDrawer::UISpriteDrawer() = default;
UISpriteDrawer::~UISpriteDrawer() = default;

const Texture* UISpriteDrawer::Named(const std::string& name) {
  auto it = named_.find(name);
  if (it == named_.end()) {
    // Drawn bilinear at about their own size: no mip levels.
    auto t = Texture::Load(name, TextureFilter::Bilinear);  // a missing one is logged once and drawn white
    if (t) {
      t->wrapMode = TextureWrap::Clamp;
      t->filterMode = TextureFilter::Bilinear;
    }
    // A failed load is stored as null as well, so a missing texture is not loaded again for every
    // quad that names it.
    it = named_.emplace(name, std::move(t)).first;
  }
  return it->second.get();
}

const Texture* UISpriteDrawer::Atlas() {
  GlyphAtlas& a = GlyphAtlas::Shared();
  if (!atlas_) {
    atlas_ = Texture::FromPixels(a.width(), a.height(), a.pixels().data(), TextureFormat::Alpha8, false);
    atlas_->wrapMode = TextureWrap::Clamp;
    atlas_->filterMode = TextureFilter::Bilinear;
    atlasVersion_ = a.version();
  } else if (atlasVersion_ != a.version()) {
    // SetPixels is given no size, so the texture must match the atlas before the whole atlas is
    // uploaded.
    if (atlas_->width() != a.width() || atlas_->height() != a.height()) atlas_->Resize(a.width(), a.height());
    atlas_->SetPixels(a.pixels().data());
    atlasVersion_ = a.version();
  }
  return atlas_.get();
}

const Texture* UISpriteDrawer::Frame(const RawImage& image) {
  FrameTexture& f = frames_[&image];
  // The map is keyed by address, and a new raw image can land on the address of a destroyed one.
  // The owner reference tells them apart, and a mismatch drops the old texture and version.
  if (f.owner.get() != &image) f = FrameTexture{const_cast<RawImage*>(&image), nullptr, 0};
  if (!f.texture || f.version != image.frameVersion()) {
    if (!f.texture || f.texture->width() != image.frameWidth() || f.texture->height() != image.frameHeight()) {
      f.texture = Texture::FromPixels(image.frameWidth(), image.frameHeight(), image.framePixels().data(), TextureFormat::RGBA8, false);
      f.texture->wrapMode = TextureWrap::Clamp;
      f.texture->filterMode = TextureFilter::Bilinear;
    } else {
      f.texture->SetPixels(image.framePixels().data());
    }
    f.version = image.frameVersion();
  }
  return f.texture.get();
}

void UISpriteDrawer::Draw(const UIDrawList& list) {
  RenderSystem* rs = RenderSystem::Get();
  if (!rs) return;
  for (auto it = frames_.begin(); it != frames_.end();)  // raw images that are gone
    it = it->second.owner ? std::next(it) : frames_.erase(it);
  SpriteBatch& batch = rs->canvas();
  const float h = static_cast<float>(Runtime::Current().screenHeight());
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  for (const UIQuad& q : list) {
    const Texture* tex = nullptr;
    float u0 = q.u0, v0 = q.v0, u1 = q.u1, v1 = q.v1;
    switch (q.source) {
      case UIQuad::Source::Plain:
        break;
      case UIQuad::Source::Texture:
        tex = Named(*q.texture);
        break;
      case UIQuad::Source::GlyphAtlas: {
        tex = Atlas();
        // Glyph coordinates arrive in atlas pixels: 128 in an atlas 512 wide becomes 0.25.
        float iw = 1.0f / static_cast<float>(atlas.width()), ih = 1.0f / static_cast<float>(atlas.height());
        u0 *= iw;
        u1 *= iw;
        v0 *= ih;
        v1 *= ih;
        break;
      }
      case UIQuad::Source::Frame:
        tex = Frame(*q.frame);
        break;
    }
    // Our corners: lower-left, upper-left, upper-right, lower-right, y up.
    // The batch's: top-left, top-right, bottom-right, bottom-left, y down.
    SpriteVertex v[4];
    const int order[4] = {1, 2, 3, 0};
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) {
      Vector2 p = q.corner[order[i]];
      // On a screen 720 high, a corner at y 100 from the bottom goes to 620 from the top.
      v[i] = {{p.x, h - p.y}, uv[i], q.color};
    }
    batch.DrawQuad(v, tex);
  }
}

}  // namespace pl
