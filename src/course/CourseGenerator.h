#pragma once
// Builds a whole course when its scene wakes, from the settings in the scene
// alone (the same settings always give the same course):
//  - "Track": the snow surface (a static mesh collider) and one "Track" per
//    kicker and table;
//  - "RailGrind" and "LedgeGrind" objects, pivot at the start of the grind
//    line and forward along it;
//  - "PineTree" trigger volumes for the trees within the rider's reach;
//  - the course-loop markers "RampA" (z = 0) and "RampB" (z = loopLength),
//    both the same depth below the snow, "MoveTrigger" just above "RampB",
//    and "DummyStart" on the snow at startZ;
//  - pickups, letters, hint crates and hint pickups from their templates;
//  - everything drawn, merged into one mesh per surface and chunk.
// It works in Awake, so the course's objects exist before any later object
// of the scene wakes (the rider looks "RampA" and "RampB" up at creation):
// the generator's object must come before the rider in the scene file. The
// scene's sun (Light) and sky (Environment) come before the generator: it
// bakes their light into the course's colours as it builds.
#include <memory>

#include "course/CourseLayout.h"
#include "course/CourseSettings.h"
#include "game/CourseBounds.h"
#include "platform/core/Component.h"

namespace pl {
class Material;
struct MeshData;
}  // namespace pl

namespace powderline {

struct CourseLight;

class CourseGenerator : public pl::Component, public CourseBounds {
 public:
  CourseSettings settings;

  static constexpr int kSceneryLayer = 0;
  static constexpr int kFarLayer = 14;       // the snow: drawn furthest on small screens
  static constexpr int kIgnoreRayLayer = 2;  // triggers and pickups: no board trail on them
  static constexpr float kSnowFriction = 0.1f;
  static constexpr size_t kMaxFeatures = 2000;

  void Configure(pl::ComponentData& d) override;
  void Awake() override;

  const CourseLayout& layout() const { return layout_; }
  float rideableHalfWidth() const override { return settings.width * 0.5f; }
  // Objects made, draw meshes included (for the report and benchmarks).
  int objectCount() const { return objects_; }
  int drawnMeshes() const { return drawn_; }

 private:
  void Build();
  pl::GameObject* Make(const char* name, int layer);
  void MakeColliders(const class CourseMeshes& meshes);
  void MakeVisuals(class CourseMeshes& meshes);
  void MakeMarkers();
  void MakeItems();
  CourseLight SceneLight() const;

  CourseLayout layout_;
  bool built_ = false;
  int objects_ = 0;
  int drawn_ = 0;
};

}  // namespace powderline
