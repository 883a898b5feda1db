// The course's props: rails and ledges, the trees, the decorations and the
// chairlift, each merged into its surface's mesh of the chunk it stands in,
// then lit once with the course's baked light.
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

// A solid of revolution about y from a profile of (radius, height, colour)
// points, top to bottom; `jag` pulls every other vertex of a ring in by that
// fraction (ragged branch tips). Normals follow the profile.
struct Ring {
  float radius, y;
  Color colour;
  float jag = 0;
};
MeshData Lathe(const std::vector<Ring>& profile, int sides) {
  MeshData m;
  for (size_t k = 0; k < profile.size(); ++k) {
    const Ring& r = profile[k];
    const Ring& up = profile[k > 0 ? k - 1 : k];
    const Ring& dn = profile[k + 1 < profile.size() ? k + 1 : k];
    float dr = dn.radius - up.radius, dy = dn.y - up.y;  // along the profile
    for (int i = 0; i <= sides; ++i) {
      float a = 2 * pl::kPi * static_cast<float>(i) / static_cast<float>(sides);
      float rad = r.radius * (i % 2 ? 1.0f - r.jag : 1.0f);
      Vector3 dir{std::cos(a), 0, std::sin(a)};
      m.vertices.push_back(dir * rad + Vector3{0, r.y, 0});
      // Perpendicular to the profile, pointing outward.
      Vector3 n = (dir * (-dy) + Vector3{0, dr, 0});
      if (n.sqrMagnitude() < 1e-8f) n = Vector3::up();
      n = n.normalized();
      if (Vector3::Dot(n, dir) < -0.01f || (n.y < 0 && dy > 0)) n = -n;
      m.normals.push_back(n);
      m.uv.push_back({static_cast<float>(i) / static_cast<float>(sides), r.y});
      m.colors.push_back(r.colour);
    }
  }
  const auto stride = static_cast<uint32_t>(sides + 1);
  for (uint32_t k = 0; k + 1 < profile.size(); ++k)
    for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
      uint32_t a = k * stride + i, b = a + 1, c = a + stride, d = c + 1;
      m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
    }
  return m;
}

// Faces each triangle towards its vertices' normals.
void FixWinding(MeshData& m) {
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (Vector3::Dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
  }
}

// A tree of height 1 standing on the origin.
struct TreeModel {
  MeshData crown, trunk, glow;
};

// One drooping tier of branches: snow on its upper face, green at the
// ragged tips. Open beneath: the camera looks down on the forest.
MeshData Tier(float radius, float height, const CourseTheme& theme, float snowiness, int sides) {
  Color snow = Color::Lerp(theme.needles, theme.treeSnow, std::min(1.0f, snowiness));
  Color mid = Color::Lerp(theme.needles, theme.treeSnow, snowiness * 0.85f);
  Color tips = Color::Lerp(theme.needles, theme.treeSnow, snowiness * 0.25f);
  return Lathe({{0.0f, height, snow},
                {radius * 0.55f, height * 0.45f, mid},
                {radius, 0.0f, tips, 0.22f}},
               sides);
}

// The same tier as one cone, for a tree some tens of pixels tall: a third
// of the triangles, the snow shading down from the top.
MeshData FarTier(float radius, float height, const CourseTheme& theme, float snowiness) {
  Color top = Color::Lerp(theme.needles, theme.treeSnow, std::min(1.0f, snowiness));
  Color tips = Color::Lerp(theme.needles, theme.treeSnow, snowiness * 0.45f);
  return Lathe({{0.0f, height, top}, {radius, 0.0f, tips, 0.22f}}, 5);
}

// A light conifer (for the distance) has cone tiers and a three-sided trunk.
TreeModel Conifer(const CourseTheme& theme, int tiers, float spread, float snowiness, float tierHeight, bool light = false) {
  TreeModel t;
  MeshBuilder::Append(t.trunk, Lathe({{0.03f, 0.35f, theme.bark}, {0.045f, 0.0f, theme.bark}}, light ? 3 : 5), Matrix4x4::Identity());
  for (int i = 0; i < tiers; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(tiers);
    float radius = spread * (1.0f - 0.7f * f);
    float height = tierHeight * (1.0f - 0.3f * f);
    float bottom = 0.12f + (0.95f - tierHeight * 0.7f - 0.12f) * f;
    MeshBuilder::Append(t.crown, light ? FarTier(radius, height, theme, snowiness) : Tier(radius, height, theme, snowiness, 5),
                        Matrix4x4::Translate({0, bottom, 0}));
  }
  return t;
}

