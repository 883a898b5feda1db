#include "course/CourseGenerator.h"

#include <algorithm>
#include <map>
#include <string>

#include "course/CourseMeshes.h"
#include "course/CourseShape.h"
#include "course/CourseTheme.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

namespace powderline {

namespace {

// The mean colour of a picture's pixels (white for none), worked out once
// a picture: a copy decoded for it is let go again.
pl::Color MeanColour(const pl::Texture* t) {
  if (!t || t->bytesPerPixel() != 4) return pl::Color::white();
  static std::map<std::string, pl::Color> known;
  if (auto it = known.find(t->name); it != known.end() && !t->name.empty()) return it->second;
  const bool hadCopy = t->hasPixelCopy();
  const std::vector<uint8_t>& px = t->pixels();
  double sum[3] = {0, 0, 0};
  const size_t n = px.size() / 4;
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) sum[c] += px[i * 4 + static_cast<size_t>(c)];
  pl::Color mean = pl::Color::white();
  if (n > 0) mean = {static_cast<float>(sum[0] / (255.0 * static_cast<double>(n))), static_cast<float>(sum[1] / (255.0 * static_cast<double>(n))),
                     static_cast<float>(sum[2] / (255.0 * static_cast<double>(n))), 1};
  if (!hadCopy) t->Uploaded();
  if (!t->name.empty()) known[t->name] = mean;
  return mean;
}

}  // namespace

using pl::Vector3;

namespace {
constexpr const char* kFeatureKinds[] = {"kicker", "table",   "rail", "ledge", "pickups", "airPickups",
                                         "letters", "crate", "hint", "trees", "flags"};

// The picture on each course surface; null = plain colour.
constexpr const char* kSurfaceTexture[CourseMeshes::SurfaceCount] = {"snow", nullptr, "bark", "rail", "wood", nullptr,
                                                                     nullptr};

// Keeps of a piece what its drawing reads: every course surface is drawn
// unlit (the light is baked into the colours), so it needs no normals, and
// a plain-coloured one no texture coordinates.
void KeepWhatIsDrawn(CourseMeshes::Piece& piece) {
  std::vector<Vector3>().swap(piece.mesh.normals);
  if (!kSurfaceTexture[piece.surface]) std::vector<pl::Vector2>().swap(piece.mesh.uv);
}

// The course's draw pieces made again for meshes that dropped their arrays
// once on the GPU and need them back (a new GL context): the same settings
// build the same pieces, each mesh takes its own, and the rest wait for
// theirs (all are freed once every mesh has taken its piece).
struct PieceStore {
  CourseSettings settings;
  CourseLayout layout;
  CourseLight light;
  std::vector<CourseMeshes::Piece> pieces;
  std::vector<bool> taken;
  size_t left = 0;

  pl::MeshData Take(size_t i) {
    if (pieces.empty() || taken[i]) {
      CourseShape shape(settings);
      pieces = CourseMeshes(layout, shape, CourseTheme::Named(settings.theme), light).TakePieces();
      taken.assign(pieces.size(), false);
      left = pieces.size();
    }
    if (i >= pieces.size()) return {};
    taken[i] = true;
    KeepWhatIsDrawn(pieces[i]);
    pl::MeshData out = std::move(pieces[i].mesh);
    if (--left == 0) std::vector<CourseMeshes::Piece>().swap(pieces);
    return out;
  }
};
}  // namespace

