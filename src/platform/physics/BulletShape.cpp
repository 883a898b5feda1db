/*
 * Turns a ColliderShape and an object scale into one Bullet shape. Boxes, spheres and capsules
 * take absolute sizes and scales with a small floor, so negative or zero input still gives a
 * solid, while the offset keeps the scale's sign and mirrors with the object. Meshes are copied
 * with scaled vertices and filtered triangles, and an empty shape stands in when no triangle is
 * usable.
 */
#include "platform/physics/BulletShape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>

#include "platform/core/MeshData.h"

namespace pl {
namespace {
// Bullet keeps convex shapes this far inside their surface to make contacts
// robust; small shapes get a smaller margin so they keep their size.
constexpr float kMaxMargin = 0.04f;

// A half size of 0.5 gives 0.1, capped to 0.04; 0.05 gives 0.01; 0.001 gives 0.0002, raised to
// 0.001.
float MarginFor(float minHalf) { return std::min(kMaxMargin, std::max(0.001f, minHalf * 0.2f)); }
}  // namespace

BulletShape::BulletShape(const ColliderShape& s, Vector3 scale) : scale_(scale) {
  Vector3 a{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
  offset_ = Vector3::Scale(s.center, scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 half = Vector3::Scale(Vector3{std::abs(s.size.x), std::abs(s.size.y), std::abs(s.size.z)}, a) * 0.5f;
      half = Vector3::Max(half, Vector3{1e-4f, 1e-4f, 1e-4f});
      minHalfExtent_ = std::min({half.x, half.y, half.z});
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The box constructor already took the default margin off; redo it
      // with one that suits the size.
      box->setMargin(MarginFor(minHalfExtent_));
      shape_ = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at scale (1,2,3)
      // becomes 1.5.
      float r = std::max(1e-4f, std::abs(s.radius) * std::max({a.x, a.y, a.z}));
      minHalfExtent_ = r;
      shape_ = std::make_unique<btSphereShape>(r);
      break;
    }
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      float along = a[axis];
      // The modulo picks the two axes other than the capsule's own: for axis 1 these are 2 and 0.
      float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
      float r = std::max(1e-4f, std::abs(s.radius) * across);
      // The height includes both round caps, while Bullet wants only the straight part: height 2
      // with radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
      float cylinder = std::max(0.0f, std::abs(s.height) * along - 2.0f * r);
      minHalfExtent_ = r;
      if (axis == 0)
        shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 2)
        shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else
        shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
    }
    case ColliderShape::Kind::Mesh:
      if (s.mesh && s.mesh->triangleCount() > 0 && !s.mesh->vertices.empty()) {
        BuildMesh(*s.mesh);
      } else {
        shape_ = std::make_unique<btEmptyShape>();
      }
      break;
  }
}

BulletShape::~BulletShape() {
  // The mesh shape refers to the arrays: it goes first.
  shape_.reset();
  mesh_.reset();
}

void BulletShape::BuildMesh(const MeshData& data) {
  mesh_ = std::make_unique<Mesh>();
  Mesh& m = *mesh_;
  m.vertices.reserve(data.vertices.size() * 3);
  for (const Vector3& v : data.vertices) {
    Vector3 p = Vector3::Scale(v, scale_);
    m.vertices.push_back(p.x);
    m.vertices.push_back(p.y);
    m.vertices.push_back(p.z);
  }
  // Only whole triangles whose corners exist.
  size_t n = data.indices.size() / 3 * 3;
  m.indices.reserve(n);
  uint32_t count = static_cast<uint32_t>(data.vertices.size());
  for (size_t i = 0; i < n; i += 3) {
    // With 4 vertices, triangle (0,1,4) is dropped, since Bullet would read past the vertex array.
    if (data.indices[i] >= count || data.indices[i + 1] >= count || data.indices[i + 2] >= count) continue;
    for (size_t k = 0; k < 3; ++k) m.indices.push_back(static_cast<int>(data.indices[i + k]));
  }
  if (m.indices.empty()) {
    // Dropping the mesh makes isMesh() false and rayGrid() null, so the object is treated as a
    // plain shape.
    mesh_.reset();
    shape_ = std::make_unique<btEmptyShape>();
    return;
  }
  // Bullet keeps pointers into both vectors rather than copies, so neither may grow or be
  // reassigned while the shape lives.
  m.array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(m.indices.size() / 3), m.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(data.vertices.size()), m.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  auto tri = std::make_unique<btBvhTriangleMeshShape>(m.array.get(), true, true);
  static_assert(sizeof(btScalar) == sizeof(float), "the ray grid reads the vertex array as floats");
  m.rays = std::make_unique<MeshRayGrid>(m.vertices.data(), data.vertices.size(), m.indices);
  m.edges = std::make_unique<btTriangleInfoMap>();
  // Needs the finished tree, which it searches for neighbouring triangles. The shape only points
  // to the edge map; mesh_ owns it.
  btGenerateInternalEdgeInfo(tri.get(), m.edges.get());
  btVector3 lo, hi;
  tri->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 half = (hi - lo) * 0.5f;
  // The floor keeps a nearly flat mesh from reporting zero, which ApplyBodySettings would read as
  // no size.
  minHalfExtent_ = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
  shape_ = std::move(tri);
}

}  // namespace pl
