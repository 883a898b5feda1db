/*
 * Turns a string into coloured quads with stb_easy_font and keeps them in one mesh that is rebuilt
 * lazily. Setters and scene data only change fields; mesh() compares these with the values of the
 * last build and calls Rebuild when they differ. worldBounds goes through mesh() too, so asking
 * for bounds can also trigger a build.
 */
#include "platform/render/TextMesh.h"

#include <vector>

#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace pl {
namespace {
// The built-in font draws each glyph from bars on a grid, 12 units a line.
constexpr float kLineUnits = 12.0f;

// One material is shared by the labels that keep the default, so changing it through one label
// changes the others. Per-label colour is therefore stored in the vertices.
const std::shared_ptr<Material>& TextMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::Create(Color::white(), ShaderKind::Unlit);
    mat->name = "text";
    mat->doubleSided = true;
    return mat;
  }();
  return m;
}

// The position in names is cast straight to TextAnchor, so both lists must keep the same order. On
// an unknown name, out is left untouched.
bool ParseAnchor(const std::string& s, TextAnchor& out) {
  static const char* names[] = {"upper_left", "upper_center", "upper_right", "middle_left", "middle_center",
                                "middle_right", "lower_left", "lower_center", "lower_right"};
  for (int i = 0; i < 9; ++i)
    if (s == names[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}
}  // namespace

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>()) { setMaterial(TextMaterial()); }
TextMesh::~TextMesh() = default;

void TextMesh::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  dirty_ = true;
}

// The size, anchor and colour are public fields that can be assigned without a setter, hence the
// comparison here instead of a flag.
const Mesh& TextMesh::mesh() const {
  if (dirty_ || builtSize_ != characterSize || builtAnchor_ != anchor || builtColor_ != color) Rebuild();
  return *mesh_;
}

void TextMesh::Rebuild() const {
  dirty_ = false;
  builtSize_ = characterSize;
  builtAnchor_ = anchor;
  builtColor_ = color;
  MeshData& d = mesh_->Edit();
  d.Clear();
  if (text_.empty()) {
    mesh_->MarkChanged();
    return;
  }
  // stb_easy_font wants a writable, zero-terminated char array, so the text is copied.
  std::vector<char> buf(text_.begin(), text_.end());
  buf.push_back('\0');
  // About 270 bytes of quads per character is the font's worst case.
  std::vector<char> quads(buf.size() * 300);
  unsigned char white[4] = {255, 255, 255, 255};
  const int n = stb_easy_font_print(0, 0, buf.data(), white, quads.data(), static_cast<int>(quads.size()));
  const float w = static_cast<float>(stb_easy_font_width(buf.data()));
  const float h = static_cast<float>(stb_easy_font_height(buf.data()));
  const int a = static_cast<int>(anchor);
  // The anchor's column and row give the share of the text's size to shift by: MiddleRight is 5,
  // so 5 % 3 = 2 shifts by the full width and 5 / 3 = 1 by half the height.
  const float ox = (a % 3) * 0.5f * w;  // left, centre, right
  const float oy = (a / 3) * 0.5f * h;  // upper, middle, lower
  const float s = characterSize / kLineUnits;
  for (int q = 0; q < n; ++q) {
    const auto base = static_cast<uint32_t>(d.vertices.size());
    for (int v = 0; v < 4; ++v) {
      // Each font vertex is 16 bytes: three floats and four colour bytes. Corner 2 of quad 1
      // starts at (4 + 2) * 16 = 96.
      const float* p = reinterpret_cast<const float*>(quads.data() + (q * 4 + v) * 16);
      // The font's y runs down; ours up.
      d.vertices.push_back({(p[0] - ox) * s, (oy - p[1]) * s, 0});
      d.normals.push_back({0, 0, -1});
      d.uv.push_back({0, 0});
      d.colors.push_back(color);
    }
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh_->MarkChanged();
}

Bounds TextMesh::worldBounds() const {
  const Bounds& local = mesh().bounds();
  const Matrix4x4& w = transform().localToWorldMatrix();
  Bounds out{w.MultiplyPoint3x4(local.center), {}};
  // Absolute matrix entries make each world extent the sum of the local extents' reach along that
  // axis, so the box still encloses the text after rotation or negative scale.
  for (int i = 0; i < 3; ++i)
    out.extents[i] = std::abs(w.at(i, 0)) * local.extents.x + std::abs(w.at(i, 1)) * local.extents.y +
                     std::abs(w.at(i, 2)) * local.extents.z;
  return out;
}

void TextMesh::Configure(ComponentData& d) {
  Renderer::Configure(d);
  std::string t, anchorName;
  d.Read("text", t);
  setText(t);
  d.Read("color", color);
  d.Read("characterSize", characterSize);
  int fontSize = 0;
  d.Read("fontSize", fontSize);  // the built-in font has one size
  d.Read("anchor", anchorName);
  // An empty name keeps the current anchor; only a non-empty name that matches nothing is
  // reported.
  if (!anchorName.empty() && !ParseAnchor(anchorName, anchor)) d.Fail("anchor", "unknown anchor '" + anchorName + "'");
}

}  // namespace pl
