/*
 * Collects coloured, textured triangles into shared vertex and index lists, plus a list of
 * commands saying which index range uses which texture and scissor. Quads are reduced to
 * triangles, so everything passes through DrawTriangles. Shapes are kept in the order they were
 * added, which is the order they paint over each other.
 */
#include "platform/render/SpriteBatch.h"

namespace pl {

SpriteBatch::Command& SpriteBatch::CommandFor(const Texture* texture, uint32_t indexCount) {
  if (!commands_.empty()) {
    Command& last = commands_.back();
    // Only the last command is compared, since joining an earlier one would change the painting
    // order: textures A, A, B, A give three commands.
    if (last.texture == texture && last.scissor == scissor_) {
      last.indexCount += indexCount;
      return last;
    }
  }
  commands_.push_back({texture, scissor_, static_cast<uint32_t>(indices_.size()), indexCount});
  return commands_.back();
}

void SpriteBatch::DrawQuad(const Rect& screen, const Texture* texture, Color color, const Rect& uv) {
  const SpriteVertex corners[4] = {
      {{screen.x, screen.y}, {uv.x, uv.y}, color},
      {{screen.x + screen.width, screen.y}, {uv.x + uv.width, uv.y}, color},
      {{screen.x + screen.width, screen.y + screen.height}, {uv.x + uv.width, uv.y + uv.height}, color},
      {{screen.x, screen.y + screen.height}, {uv.x, uv.y + uv.height}, color},
  };
  DrawQuad(corners, texture);
}

void SpriteBatch::DrawQuad(const SpriteVertex corners[4], const Texture* texture) {
  static const uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(corners, 4, kQuad, 6, texture);
}

void SpriteBatch::DrawTriangles(const SpriteVertex* vertices, size_t vertexCount, const uint32_t* indices,
                                size_t indexCount, const Texture* texture) {
  if (vertexCount == 0 || indexCount == 0) return;
  // Fully transparent shapes change no pixel: not drawn at all.
  bool seen = false;
  for (size_t i = 0; i < vertexCount && !seen; ++i) seen = vertices[i].color.a > 0.0f;
  if (!seen) return;
  // Must come before the indices are appended, because a new command starts at the current end of
  // indices_.
  CommandFor(texture, static_cast<uint32_t>(indexCount));
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  // Indices are shifted past the vertices already stored: after one quad, the next quad's 0, 1, 2,
  // 0, 2, 3 become 4, 5, 6, 4, 6, 7.
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void SpriteBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  scissor_ = {};
}

}  // namespace pl