// A bare broadleaf (or a dead tree): a trunk forking into limbs, snow along
// the top of each.
TreeModel Bare(const CourseTheme& theme) {
  TreeModel t;
  Color snow = Color::Lerp(theme.bark, theme.treeSnow, theme.treeSnowAmount);
  auto limb = [&](Vector3 from, float yawDeg, float pitchDeg, float len, float r0) {
    MeshData l = Lathe({{r0 * 0.4f, len, snow}, {r0, 0.0f, theme.bark}}, 5);
    for (size_t i = 0; i < l.vertices.size(); ++i)
      if (l.normals[i].y > 0.2f || l.vertices[i].y > len * 0.8f) l.colors[i] = snow;
    Matrix4x4 m = Matrix4x4::TRS(from, Quaternion::Euler(pitchDeg, yawDeg, 0), Vector3::one());
    MeshBuilder::Append(t.trunk, l, m);
  };
  limb({0, 0, 0}, 0, 0, 0.55f, 0.045f);
  limb({0, 0.35f, 0}, 20, 38, 0.4f, 0.025f);
  limb({0, 0.42f, 0}, 140, 32, 0.38f, 0.022f);
  limb({0, 0.5f, 0}, 260, 30, 0.36f, 0.02f);
  limb({0, 0.28f, 0}, 200, 50, 0.3f, 0.02f);
  limb({0, 0.55f, 0}, 80, 18, 0.3f, 0.016f);
  return t;
}

TreeModel MakeTree(TreeKind kind, const CourseTheme& theme) {
  switch (kind) {
    case TreeKind::Spruce:
      return Conifer(theme, 4, 0.21f, theme.treeSnowAmount * 0.9f, 0.34f);
    case TreeKind::SnowFir:
      return Conifer(theme, 3, 0.32f, 1.0f + theme.treeSnowAmount * 0.2f, 0.5f);
    case TreeKind::Bare:
      return Bare(theme);
    case TreeKind::Decorated: {
      TreeModel t = Conifer(theme, 4, 0.3f, theme.treeSnowAmount * 0.7f, 0.36f);
      // Baubles round the tier tips and a star on top, in the glow.
      const Color colours[4] = {{1, 0.2f, 0.2f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.6f, 1, 1}, {1, 0.45f, 0.9f, 1}};
      MeshData bauble = MeshBuilder::Box(Vector3::one() * 0.04f);
      for (int i = 0; i < 3; ++i) {
        float f = static_cast<float>(i) / 4.0f, y = 0.12f + 0.66f * f, r = 0.3f * (1.0f - 0.7f * f) * 0.92f;
        for (int k = 0; k < 4; ++k) {
          float a = 2 * pl::kPi * (static_cast<float>(k) + 0.5f * static_cast<float>(i)) / 4.0f;
          Paint(bauble, colours[(k + i) % 4]);
          MeshBuilder::Append(t.glow, bauble, Matrix4x4::Translate({std::cos(a) * r, y, std::sin(a) * r}));
        }
      }
      MeshData star = MeshBuilder::Box(Vector3::one() * 0.06f);
      Paint(star, Color{1, 0.9f, 0.4f, 1});
      MeshBuilder::Append(t.glow, star, Matrix4x4::TRS({0, 1.0f, 0}, Quaternion::Euler(0, 0, 45), Vector3::one()));
      return t;
    }
    case TreeKind::Pine:
      break;
  }
  return Conifer(theme, 4, 0.3f, theme.treeSnowAmount, 0.38f);
}

// The same kind of tree in two tiers reaching the same height, for the
// distance: half the triangles and half the overdraw of a tiered crown. A
// decorated tree keeps its star and loses its baubles.
TreeModel LightTree(TreeKind kind, const CourseTheme& theme) {
  constexpr float kTier = 0.61f;  // two tiers from 0.12 to about 0.84, as the full trees
  switch (kind) {
    case TreeKind::Spruce:
      return Conifer(theme, 2, 0.21f, theme.treeSnowAmount * 0.9f, kTier, true);
    case TreeKind::SnowFir:
      return Conifer(theme, 2, 0.32f, 1.0f + theme.treeSnowAmount * 0.2f, kTier, true);
    case TreeKind::Decorated: {
      TreeModel t = Conifer(theme, 2, 0.3f, theme.treeSnowAmount * 0.7f, kTier, true);
      MeshData star = MeshBuilder::Box(Vector3::one() * 0.08f);
      Paint(star, Color{1, 0.9f, 0.4f, 1});
      MeshBuilder::Append(t.glow, star, Matrix4x4::TRS({0, 0.98f, 0}, Quaternion::Euler(0, 0, 45), Vector3::one()));
      return t;
    }
    default:
      break;
  }
  return Conifer(theme, 2, 0.3f, theme.treeSnowAmount, kTier, true);
}