void CourseGenerator::Configure(pl::ComponentData& d) {
  CourseSettings& s = settings;
  // Ranges: the course's meshes, colliders and items grow with its length,
  // width and the items per feature, so those have tight bounds.
  d.Read("seed", s.seed);
  d.Read("loopLength", s.loopLength, {50, 5000});
  d.Read("slope", s.slope, {0.5, 44.5});
  d.Read("width", s.width, {20, 400});
  d.Read("bumpiness", s.bumpiness, {0, 20});
  d.Read("banks", s.banks, {0, 100});
  d.Read("theme", s.theme);
  d.Read("treeDensity", s.treeDensity, {0, 10});
  d.Read("profile", s.profile);
  d.Read("wallRun", s.wallRun, {0, 160});
  d.Read("startZ", s.startZ, {0, 5000});
  d.Read("before", s.before, {0, 2000});
  d.Read("after", s.after, {0, 2000});
  d.Read("pickupPrefab", s.pickupPrefab);
  d.Read("airPickupPrefab", s.airPickupPrefab);
  d.Read("letterPrefab", s.letterPrefab);
  d.Read("cratePrefab", s.cratePrefab);
  d.Read("hintPrefab", s.hintPrefab);
  static const char* kProfiles[] = {"valley", "gully", "bowl", "ridge", "view"};
  if (std::find_if(std::begin(kProfiles), std::end(kProfiles), [&](const char* p) { return s.profile == p; }) ==
      std::end(kProfiles))
    d.Fail("profile", "expected \"valley\", \"gully\", \"bowl\", \"ridge\" or \"view\"");
  if (s.wallRun != 0 && (s.wallRun < 20 || s.wallRun > 160)) d.Fail("wallRun", "expected 0 or 20 to 160 units");
  if (d.Has("featureDefaults")) {
    pl::ComponentData table = d.Child("featureDefaults");
    for (const char* kind : kFeatureKinds) {
      if (!table.Has(kind)) continue;
      pl::ComponentData e = table.Child(kind);
      FeatureDefaults& f = *s.featureDefaults.Find(kind);
      e.Read("width", f.width, {0, 400});
      e.Read("length", f.length, {0, 500});
      e.Read("height", f.height, {0, 100});
      e.Read("count", f.count, {0, 200});
      e.Read("spacing", f.spacing, {0, 500});
    }
  }
  size_t n = d.Has("features") ? d.ArraySize("features") : 0;
  if (n > kMaxFeatures) d.Fail("features", "at most " + std::to_string(kMaxFeatures) + " features");
  s.features.clear();
  for (size_t i = 0; i < n; ++i) {
    pl::ComponentData f = d.Element("features", i);
    CourseFeature feature;
    f.Read("kind", feature.kind);
    f.Read("z", feature.z);
    f.Read("x", feature.x, {-1000, 1000});
    f.Read("length", feature.length, {0, 500});
    f.Read("width", feature.width, {0, 400});
    f.Read("height", feature.height, {0, 100});
    f.Read("angle", feature.angle, {-360, 360});
    f.Read("count", feature.count, {0, 200});
    f.Read("spacing", feature.spacing, {0, 500});
    bool known = false;
    for (const char* k : kFeatureKinds) known = known || feature.kind == k;
    if (!known) f.Fail("kind", "unknown feature kind '" + feature.kind + "'");
    if (feature.z < 0 || feature.z >= s.loopLength) f.Fail("z", "a feature must lie within the loop (0 to loopLength)");
    s.features.push_back(feature);
  }
}

void CourseGenerator::Awake() {
  // A second wake would otherwise build every object again on top of the first set.
  if (built_) return;
  built_ = true;
  Build();
}

pl::GameObject* CourseGenerator::Make(const char* name, int layer) {
  pl::GameObject* g = gameObject().world().CreateObject(name);
  g->setLayer(layer);
  ++objects_;
  return g;
}

void CourseGenerator::Build() {
  CourseShape shape(settings);
  CourseTheme theme = CourseTheme::Named(settings.theme);
  layout_ = CourseLayout::Build(settings, shape, theme);
  CourseMeshes meshes(layout_, shape, theme, SceneLight());
  MakeMarkers();
  MakeColliders(meshes);
  MakeVisuals(meshes);
  MakeItems();
}

CourseLight CourseGenerator::SceneLight() const {
  // The scene's sun and sky, when they stand before the course in the
  // scene file (they have woken); else a clear midday.
  CourseLight light;
  if (const auto* sun = pl::FindObjectOfType<pl::Light>()) {
    light.toSun = -sun->direction().normalized();
    light.sun = sun->color * sun->intensity;
    light.sun.a = 1;
  }
  if (const auto* sky = pl::FindObjectOfType<pl::Environment>()) {
    light.sky = sky->settings.ambientLight;
    light.sky.a = 1;
  }
  return light;
}

void CourseGenerator::MakeMarkers() {
  Make("RampA", kSceneryLayer)->transform().setPosition(layout_.rampA);
  Make("RampB", kSceneryLayer)->transform().setPosition(layout_.rampB);
  Make("DummyStart", kSceneryLayer)->transform().setPosition(layout_.dummyStart);
  pl::GameObject* trigger = Make("MoveTrigger", kIgnoreRayLayer);
  trigger->transform().setPosition(layout_.moveTriggerCenter);
  auto* box = trigger->AddComponent<pl::BoxCollider>();
  box->setSize(layout_.moveTriggerSize);
  box->setIsTrigger(true);
}

