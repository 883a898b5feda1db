#pragma once
// How a surface looks: shader (lit by the sun or unlit), colour, main
// texture with offset and scale, and blending. Renderers share materials;
// Renderer::material() gives a renderer its own copy before a change.
//
// In scene data a material is an object:
//   {"shader": "lit"|"unlit", "color": [r,g,b,a], "texture": "snow",
//    "textureOffset": [u,v], "textureScale": [u,v], "blend": "opaque"|"alpha"|"additive",
//    "doubleSided": false, "fog": true}
// Equal descriptions give the same shared material, so they batch together.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace pl {

class ComponentData;

enum class BlendMode { Opaque, Alpha, Additive };
enum class ShaderKind { Lit, Unlit };

class Material {
 public:
  Material() = default;
  static std::shared_ptr<Material> Create(Color color = Color::white(), ShaderKind shader = ShaderKind::Lit);

  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;  // null = plain colour
  Vector2 mainTextureOffset{0, 0};
  Vector2 mainTextureScale{1, 1};
  BlendMode blend = BlendMode::Opaque;
  bool doubleSided = false;
  bool fog = true;

  std::shared_ptr<Material> Clone() const;
  bool transparent() const { return blend != BlendMode::Opaque; }

  // Reads the material object in `field` of a component's data (see above);
  // null when the field is absent.
  static std::shared_ptr<Material> Read(ComponentData& data, const std::string& field);
  // The same, from the object itself.
  static std::shared_ptr<Material> FromData(ComponentData& materialObject);
};

}  // namespace pl