// A lumpy rock of size 1, lying on the origin, snow on its top.
MeshData MakeRock(const CourseTheme& theme) {
  MeshData m = MeshBuilder::Sphere(0.5f, 7, 5);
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

MeshData Painted(MeshData m, Color c) {
  Paint(m, c);
  return m;
}

// A box with snow on its top faces.
MeshData SnowTopped(Vector3 size, Color body, Color snow) {
  MeshData m = MeshBuilder::Box(size);
  m.colors.resize(m.vertices.size());
  for (size_t i = 0; i < m.vertices.size(); ++i) m.colors[i] = m.normals[i].y > 0.5f ? snow : body;
  return m;
}

Matrix4x4 Place(Vector3 p, float yawDeg, Vector3 scale) { return Matrix4x4::TRS(p, Quaternion::Euler(0, yawDeg, 0), scale); }

}  // namespace

void CourseMeshes::BuildGrinds() {
  for (const CourseLayout::Grind& g : layout_.grinds) {
    Vector3 dir = g.end - g.start;
    float len = dir.magnitude();
    // Too short to give a usable direction; this also keeps dir / len from dividing by 0.
    if (len < 0.1f) continue;
    Quaternion rot = Quaternion::LookRotation(dir / len);
    // Square to the grind line, not to the world, so the lifts below tilt with the slope.
    Vector3 up = rot * Vector3::up();
    Vector3 mid = (g.start + g.end) * 0.5f;
    float midZ = mid.z;
    if (!g.ledge) {
      MeshData rail = MeshBuilder::Box({g.width, g.width, len});
      Paint(rail, Color{0.85f, 0.88f, 0.92f, 1});
      // The rail's centre sits half its width under the lift, which puts its top at kGrindLift:
      // for a width of 0.1, 0.45 + 0.05 = 0.5.
      MeshBuilder::Append(Out(Metal, midZ), rail,
                          Matrix4x4::TRS(mid + up * (CourseLayout::kGrindLift - g.width * 0.5f), rot, Vector3::one()));
      // Posts every 4 units down into the snow.
      int posts = std::max(2, static_cast<int>(len / 4.0f) + 1);
      for (int i = 0; i < posts; ++i) {
        // Posts stand in the middle of equal shares: a rail 10 long gets 3, at 1/6, 1/2 and 5/6 of
        // it. A short one still gets 2.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(posts);
        Vector3 top = Vector3::Lerp(g.start, g.end, t) + up * (CourseLayout::kGrindLift - g.width);
        float snow = shape_.Height(top.x, top.z) - 0.2f;
        // The minimum of 0.1 keeps the post's height positive where the rail dips into the snow.
        float h = std::max(0.1f, top.y - snow);
        MeshData post = MeshBuilder::Cylinder(0.045f, h, 6);
        Paint(post, Color{0.35f, 0.37f, 0.42f, 1});
        MeshBuilder::Append(Out(Metal, midZ), post, Matrix4x4::Translate({top.x, snow + h * 0.5f, top.z}));
      }
    } else {
      // The body hangs from the top line: with a height of 0.4 it is 1 deep and reaches 0.5 below
      // the grind line.
      float depth = g.height + 0.6f;
      MeshData body = MeshBuilder::Box({g.width, depth, len});
      Paint(body, Color{0.95f, 0.9f, 0.85f, 1});
      Vector3 topLine = mid + up * CourseLayout::kGrindLift;
      MeshBuilder::Append(Out(Wood, midZ), body, Matrix4x4::TRS(topLine - up * (depth * 0.5f), rot, Vector3::one()));
      // Wider by 0.04 and centred on the top line, so it stands out 0.02 at each side and 0.025
      // above the body. At equal sizes the faces would coincide and flicker.
      MeshData coping = MeshBuilder::Box({g.width + 0.04f, 0.05f, len});
      Paint(coping, Color{0.75f, 0.78f, 0.82f, 1});
      MeshBuilder::Append(Out(Metal, midZ), coping, Matrix4x4::TRS(topLine, rot, Vector3::one()));
    }
  }
}

