/*
 * Turns a rectangle into a quad in screen space and hands it to the render system with the static
 * colour and depth in force at the call.
 */
#include "platform/render/GUI.h"

#include "platform/render/RenderSystem.h"

namespace pl {

void GUI::DrawTexture(const Rect& position, const Texture* image) {
  RenderSystem* rs = RenderSystem::Get();
  if (!rs || !rs->drawing()) return;
  const Vector2 corners[4] = {
      {position.x, position.y},
      {position.x + position.width, position.y},
      {position.x + position.width, position.y + position.height},
      {position.x, position.y + position.height},
  };
  Vector2 screen[4];
  for (int i = 0; i < 4; ++i) {
    // Each corner is transformed separately, so a rotation gives a tilted quad; z is dropped.
    const Vector3 p = matrix.MultiplyPoint3x4({corners[i].x, corners[i].y, 0});
    screen[i] = {p.x, p.y};
  }
  rs->RecordGui(screen, image, color, depth);
}

void GUI::ResetState() {
  matrix = Matrix4x4::Identity();
  color = Color::white();
  depth = 0;
}

}  // namespace pl
