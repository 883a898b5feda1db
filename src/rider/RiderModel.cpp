#include "rider/RiderModel.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "rider/RiderSkeleton.h"

namespace powderline {

using pl::Matrix4x4;
using pl::MeshBuilder;
using pl::MeshData;
using pl::Quaternion;
using pl::Vector3;
using S = RiderSkeleton;

namespace {

// Regions of the 256 x 256 outfit atlas, in texture coordinates (v = 0 is
// the top row of the picture).
struct Region {
  float u0, v0, u1, v1;
};
constexpr float kPx = 1.0f / 256.0f;
constexpr Region kJacket{0 * kPx, 16 * kPx, 128 * kPx, 116 * kPx};
constexpr Region kCollar{0 * kPx, 1 * kPx, 128 * kPx, 13 * kPx};
constexpr Region kWaist{0 * kPx, 119 * kPx, 256 * kPx, 127 * kPx};
constexpr Region kTrousers{0 * kPx, 130 * kPx, 256 * kPx, 244 * kPx};
constexpr Region kCuffs{0 * kPx, 247 * kPx, 256 * kPx, 255 * kPx};
constexpr Region kHelmet{130 * kPx, 2 * kPx, 190 * kPx, 36 * kPx};
constexpr Region kGoggles{136 * kPx, 40 * kPx, 184 * kPx, 60 * kPx};
constexpr Region kSkin{196 * kPx, 4 * kPx, 252 * kPx, 60 * kPx};
constexpr Region kStrap{130 * kPx, 39 * kPx, 134 * kPx, 42 * kPx};

// The renderer counts texture v up from the picture's bottom row, so the
// atlas rows (counted down from the top) are turned over here.
void MapInto(MeshData& d, const Region& r) {
  for (auto& uv : d.uv) uv = {r.u0 + uv.x * (r.u1 - r.u0), 1.0f - (r.v0 + (1.0f - uv.y) * (r.v1 - r.v0))};
}

void Add(MeshData& dst, MeshData part, const Region& r, Vector3 at, Vector3 scale = Vector3::one(),
         Quaternion turn = Quaternion::identity()) {
  // `part` is a copy, so remapping it leaves the caller's mesh as it was.
  MapInto(part, r);
  MeshBuilder::Append(dst, part, Matrix4x4::TRS(at, turn, scale));
}

// A limb of `length` hanging from its joint along -y.
MeshData Limb(float radius, float length, const Region& r) {
  MeshData d;
  // The added radius carries the capsule past the joint at both ends, so neighbouring limbs
  // overlap when they bend.
  Add(d, MeshBuilder::Capsule(radius, length + radius, 12, 6), r, {0, -length * 0.5f, 0});
  return d;
}

MeshData PartMesh(int bone) {
  MeshData d;
  switch (bone) {
    case S::SnowBoarder:  // hips
      Add(d, MeshBuilder::Box({0.3f, 0.16f, 0.2f}), kTrousers, {0, 0.0f, 0});
      Add(d, MeshBuilder::Box({0.31f, 0.05f, 0.21f}), kWaist, {0, 0.08f, 0});
      break;
    case S::Spine:
      Add(d, MeshBuilder::Capsule(0.16f, 0.36f, 14, 6), kJacket, {0, 0.13f, 0}, {1.0f, 1.0f, 0.68f});
      break;
    case S::Chest:
      Add(d, MeshBuilder::Capsule(0.19f, 0.42f, 14, 6), kJacket, {0, 0.09f, 0}, {1.0f, 0.8f, 0.62f});
      Add(d, MeshBuilder::Cylinder(0.075f, 0.1f, 12), kCollar, {0, 0.23f, 0});
      break;
    case S::Head:
      // A head a little large for the body, so it reads at riding distance.
      Add(d, MeshBuilder::Sphere(0.108f, 16, 12), kSkin, {0, 0.1f, 0.01f}, {0.95f, 1.05f, 1.0f});
      // Helmet shell over the top and back, goggles across the front on a
      // strap that runs round the helmet (seen from behind).
      Add(d, MeshBuilder::Sphere(0.128f, 16, 12), kHelmet, {0, 0.145f, -0.02f}, {1.0f, 0.86f, 1.0f});
      Add(d, MeshBuilder::Cylinder(0.127f, 0.04f, 16), kStrap, {0, 0.135f, -0.012f}, {1.0f, 1.0f, 0.97f});
      Add(d, MeshBuilder::Box({0.19f, 0.066f, 0.06f}), kGoggles, {0, 0.135f, 0.095f});
      break;
    case S::ArmL:
    case S::ArmR:
      d = Limb(0.055f, S::kUpperArm, kJacket);
      break;
    case S::ForearmL:
    case S::ForearmR:
      d = Limb(0.05f, S::kForearm, kJacket);
      break;
    case S::HandL:
    case S::HandR:
      Add(d, MeshBuilder::Sphere(0.055f, 10, 8), kCollar, {0, -0.05f, 0}, {0.9f, 1.25f, 0.7f});
      break;
    case S::ThighL:
    case S::ThighR:
      d = Limb(0.075f, S::kThigh, kTrousers);
      break;
    case S::ShinL:
    case S::ShinR:
      d = Limb(0.066f, S::kShin, kTrousers);
      Add(d, MeshBuilder::Cylinder(0.075f, 0.08f, 12), kCuffs, {0, -S::kShin + 0.05f, 0});
      break;
    case S::FootL:
    case S::FootR:
      // Boots point at the toe edge (the foot's own +z).
      Add(d, MeshBuilder::Box({0.12f, 0.11f, 0.28f}), kCuffs, {0, -S::kAnkleAboveBoard + 0.055f, 0.03f});
      break;
    default:
      break;
  }
  return d;
}

// The board: a slab with rounded, kicked-up tips and a gentle sidecut; its
// top carries the board texture with the nose (+z) to the picture's right.
MeshData BoardMesh() {
  // 41 cross-sections from tail to nose, first measured into `zs`, `ws` and `ys`, then used by
  // both faces and both edges so that their outlines meet.
  const int n = 40;
  const float L = S::kBoardLength, W = S::kBoardWidth, T = S::kBoardThickness;
  const float tip = W * 0.5f, kickLen = 0.22f, kick = 0.07f;
  std::vector<float> zs, ws, ys;
  for (int i = 0; i <= n; ++i) {
    float z = -L * 0.5f + L * static_cast<float>(i) / n;
    float a = std::abs(z);
    // The sidecut: the half-width is 94% at the middle and grows with the square of the distance
    // to 100% at the ends.
    float w = W * 0.5f * (1.0f - 0.06f * (1.0f - (2 * a / L) * (2 * a / L)));
    float into = a - (L * 0.5f - tip);
    // Rounds the tip as a half circle: halfway into it the width is 87%, at the very end 0. The
    // max keeps a rounding error from putting a negative number under the root.
    if (into > 0) w *= std::sqrt(std::max(0.0f, 1.0f - (into / tip) * (into / tip)));
    float k = a - (L * 0.5f - kickLen);
    zs.push_back(z);
    // A small width is kept at the ends, so the last triangles do not collapse to nothing.
    ws.push_back(std::max(w, 0.004f));
    // The rise is quadratic and starts level: 0.11 into the kick it is 0.0175, at the end 0.07.
    ys.push_back(k > 0 ? kick * (k / kickLen) * (k / kickLen) : 0.0f);
  }
  MeshData d;
  // Corners come in zigzag order; the two triangles share the side from b to c.
  auto quad = [&d](uint32_t a, uint32_t b, uint32_t c, uint32_t e) {
    for (uint32_t i : {a, b, c, c, b, e}) d.indices.push_back(i);
  };
  for (int face = 0; face < 2; ++face) {  // 0 top, 1 bottom
    // Each strip's indices start from the vertices already stored, so this is read before any are
    // added.
    uint32_t base = static_cast<uint32_t>(d.vertices.size());
    for (int i = 0; i <= n; ++i) {
      float y = ys[i] + (face == 0 ? T : 0.0f);
      for (float side : {-1.0f, 1.0f}) {
        d.vertices.push_back({side * ws[i], y, zs[i]});
        d.normals.push_back({0, face == 0 ? 1.0f : -1.0f, 0});
        // The nose at z = L/2 gets u = 1 and the tail 0; the full width spans v from 0 to 1.
        d.uv.push_back({zs[i] / L + 0.5f, side * ws[i] / W + 0.5f});
        d.colors.push_back(face == 0 ? pl::Color::white() : pl::Color{0.25f, 0.25f, 0.3f, 1});
      }
    }
    for (int i = 0; i < n; ++i) {
      uint32_t l0 = base + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
      // The two faces look opposite ways, so the corner order is swapped to turn the bottom's
      // triangles outward. The edges below do the same for left and right.
      if (face == 0)
        quad(l0, l1, r0, r1);
      else
        quad(l0, r0, l1, r1);
    }
  }
  // Edges: one strip round each side.
  for (float side : {-1.0f, 1.0f}) {
    // The edges repeat the outline with vertices of their own, because their normals point
    // sideways and a shared vertex can hold only one normal.
    uint32_t base = static_cast<uint32_t>(d.vertices.size());
    for (int i = 0; i <= n; ++i) {
      for (int h = 0; h < 2; ++h) {
        d.vertices.push_back({side * ws[i], ys[i] + (h ? T : 0.0f), zs[i]});
        d.normals.push_back({side, 0, 0});
        // One point of the texture for the whole edge, so no picture is stretched along it.
        d.uv.push_back({0.5f, 0.5f});
        d.colors.push_back({0.2f, 0.2f, 0.24f, 1});
      }
    }
    for (int i = 0; i < n; ++i) {
      uint32_t b0 = base + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
      if (side > 0)
        quad(b0, t0, b1, t1);
      else
        quad(b0, b1, t0, t1);
    }
  }
  return d;
}

const std::shared_ptr<pl::Mesh>& SharedMesh(int bone) {
  static std::shared_ptr<pl::Mesh> meshes[S::Count];
  if (!meshes[bone]) {
    MeshData d = bone == S::Board ? BoardMesh() : PartMesh(bone);
    pl::MeshBuilder::DropDegenerate(d);
    meshes[bone] = std::make_shared<pl::Mesh>(std::move(d));
  }
  return meshes[bone];
}

}  // namespace

void RiderModel::Configure(pl::ComponentData& d) {
  d.Read("outfitTexture", outfitTexture);
  d.Read("boardTexture", boardTexture);
}

void RiderModel::Awake() {
  // A second run would find the bones by name and add another filter and renderer to each.
  if (built_) return;
  built_ = true;
  pl::World& world = gameObject().world();
  pl::GameObject* bones[S::Count] = {};
  for (int i = 0; i < S::Count; ++i) {
    const auto& info = S::kBones[static_cast<size_t>(i)];
    // Parents must stand before their children in `kBones`, or this entry would still be null. A
    // negative parent hangs the bone on this object.
    pl::Transform* parent = info.parent < 0 ? &transform() : &bones[info.parent]->transform();
    // A bone the template already declares (so scene references can name
    // it, like the shadow following "Board") is used as it stands.
    pl::Transform* existing = parent->Find(info.name);
    pl::GameObject* g = existing ? &existing->gameObject() : world.CreateObject(info.name, parent);
    g->setLayer(gameObject().layer());
    g->transform().setLocalPosition(info.rest);
    // Only this bone is turned; those below it inherit the turn.
    g->transform().setLocalRotation(i == S::SnowBoarder ? S::BodyYaw() : Quaternion::identity());
    g->AddComponent<pl::MeshFilter>()->setMesh(SharedMesh(i));
    g->AddComponent<pl::MeshRenderer>();
    bones[i] = g;
  }

  auto board = pl::Material::Create();
  board->mainTexture = pl::Texture::Load(boardTexture);
  board->doubleSided = true;
  bones[S::Board]->GetComponent<pl::MeshRenderer>()->setMaterial(board);

  // "SnowBoarder" owns the outfit material; every body part shares that very
  // material, so a new outfit texture on "SnowBoarder" dresses them all.
  auto outfit = pl::Material::Create();
  outfit->mainTexture = pl::Texture::Load(outfitTexture);
  auto* body = bones[S::SnowBoarder]->GetComponent<pl::MeshRenderer>();
  body->setMaterial(outfit);
  body->material();  // its own copy, the one later dressing changes
  // sharedMaterial() is read after material() has made the copy. Taken earlier, it would give the
  // parts `outfit`, and dressing "SnowBoarder" would no longer reach them.
  for (int i = 0; i < S::Count; ++i)
    if (i != S::Board && i != S::SnowBoarder)
      bones[i]->GetComponent<pl::MeshRenderer>()->setMaterial(body->sharedMaterial());
}

}  // namespace powderline