void CourseMeshes::BuildTrees() {
  constexpr int kKinds = 5;
  TreeModel models[kKinds];
  for (int k = 0; k < kKinds; ++k) {
    models[k] = MakeTree(static_cast<TreeKind>(k), theme_);
    FixWinding(models[k].crown);
    FixWinding(models[k].trunk);
  }
  // Far up the walls, where a tree is a few pixels tall, a conifer is one
  // tall cone and no trunk.
  TreeModel far;
  far.crown = FarTier(0.28f, 0.85f, theme_, theme_.treeSnowAmount);
  for (auto& v : far.crown.vertices) v.y += 0.12f;
  FixWinding(far.crown);
  // From kTreeDetailUntil on, a conifer beside the course is a lighter one
  // of its kind (two tiers to the same height), from kTreeFarFrom the one
  // tall tier of the walls; a bare tree stays as it is.
  TreeModel light[kKinds];
  for (int k = 0; k < kKinds; ++k) {
    auto kind = static_cast<TreeKind>(k);
    light[k] = kind == TreeKind::Bare ? models[k] : LightTree(kind, theme_);
    FixWinding(light[k].crown);
    FixWinding(light[k].trunk);
  }
  const float farFrom = shape_.halfWidth() + 30;
  for (const CourseLayout::Tree& t : layout_.trees) {
    bool conifer = t.kind != TreeKind::Bare;
    int k = static_cast<int>(t.kind) % kKinds;
    // Sunk a little: the ground under a tree on a wall slopes away.
    Matrix4x4 m = Place(t.base - Vector3{0, 0.25f, 0}, t.yaw, Vector3::one() * t.height);
    auto put = [&](const TreeModel& model, auto&& out) {
      MeshBuilder::Append(out(Plain), model.crown, m);
      MeshBuilder::Append(out(Bark), model.trunk, m);
      if (!model.glow.indices.empty()) MeshBuilder::Append(out(Glow), model.glow, m);
    };
    if (conifer && std::abs(t.base.x) > farFrom) {
      put(far, [&](Surface s) -> MeshData& { return Out(s, t.base.z); });
      continue;
    }
    put(models[k], [&](Surface s) -> MeshData& { return OutTree(NearTrees, s, t.base.z); });
    put(light[k], [&](Surface s) -> MeshData& { return OutTree(MidTrees, s, t.base.z); });
    put(conifer ? far : light[k], [&](Surface s) -> MeshData& { return OutTree(FarTrees, s, t.base.z); });
  }
}

