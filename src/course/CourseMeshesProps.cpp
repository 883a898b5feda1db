// The course's props: rails and ledges, the trees and the decorations, each
// merged into its surface's mesh of the chunk it stands in.
#include <cmath>

#include "course/CourseMeshes.h"
#include "platform/render/MeshBuilder.h"

namespace powderline {

using pl::Color;
using pl::Matrix4x4;
using pl::MeshBuilder;
using pl::MeshData;
using pl::Quaternion;
using pl::Vector3;

namespace {

void Paint(MeshData& m, Color c) { m.colors.assign(m.vertices.size(), c); }

// A tree of height 1 standing on the origin, in one of four shapes.
struct TreeModel {
  MeshData crown, trunk;
};

TreeModel MakeTree(int variant, const CourseTheme& theme) {
  static constexpr int kTiers[4] = {4, 4, 5, 3};
  static constexpr float kSpread[4] = {0.30f, 0.26f, 0.28f, 0.34f};
  TreeModel t;
  int tiers = kTiers[variant & 3];
  float spread = kSpread[variant & 3];
  MeshData trunk = MeshBuilder::Cylinder(0.035f, 0.3f, 7);
  Paint(trunk, Color{0.8f, 0.75f, 0.7f, 1});
  MeshBuilder::Append(t.trunk, trunk, Matrix4x4::Translate({0, 0.15f, 0}));
  for (int i = 0; i < tiers; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(tiers);
    float radius = spread * (1.0f - 0.62f * f);
    float height = 0.42f - 0.12f * f;
    float bottom = 0.14f + 0.78f * f * (1.0f - 0.1f * f);
    MeshData cone = MeshBuilder::Cone(radius, height, 8);
    cone.colors.resize(cone.vertices.size());
    Color rim = Color::Lerp(theme.needles, theme.treeSnow, theme.treeSnowAmount);
    Color tip = Color::Lerp(theme.needles, theme.treeSnow, theme.treeSnowAmount * (i + 1 == tiers ? 0.6f : 0.2f));
    for (size_t v = 0; v < cone.vertices.size(); ++v) {
      if (cone.normals[v].y < -0.5f)
        cone.colors[v] = theme.needlesDark;  // the shaded underside
      else
        cone.colors[v] = cone.vertices[v].y > 0 ? tip : rim;
    }
    MeshBuilder::Append(t.crown, cone, Matrix4x4::Translate({0, bottom + height * 0.5f, 0}));
  }
  return t;
}

// A lumpy rock of size 1, lying on the origin, snow on its top.
MeshData MakeRock(const CourseTheme& theme) {
  MeshData m = MeshBuilder::Sphere(0.5f, 8, 6);
  for (auto& v : m.vertices) {
    float bump = 0.8f + 0.2f * std::sin(v.x * 13.0f + v.z * 7.0f) * std::cos(v.y * 11.0f);
    v = Vector3{v.x * 1.2f, v.y * 0.7f, v.z} * bump;
  }
  MeshBuilder::RecalculateNormals(m);
  m.colors.resize(m.vertices.size());
  for (size_t i = 0; i < m.vertices.size(); ++i)
    m.colors[i] = m.normals[i].y > 0.55f ? theme.treeSnow : theme.rock;
  return m;
}

Matrix4x4 Place(Vector3 p, float yawDeg, Vector3 scale) { return Matrix4x4::TRS(p, Quaternion::Euler(0, yawDeg, 0), scale); }

}  // namespace

void CourseMeshes::BuildGrinds() {
  for (const CourseLayout::Grind& g : layout_.grinds) {
    Vector3 dir = g.end - g.start;
    float len = dir.magnitude();
    if (len < 0.1f) continue;
    Quaternion rot = Quaternion::LookRotation(dir / len);
    Vector3 up = rot * Vector3::up();
    Vector3 mid = (g.start + g.end) * 0.5f;
    float midZ = mid.z;
    if (!g.ledge) {
      MeshData rail = MeshBuilder::Box({g.width, g.width, len});
      Paint(rail, Color{0.85f, 0.88f, 0.92f, 1});
      MeshBuilder::Append(Out(Metal, midZ), rail,
                          Matrix4x4::TRS(mid + up * (CourseLayout::kGrindLift - g.width * 0.5f), rot, Vector3::one()));
      // Posts every 4 units down into the snow.
      int posts = std::max(2, static_cast<int>(len / 4.0f) + 1);
      for (int i = 0; i < posts; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(posts);
        Vector3 top = Vector3::Lerp(g.start, g.end, t) + up * (CourseLayout::kGrindLift - g.width);
        float snow = shape_.Height(top.x, top.z) - 0.2f;
        float h = std::max(0.1f, top.y - snow);
        MeshData post = MeshBuilder::Cylinder(0.045f, h, 6);
        Paint(post, Color{0.35f, 0.37f, 0.42f, 1});
        MeshBuilder::Append(Out(Metal, midZ), post, Matrix4x4::Translate({top.x, snow + h * 0.5f, top.z}));
      }
    } else {
      float depth = g.height + 0.6f;
      MeshData body = MeshBuilder::Box({g.width, depth, len});
      Paint(body, Color{0.95f, 0.9f, 0.85f, 1});
      Vector3 topLine = mid + up * CourseLayout::kGrindLift;
      MeshBuilder::Append(Out(Wood, midZ), body, Matrix4x4::TRS(topLine - up * (depth * 0.5f), rot, Vector3::one()));
      MeshData coping = MeshBuilder::Box({g.width + 0.04f, 0.05f, len});
      Paint(coping, Color{0.75f, 0.78f, 0.82f, 1});
      MeshBuilder::Append(Out(Metal, midZ), coping, Matrix4x4::TRS(topLine, rot, Vector3::one()));
    }
  }
}

void CourseMeshes::BuildTrees() {
  TreeModel models[4] = {MakeTree(0, theme_), MakeTree(1, theme_), MakeTree(2, theme_), MakeTree(3, theme_)};
  for (const CourseLayout::Tree& t : layout_.trees) {
    const TreeModel& model = models[t.variant & 3];
    // Sunk a little: the ground under a tree on a wall slopes away.
    Matrix4x4 m = Place(t.base - Vector3{0, 0.25f, 0}, t.yaw, Vector3::one() * t.height);
    MeshBuilder::Append(Out(Needles, t.base.z), model.crown, m);
    MeshBuilder::Append(Out(Bark, t.base.z), model.trunk, m);
  }
}

void CourseMeshes::BuildDecor() {
  MeshData rock = MakeRock(theme_);
  MeshData pole = MeshBuilder::Cylinder(0.045f, 1.9f, 6);
  Paint(pole, Color{0.3f, 0.3f, 0.33f, 1});
  MeshData flag;
  {
    flag.vertices = {{0, 1.85f, 0}, {0.75f, 1.62f, 0}, {0, 1.35f, 0}};
    flag.normals.assign(3, {0, 0, -1});
    flag.uv.assign(3, {0, 0});
    flag.indices = {0, 1, 2};
  }
  MeshData lampHead = MeshBuilder::Box({0.45f, 0.3f, 0.45f});
  Paint(lampHead, Color{1.0f, 0.85f, 0.55f, 1});
  const Color gifts[4] = {{0.85f, 0.12f, 0.15f, 1}, {0.1f, 0.55f, 0.25f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.2f, 0.35f, 0.85f, 1}};
  for (const CourseLayout::Decor& d : layout_.decor) {
    float z = d.base.z;
    switch (d.kind) {
      case CourseLayout::DecorKind::Rock:
        MeshBuilder::Append(Out(Rock, z), rock, Place(d.base - Vector3{0, d.size * 0.2f, 0}, d.yaw, Vector3::one() * d.size));
        break;
      case CourseLayout::DecorKind::Flag: {
        MeshBuilder::Append(Out(Metal, z), pole, Matrix4x4::Translate(d.base + Vector3{0, 0.9f, 0}));
        Paint(flag, d.colour ? theme_.flagB : theme_.flagA);
        // The cloth points away from the course's centre line.
        float yaw = d.base.x < 0 ? 180.0f : 0.0f;
        MeshBuilder::Append(Out(Cloth, z), flag, Matrix4x4::TRS(d.base, Quaternion::Euler(0, yaw + 90, 0), Vector3::one()));
        break;
      }
      case CourseLayout::DecorKind::Lamp: {
        MeshData post = MeshBuilder::Cylinder(0.07f, 3.2f, 6);
        Paint(post, Color{0.2f, 0.2f, 0.22f, 1});
        MeshBuilder::Append(Out(Metal, z), post, Matrix4x4::Translate(d.base + Vector3{0, 1.6f, 0}));
        MeshBuilder::Append(Out(Glow, z), lampHead, Matrix4x4::Translate(d.base + Vector3{0, 3.3f, 0}));
        break;
      }
      case CourseLayout::DecorKind::Gift: {
        MeshData box = MeshBuilder::Box(Vector3::one() * d.size);
        Paint(box, gifts[d.colour & 3]);
        MeshBuilder::Append(Out(Cloth, z), box, Place(d.base + Vector3{0, d.size * 0.4f, 0}, d.yaw, Vector3::one()));
        break;
      }
    }
  }
}

}  // namespace powderline
