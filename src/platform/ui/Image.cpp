/*
 * Turns the image into quads on the draw list: one plain quad without a sprite, up to nine for a
 * sliced one, and a single textured quad otherwise. Corners are worked out in the rectangle's
 * local space and handed over with the object's matrix, so rotation and scale come from the
 * Transform.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextureInfo.h"
#include "platform/ui/UIDrawList.h"

namespace pl {

void Image::Draw(UIDrawList& list, float) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  const Matrix4x4& m = transform().localToWorldMatrix();
  Color c = drawColor();
  if (sprite_.empty()) {
    list.AddRect(m, r.xMin(), r.yMin(), r.xMax(), r.yMax(), c);
    return;
  }
  int tw = 0, th = 0;
  bool sized = TextureInfo::Size(sprite_, tw, th);
  // Pieces without area are skipped, so a zero border simply drops its slices. The quad keeps a
  // pointer to sprite_, so the image must outlive the list's use of it.
  auto textured = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    if (x1 <= x0 || y1 <= y0) return;
    UIQuad& q = list.AddRect(m, x0, y0, x1, y1, c);
    q.source = UIQuad::Source::Texture;
    q.texture = &sprite_;
    q.u0 = u0;
    q.v0 = v0;
    q.u1 = u1;
    q.v1 = v1;
  };
  // Slicing divides by the texture size; when that is unknown the sprite is stretched as one quad.
  if (type == Type::Sliced && sized) {
    // Columns and rows of the nine slices, in local units and in texture
    // coordinates (v down the image). Corners shrink together when the
    // rectangle is smaller than the two borders.
    float l = border.x, b = border.y, rr = border.z, t = border.w;
    // A width of 30 with borders 20 and 40 gives sx = 0.5: corners 10 and 20 wide and an empty
    // middle column. The 1e-3 avoids dividing by zero without borders.
    float sx = std::min(1.0f, r.width / std::max(1e-3f, l + rr));
    float sy = std::min(1.0f, r.height / std::max(1e-3f, b + t));
    float xs[4] = {r.xMin(), r.xMin() + l * sx, r.xMax() - rr * sx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b * sy, r.yMax() - t * sy, r.yMax()};
    float us[4] = {0, l / tw, 1 - rr / tw, 1};
    // Rows run upwards but v runs down, so the values fall from 1 to 0 and vs[j + 1] is the top of
    // row j.
    float vs[4] = {1, 1 - b / th, t / th, 0};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) textured(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j]);
    return;
  }
  float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
  if (preserveAspect && sized && r.width > 0 && r.height > 0) {
    float aspect = static_cast<float>(tw) / static_cast<float>(th);
    // A square sprite in a 200 by 100 rectangle has 2 > 1, so it is drawn 100 wide about the
    // centre.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect, cx = r.center().x;
      x0 = cx - w * 0.5f;
      x1 = cx + w * 0.5f;
    } else {
      float h = r.width / aspect, cy = r.center().y;
      y0 = cy - h * 0.5f;
      y1 = cy + h * 0.5f;
    }
  }
  textured(x0, y0, x1, y1, 0, 0, 1, 1);
}

void Image::Configure(ComponentData& d) {
  ConfigureGraphic(d);
  d.Read("sprite", sprite_);
  std::string t = "simple";
  d.Read("imageType", t);
  if (t == "sliced")
    type = Type::Sliced;
  else if (t == "simple")
    type = Type::Simple;
  else
    d.Fail("imageType", "expected \"simple\" or \"sliced\"");
  std::vector<float> bd;
  d.Read("border", bd);
  if (!bd.empty()) {
    if (bd.size() != 4) d.Fail("border", "expected [left, bottom, right, top]");
    border = {bd[0], bd[1], bd[2], bd[3]};
  }
  d.Read("preserveAspect", preserveAspect);
}

}  // namespace pl