void CourseGenerator::MakeColliders(const CourseMeshes& meshes) {
  auto track = [&](const pl::MeshData& mesh) {
    pl::GameObject* g = Make("Track", kSceneryLayer);
    auto* c = g->AddComponent<pl::MeshCollider>();
    c->setFriction(kSnowFriction);
    c->SetMesh(mesh);
  };
  track(meshes.terrainCollider());
  for (const pl::MeshData& ramp : meshes.ramps()) track(ramp);

  for (const CourseLayout::Grind& grind : layout_.grinds) {
    Vector3 dir = grind.end - grind.start;
    float len = dir.magnitude();
    // Also keeps the division by len below away from zero.
    if (len < 0.1f) continue;
    pl::GameObject* g = Make(grind.ledge ? "LedgeGrind" : "RailGrind", kSceneryLayer);
    // The pivot is the start of the line, which is why the box centres below lie half the length
    // ahead.
    g->transform().SetPositionAndRotation(grind.start, pl::Quaternion::LookRotation(dir / len));
    auto* box = g->AddComponent<pl::BoxCollider>();
    box->setFriction(0.05f);
    if (grind.ledge) {
      // The layout lowered the grind line by kGrindLift, so adding it back puts the top of the box
      // at the full grind height. A ledge 0.7 high is 1.3 deep and so reaches 0.6 below the line
      // between its two snow points.
      float depth = grind.height + 0.6f;
      box->setCenter({0, CourseLayout::kGrindLift - depth * 0.5f, len * 0.5f});
      box->setSize({grind.width, depth, len});
    } else {
      // Wider than the rail itself, so a board that crosses it catches it.
      box->setCenter({0, CourseLayout::kGrindLift - 0.075f, len * 0.5f});
      box->setSize({0.4f, 0.15f, len});
    }
  }

  for (const CourseLayout::Tree& tree : layout_.trees) {
    // Trees out of the rider's reach are only drawn and need no collider object.
    if (!tree.trigger) continue;
    pl::GameObject* g = Make("PineTree", kIgnoreRayLayer);
    g->transform().setPosition(tree.base);
    auto* cap = g->AddComponent<pl::CapsuleCollider>();
    cap->setIsTrigger(true);
    // A tree 5.5 high gets a radius of 0.86; from a height of about 9.2 the limit of 1.3 applies.
    cap->setRadius(std::min(1.3f, 0.12f * tree.height + 0.2f));
    cap->setHeight(4);
    // Half the capsule's height, so its lower end stands at the tree's base.
    cap->setCenter({0, 2, 0});
  }
}

void CourseGenerator::MakeVisuals(CourseMeshes& meshes) {
  std::shared_ptr<pl::Material> materials[CourseMeshes::SurfaceCount];
  auto make = [&](CourseMeshes::Surface s, const char* texture, pl::ShaderKind shader = pl::ShaderKind::Lit) {
    auto m = pl::Material::Create(pl::Color::white(), shader);
    m->name = std::string("course_") + (texture ? texture : "plain");
    if (texture) m->mainTexture = pl::Texture::Load(texture);
    materials[s] = m;
    return m;
  };
  // The light is baked into the vertex colours: every course surface is
  // drawn unlit.
  for (int s = 0; s < CourseMeshes::SurfaceCount; ++s)
    make(static_cast<CourseMeshes::Surface>(s), kSurfaceTexture[s], pl::ShaderKind::Unlit);
  materials[CourseMeshes::Cloth]->doubleSided = true;

  // Far off, the snow's picture has blurred to its mean colour: the coarser
  // levels are painted that colour and skip the texture read.
  auto farSnow = pl::Material::Create(MeanColour(materials[CourseMeshes::Snow]->mainTexture.get()), pl::ShaderKind::Unlit);
  farSnow->name = "course_snow_far";

  size_t triangles[CourseMeshes::SurfaceCount] = {};
  auto store = std::make_shared<PieceStore>();
  store->settings = settings;
  store->layout = layout_;
  store->light = SceneLight();
  std::vector<CourseMeshes::Piece> pieces = meshes.TakePieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    CourseMeshes::Piece& piece = pieces[i];
    triangles[piece.surface] += piece.mesh.indices.size() / 3;
    KeepWhatIsDrawn(piece);
    pl::GameObject* g = Make("CourseMesh", piece.surface == CourseMeshes::Snow ? kFarLayer : kSceneryLayer);
    auto mesh = std::make_shared<pl::Mesh>(std::move(piece.mesh));
    // The course is the same every time it is built: the GPU copy is enough.
    mesh->ReleaseAfterUpload([store, i] { return store->Take(i); });
    if (pl::RenderSystem* render = pl::RenderSystem::Get()) render->backend()->Prepare(*mesh);
    g->AddComponent<pl::MeshFilter>()->setMesh(std::move(mesh));
    auto* r = g->AddComponent<pl::MeshRenderer>();
    const bool far = piece.surface == CourseMeshes::Snow && piece.drawFrom >= CourseMeshes::kTerrainBands[0];
    r->setMaterial(far ? farSnow : materials[piece.surface]);
    r->drawFrom = piece.drawFrom;
    r->drawUntil = piece.drawUntil;
    ++drawn_;
  }
  std::string counts;
  for (size_t t : triangles) counts += " " + std::to_string(t);
  pl::Log::Write("CourseGenerator: " + std::to_string(layout_.trees.size()) + " trees, " +
                 std::to_string(layout_.decor.size()) + " props, " + std::to_string(drawn_) +
                 " meshes; triangles by surface (snow plain bark metal wood cloth glow):" + counts);
}

void CourseGenerator::MakeItems() {
  pl::SceneManager& scenes = pl::Scenes();
  for (const CourseLayout::Item& item : layout_.items) {
    pl::Template t = scenes.LoadTemplate(item.prefab);
    if (!t) {
      // A missing template costs only the items that name it, with one log line for each; the loop
      // goes on with the rest.
      pl::Log::Write("CourseGenerator: no template '" + item.prefab + "'");
      continue;
    }
    // Template copies don't pass through Make, so they are counted here, and only when one was
    // created.
    if (pl::Instantiate(t, item.position, pl::Quaternion::Euler(0, item.yaw, 0))) ++objects_;
  }
}

}  // namespace powderline
