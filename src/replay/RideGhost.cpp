#include "replay/RideGhost.h"

#include "game/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace powderline {

namespace {

// The ghost's look: a pale blue, mostly see-through.
constexpr pl::Color kGhostColour{0.55f, 0.8f, 1.0f, 0.42f};
// Beside the rider rather than inside it: both start on the same spot.
constexpr pl::Vector3 kBeside{1.4f, 0, 0};

void AddShape(pl::GameObject& parent, const char* name, const char* shape, pl::Vector3 size, pl::Vector3 at,
              const std::shared_ptr<pl::Material>& material) {
  pl::GameObject* part = pl::CurrentWorld().CreateObject(name, &parent.transform());
  part->transform().setLocalPosition(at);
  part->AddComponent<pl::MeshFilter>()->setMesh(pl::MeshFilter::Shape(shape, size));
  part->AddComponent<pl::MeshRenderer>()->setMaterial(material);
}

}  // namespace

pl::Ref<pl::GameObject> RideGhost::Create(RideTrack track) {
  pl::GameObject* obj = pl::CurrentWorld().CreateObject("Ghost");
  auto material = pl::Material::Create(kGhostColour, pl::ShaderKind::Lit);
  material->blend = pl::BlendMode::Alpha;
  // The rider's sizes: about 1.7 m tall on a 1.5 m board.
  AddShape(*obj, "GhostBody", "capsule", {0.4f, 1.3f, 0.4f}, {0, 0.8f, 0}, material);
  AddShape(*obj, "GhostHead", "sphere", {0.3f, 0.3f, 0.3f}, {0, 1.6f, 0}, material);
  AddShape(*obj, "GhostBoard", "box", {0.3f, 0.05f, 1.5f}, {0, 0.05f, 0}, material);
  pl::GameObject* label = pl::CurrentWorld().CreateObject("GhostScore", &obj->transform());
  label->transform().setLocalPosition({0, 2.3f, 0});
  auto* text = label->AddComponent<pl::TextMesh>();
  text->characterSize = 0.25f;
  text->color = {0.8f, 0.92f, 1.0f, 0.9f};
  auto* ghost = obj->AddComponent<RideGhost>();
  ghost->track_ = std::move(track);
  ghost->label_ = text;
  ghost->Follow(0);
  return obj;
}

void RideGhost::Follow(float seconds) {
  const RideTrack::Sample s = track_.At(seconds);
  transform().setPosition(s.position + kBeside);
  transform().setRotation(pl::Quaternion::Euler(s.euler.x, s.euler.y, s.euler.z));
  if (label_ && s.score != shownScore_) {
    shownScore_ = s.score;
    label_->setText(TextFormat::Format(TextFormat::Translate("ghost_score"), {std::to_string(s.score)}));
  }
  // The score faces the way the ghost rides, readable from the chase camera behind.
  if (label_) label_->transform().setRotation(pl::Quaternion::Euler(0, s.euler.y, 0));
}

}  // namespace powderline
