/*
 * Builds materials from code or from scene data. Scene descriptions are read into locals, checked,
 * and turned into a text key that finds a live material or files a new one. Materials made by
 * Create or Clone directly never enter that cache, so they can be changed without touching other
 * holders.
 */
#include "platform/render/Material.h"

#include <map>
#include <sstream>

#include "platform/core/SceneData.h"

namespace pl {
namespace {
// Scene materials by their description, so that equal ones are shared (and
// batch together) while any renderer holds them.
std::map<std::string, std::weak_ptr<Material>>& Shared() {
  // Weak pointers let a material die with its last holder; its entry stays behind, expired, until
  // the same description is read again.
  static std::map<std::string, std::weak_ptr<Material>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<Material> Material::Create(Color color, ShaderKind shader) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->shader = shader;
  return m;
}

// Copies every field, but mainTexture is a pointer, so both materials refer to the same texture.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

std::shared_ptr<Material> Material::Read(ComponentData& data, const std::string& field) {
  if (!data.Has(field)) return nullptr;
  ComponentData child = data.Child(field);
  return FromData(child);
}

std::shared_ptr<Material> Material::FromData(ComponentData& d) {
  std::string shader = "lit", texture, blend = "opaque";
  Color color = Color::white();
  Vector2 offset{0, 0}, scale{1, 1};
  bool doubleSided = false, fog = true;
  d.Read("shader", shader);
  d.Read("color", color);
  d.Read("texture", texture);
  d.Read("textureOffset", offset);
  d.Read("textureScale", scale);
  d.Read("blend", blend);
  d.Read("doubleSided", doubleSided);
  d.Read("fog", fog);
  // Must follow all the reads above, since a field not yet read would be reported as unknown.
  if (auto unread = d.Unread(); !unread.empty()) d.Fail(unread.front(), "unknown material field");
  if (shader != "lit" && shader != "unlit") d.Fail("shader", "expected \"lit\" or \"unlit\"");
  if (blend != "opaque" && blend != "alpha" && blend != "additive")
    d.Fail("blend", "expected \"opaque\", \"alpha\" or \"additive\"");

  std::ostringstream key;
  // Every field that shapes the material has to be in the key, or different descriptions would
  // share one. With doubleSided false and fog true it ends in "01".
  key << shader << '|' << texture << '|' << blend << '|' << color.r << ',' << color.g << ',' << color.b << ','
      << color.a << '|' << offset.x << ',' << offset.y << ',' << scale.x << ',' << scale.y << '|' << doubleSided
      << fog;
  auto& cache = Shared();
  if (auto it = cache.find(key.str()); it != cache.end())
    if (auto m = it->second.lock()) return m;

  auto m = Create(color, shader == "lit" ? ShaderKind::Lit : ShaderKind::Unlit);
  if (!texture.empty()) m->mainTexture = Texture::Load(texture);
  m->name = texture.empty() ? shader : texture;
  m->mainTextureOffset = offset;
  m->mainTextureScale = scale;
  m->blend = blend == "alpha" ? BlendMode::Alpha : (blend == "additive" ? BlendMode::Additive : BlendMode::Opaque);
  m->doubleSided = doubleSided;
  m->fog = fog;
  cache[key.str()] = m;
  return m;
}

}  // namespace pl