void CourseMeshes::BuildDecor() {
  using K = CourseLayout::DecorKind;
  MeshData rock = MakeRock(theme_);
  MeshData pole = Painted(MeshBuilder::Cylinder(0.045f, 1.9f, 6), Color{0.3f, 0.3f, 0.33f, 1});
  MeshData flag;
  {
    flag.vertices = {{0, 1.85f, 0}, {0.75f, 1.62f, 0}, {0, 1.35f, 0}};
    flag.normals.assign(3, {0, 0, -1});
    flag.uv.assign(3, {0, 0});
    flag.indices = {0, 1, 2};
  }
  MeshData lampHead = Painted(MeshBuilder::Box({0.45f, 0.3f, 0.45f}), Color{1.0f, 0.85f, 0.55f, 1});
  MeshData lanternGlow = Painted(MeshBuilder::Box({0.22f, 0.3f, 0.22f}), Color{1.0f, 0.7f, 0.3f, 1});
  MeshData lanternCap = Painted(MeshBuilder::Box({0.32f, 0.08f, 0.32f}), Color{0.12f, 0.12f, 0.13f, 1});
  const Color palette[4] = {{0.85f, 0.12f, 0.15f, 1}, {0.1f, 0.55f, 0.25f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.2f, 0.35f, 0.85f, 1}};
  const Color stone[3] = {{0.55f, 0.56f, 0.58f, 1}, {0.45f, 0.46f, 0.5f, 1}, {0.62f, 0.6f, 0.56f, 1}};
  MeshData post = SnowTopped({0.14f, 1.1f, 0.14f}, theme_.wood, theme_.treeSnow);
  MeshData bar = SnowTopped({0.08f, 0.1f, 1.0f}, theme_.wood, theme_.treeSnow);
  MeshData bulb = MeshBuilder::Box(Vector3::one() * 0.09f);
  for (const CourseLayout::Decor& d : layout_.decor) {
    float z = d.base.z;
    switch (d.kind) {
      case K::Rock:
        MeshBuilder::Append(Out(Plain, z), rock, Place(d.base - Vector3{0, d.size * 0.2f, 0}, d.yaw, Vector3::one() * d.size));
        break;
      case K::Flag: {
        MeshBuilder::Append(Out(Metal, z), pole, Matrix4x4::Translate(d.base + Vector3{0, 0.9f, 0}));
        Paint(flag, d.colour ? theme_.flagB : theme_.flagA);
        // The cloth points away from the course's centre line.
        float yaw = d.base.x < 0 ? 180.0f : 0.0f;
        MeshBuilder::Append(Out(Cloth, z), flag, Matrix4x4::TRS(d.base, Quaternion::Euler(0, yaw + 90, 0), Vector3::one()));
        break;
      }
      case K::Lamp: {
        MeshData lampPost = Painted(MeshBuilder::Cylinder(0.07f, 3.2f, 6), Color{0.2f, 0.2f, 0.22f, 1});
        MeshBuilder::Append(Out(Metal, z), lampPost, Matrix4x4::Translate(d.base + Vector3{0, 1.6f, 0}));
        MeshBuilder::Append(Out(Glow, z), lampHead, Matrix4x4::Translate(d.base + Vector3{0, 3.3f, 0}));
        break;
      }
      case K::Lantern: {
        MeshData lanternPost = Painted(MeshBuilder::Box({0.1f, 1.4f, 0.1f}), Color{0.15f, 0.13f, 0.12f, 1});
        MeshBuilder::Append(Out(Plain, z), lanternPost, Matrix4x4::Translate(d.base + Vector3{0, 0.7f, 0}));
        MeshBuilder::Append(Out(Glow, z), lanternGlow, Matrix4x4::Translate(d.base + Vector3{0, 1.55f, 0}));
        MeshBuilder::Append(Out(Plain, z), lanternCap, Matrix4x4::Translate(d.base + Vector3{0, 1.74f, 0}));
        break;
      }
      case K::Gift: {
        MeshData box = Painted(MeshBuilder::Box(Vector3::one() * d.size), palette[d.colour & 3]);
        MeshBuilder::Append(Out(Plain, z), box, Place(d.base + Vector3{0, d.size * 0.4f, 0}, d.yaw, Vector3::one()));
        MeshData ribbon = Painted(MeshBuilder::Box({d.size * 1.02f, d.size * 1.02f, d.size * 0.18f}), Color{1, 0.95f, 0.8f, 1});
        MeshBuilder::Append(Out(Plain, z), ribbon, Place(d.base + Vector3{0, d.size * 0.4f, 0}, d.yaw, Vector3::one()));
        break;
      }
      case K::Tombstone: {
        Color c = stone[d.colour % 3];
        MeshData slab = SnowTopped({0.7f, 1.0f, 0.18f}, c, theme_.treeSnow);
        MeshData top = Painted(Lathe({{0.0f, 0.1f, c}, {0.35f, 0.0f, c}}, 6), c);
        Matrix4x4 at = Place(d.base + Vector3{0, 0.35f * d.size, 0}, d.yaw, Vector3::one() * d.size);
        MeshBuilder::Append(Out(Plain, z), slab, at);
        MeshBuilder::Append(Out(Plain, z), top, at * Matrix4x4::TRS({0, 0.5f, 0}, Quaternion::Euler(90, 0, 0), {1, 0.5f, 1}));
        break;
      }
      case K::Cross: {
        Color c = stone[(d.colour + 1) % 3];
        Matrix4x4 at = Place(d.base, d.yaw, Vector3::one() * d.size);
        MeshBuilder::Append(Out(Plain, z), SnowTopped({0.14f, 1.5f, 0.14f}, c, theme_.treeSnow),
                            at * Matrix4x4::Translate({0, 0.6f, 0}));
        MeshBuilder::Append(Out(Plain, z), SnowTopped({0.7f, 0.14f, 0.14f}, c, theme_.treeSnow),
                            at * Matrix4x4::Translate({0, 0.95f, 0}));
        break;
      }
      case K::Fence: {
        // Posts every 2.5 units down the slope, two rails between them.
        int posts = std::max(2, static_cast<int>(d.size / 2.5f) + 1);
        Vector3 prev;
        for (int i = 0; i < posts; ++i) {
          float pz = d.base.z + d.size * static_cast<float>(i) / static_cast<float>(posts - 1);
          Vector3 p = shape_.Surface(d.base.x, pz);
          MeshBuilder::Append(Out(Wood, z), post, Matrix4x4::Translate(p + Vector3{0, 0.45f, 0}));
          if (i > 0) {
            Vector3 span = p - prev;
            Quaternion rot = Quaternion::LookRotation(span.normalized());
            for (float h : {0.45f, 0.85f})
              MeshBuilder::Append(Out(Wood, z), bar,
                                  Matrix4x4::TRS((p + prev) * 0.5f + Vector3{0, h, 0}, rot, {1, 1, span.magnitude()}));
            if (d.colour) {  // a string of coloured lights along the top rail
              for (int b = 0; b < 3; ++b) {
                Paint(bulb, palette[(i + b) & 3]);
                Vector3 q = Vector3::Lerp(prev, p, (static_cast<float>(b) + 0.5f) / 3.0f) + Vector3{0, 0.97f, 0};
                MeshBuilder::Append(Out(Glow, z), bulb, Matrix4x4::Translate(q));
              }
            }
          }
          prev = p;
        }
        break;
      }
      case K::Cabin: {
        // A log hut with a snowy roof, a door and a lit window.
        Matrix4x4 at = Place(d.base, d.yaw, Vector3::one() * d.size);
        MeshBuilder::Append(Out(Wood, z), Painted(MeshBuilder::Box({5, 3, 4}), theme_.wood), at * Matrix4x4::Translate({0, 1.2f, 0}));
        MeshData roof = MeshBuilder::Wedge({5.6f, 1.6f, 2.5f});
        FixWinding(roof);
        Paint(roof, theme_.treeSnow);
        MeshBuilder::Append(Out(Plain, z), roof, at * Matrix4x4::TRS({0, 3.5f, 1.2f}, Quaternion::Euler(0, 0, 0), Vector3::one()));
        MeshBuilder::Append(Out(Plain, z), roof, at * Matrix4x4::TRS({0, 3.5f, -1.2f}, Quaternion::Euler(0, 180, 0), Vector3::one()));
        MeshBuilder::Append(Out(Glow, z), Painted(MeshBuilder::Box({1.0f, 0.8f, 0.05f}), Color{1, 0.8f, 0.45f, 1}),
                            at * Matrix4x4::Translate({1.2f, 1.6f, -2.02f}));
        MeshBuilder::Append(Out(Plain, z), Painted(MeshBuilder::Box({0.9f, 1.8f, 0.05f}), Color{0.3f, 0.18f, 0.1f, 1}),
                            at * Matrix4x4::Translate({-1.1f, 0.9f, -2.02f}));
        MeshBuilder::Append(Out(Plain, z), Painted(MeshBuilder::Box({0.5f, 1.4f, 0.5f}), stone[1]),
                            at * Matrix4x4::Translate({1.6f, 4.2f, 0.8f}));
        break;
      }
      case K::FunBox: {
        Matrix4x4 at = Place(d.base + Vector3{0, 0.25f, 0}, d.yaw, Vector3::one());
        MeshBuilder::Append(Out(Plain, z), Painted(MeshBuilder::Box({1.4f, 0.7f, d.size}), palette[d.colour & 3]), at);
        MeshBuilder::Append(Out(Metal, z), Painted(MeshBuilder::Box({1.5f, 0.06f, d.size + 0.05f}), Color{0.8f, 0.82f, 0.86f, 1}),
                            at * Matrix4x4::Translate({0, 0.37f, 0}));
        break;
      }
      case K::Banner: {
        // Two poles and a cloth between them, facing up the course.
        Vector3 a = d.base + Vector3{0, 0, -d.size * 0.0f}, b = shape_.Surface(d.base.x + (d.base.x < 0 ? -d.size : d.size), d.base.z);
        MeshData tall = Painted(MeshBuilder::Cylinder(0.06f, 3.2f, 6), Color{0.25f, 0.25f, 0.28f, 1});
        MeshBuilder::Append(Out(Metal, z), tall, Matrix4x4::Translate(a + Vector3{0, 1.6f, 0}));
        MeshBuilder::Append(Out(Metal, z), tall, Matrix4x4::Translate(b + Vector3{0, 1.6f, 0}));
        Vector3 mid = (a + b) * 0.5f + Vector3{0, 2.5f, 0};
        float w = (b - a).magnitude();
        MeshBuilder::Append(Out(Cloth, z), Painted(MeshBuilder::Box({w, 1.1f, 0.04f}), palette[d.colour & 3]),
                            Matrix4x4::Translate(mid));
        MeshBuilder::Append(Out(Glow, z), Painted(MeshBuilder::Box({w * 0.7f, 0.3f, 0.06f}), Color{1, 1, 1, 1}),
                            Matrix4x4::Translate(mid + Vector3{0, 0, -0.01f}));
        break;
      }
    }
  }
}

