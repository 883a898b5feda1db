#pragma once
// 2D drawing in screen pixels (origin top-left, y down) for the UI canvas
// and the video image: textured, coloured quads and triangles drawn in
// submission order, each with a texture and an optional scissor rectangle.
//
// The canvas batch (RenderSystem::canvas()) is emptied at the start of each
// frame's render step and drawn after the cameras and before the OnGUI pass,
// so the canvas service fills it in its own Render() step. What it holds stays
// readable until the next frame, headless too (tests can check what a screen
// would draw). Consecutive draws with the same texture and scissor share one
// draw call.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class Texture;

struct SpriteVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;        // texture coordinates, v = 0 at the top of the picture
  Color color;       // multiplied with the texture
};

class SpriteBatch {
 public:
  struct Command {
    const Texture* texture;  // null = white
    Rect scissor;            // width 0 = none
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  // Everything drawn after this is clipped to `r` (screen pixels); an empty
  // rect (width or height 0) switches clipping off.
  void SetScissor(const Rect& r) { scissor_ = r; }
  void ClearScissor() { scissor_ = {}; }
  const Rect& scissor() const { return scissor_; }

  // An axis-aligned quad; uv (x, y, w, h) of the texture, default the whole.
  void DrawQuad(const Rect& screen, const Texture* texture, Color color = Color::white(),
                const Rect& uv = Rect{0, 0, 1, 1});
  // Four corners in order top-left, top-right, bottom-right, bottom-left.
  void DrawQuad(const SpriteVertex corners[4], const Texture* texture);
  // Triangles: `indices` index into `vertices` (three per triangle).
  void DrawTriangles(const SpriteVertex* vertices, size_t vertexCount, const uint32_t* indices, size_t indexCount,
                     const Texture* texture);

  void Clear();
  bool empty() const { return commands_.empty(); }
  const std::vector<SpriteVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Command>& commands() const { return commands_; }

 private:
  Command& CommandFor(const Texture* texture, uint32_t indexCount);
  std::vector<SpriteVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  Rect scissor_;
};

}  // namespace pl
