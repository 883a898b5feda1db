#pragma once
// A 3D text label (a letter above a pickup), drawn unlit on the object's xy
// plane, readable from a camera in front of it (looking along the object's
// +z). Uses the built-in bitmap font; one line per "\n".
// Scene data: {"type": "TextMesh", "text": "A", "color": [r,g,b,a],
//   "characterSize": 1, "fontSize": 0, "anchor": "middle_center"|"upper_left"|...}
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace pl {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class TextMesh : public Renderer {
 public:
  TextMesh();
  ~TextMesh() override;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  Color color = Color::white();
  // World units per line of text (before the object's scale).
  float characterSize = 1.0f;
  TextAnchor anchor = TextAnchor::MiddleCenter;

  // The glyph geometry in the object's space, rebuilt when the text changes.
  const Mesh& mesh() const;
  Bounds worldBounds() const override;
  void Configure(ComponentData& data) override;

 protected:
  bool HasContent() const override { return !text_.empty(); }

 private:
  void Rebuild() const;
  std::string text_;
  mutable std::shared_ptr<Mesh> mesh_;
  mutable bool dirty_ = true;
  mutable float builtSize_ = 0;
  mutable TextAnchor builtAnchor_ = TextAnchor::MiddleCenter;
  mutable Color builtColor_;
};

}  // namespace pl