void CourseMeshes::BuildLift() {
  const auto& pylons = layout_.liftPylons;
  if (pylons.empty()) return;
  const float tall = 9.0f, arm = 2.2f;
  const Color steel{0.55f, 0.58f, 0.62f, 1};
  MeshData mast = Painted(MeshBuilder::Cylinder(0.22f, tall, 6), steel);
  MeshData crossbar = Painted(MeshBuilder::Box({arm * 2 + 0.4f, 0.25f, 0.3f}), steel);
  MeshData seat = Painted(MeshBuilder::Box({1.2f, 0.12f, 0.5f}), Color{0.85f, 0.2f, 0.15f, 1});
  MeshData hanger = Painted(MeshBuilder::Box({0.05f, 1.6f, 0.05f}), Color{0.2f, 0.2f, 0.22f, 1});
  for (size_t i = 0; i < pylons.size(); ++i) {
    Vector3 p = pylons[i];
    MeshBuilder::Append(Out(Metal, p.z), mast, Matrix4x4::Translate(p + Vector3{0, tall * 0.5f - 0.3f, 0}));
    MeshBuilder::Append(Out(Metal, p.z), crossbar, Matrix4x4::Translate(p + Vector3{0, tall, 0}));
    if (i + 1 == pylons.size()) break;
    Vector3 q = pylons[i + 1];
    for (float side : {-arm, arm}) {
      Vector3 a = p + Vector3{side, tall - 0.1f, 0}, b = q + Vector3{side, tall - 0.1f, 0};
      Vector3 span = b - a;
      MeshData cable = Painted(MeshBuilder::Box({0.05f, 0.05f, span.magnitude()}), Color{0.15f, 0.15f, 0.17f, 1});
      MeshBuilder::Append(Out(Metal, a.z), cable, Matrix4x4::TRS((a + b) * 0.5f, Quaternion::LookRotation(span.normalized()), Vector3::one()));
      // Chairs, half a span apart on each side.
      Vector3 c = Vector3::Lerp(a, b, side < 0 ? 0.25f : 0.75f);
      MeshBuilder::Append(Out(Metal, c.z), hanger, Matrix4x4::Translate(c - Vector3{0, 0.8f, 0}));
      MeshBuilder::Append(Out(Plain, c.z), seat, Matrix4x4::Translate(c - Vector3{0, 1.6f, 0}));
    }
  }
}

void CourseMeshes::BakeProps() {
  // The props take the same sun and sky as the snow; the snow surface is lit
  // as it is built (it knows its shadows), the glow is its own light.
  for (auto* chunks : {&chunks_, &trees_[NearTrees], &trees_[MidTrees], &trees_[FarTrees]}) {
    for (auto& chunk : *chunks) {
      for (int s = Plain; s < SurfaceCount; ++s) {
        if (s == Glow) continue;
        MeshData& m = chunk[static_cast<size_t>(s)];
        if (m.colors.size() < m.vertices.size()) m.colors.resize(m.vertices.size(), Color::white());
        for (size_t i = 0; i < m.vertices.size(); ++i) {
          Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::up();
          // Thin cloth is lit from either side.
          if (s == Cloth && Vector3::Dot(n, light_.toSun) < 0) n = -n;
          m.colors[i] = m.colors[i] * light_.At(n, 1, LampPool(m.vertices[i]));
        }
      }
    }
  }
}

}  // namespace powderline
