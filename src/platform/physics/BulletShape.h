#pragma once
// Private to the physics backend: the Bullet shape of one collider, with the
// object's scale baked in. Meshes keep their own copy of the triangles, a
// bounding-volume tree and the triangle-edge information that lets bodies
// slide across shared edges without bumping.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/MeshRayGrid.h"

class btTriangleInfoMap;

namespace pl {

class BulletShape {
 public:
  BulletShape(const ColliderShape& shape, Vector3 scale);
  ~BulletShape();
  BulletShape(const BulletShape&) = delete;
  BulletShape& operator=(const BulletShape&) = delete;

  btCollisionShape* shape() const { return shape_.get(); }
  // The scale this shape was built for.
  Vector3 scale() const { return scale_; }
  // The collider's centre, scaled: where the shape sits in the object's frame.
  Vector3 offset() const { return offset_; }
  bool isMesh() const { return mesh_ != nullptr; }
  // Meshes answer ray casts through their own grid (faster than Bullet's tree
  // for the many short ground rays); null for other shapes.
  const MeshRayGrid* rayGrid() const { return mesh_ ? mesh_->rays.get() : nullptr; }
  // Smallest half size of the shape (continuous-collision sizing).
  float minHalfExtent() const { return minHalfExtent_; }

 private:
  struct Mesh {
    std::vector<btScalar> vertices;  // x, y, z per vertex, scaled
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btTriangleInfoMap> edges;
    std::unique_ptr<MeshRayGrid> rays;
  };
  void BuildMesh(const MeshData& data);

  Vector3 scale_;
  Vector3 offset_;
  float minHalfExtent_ = 0.5f;
  std::unique_ptr<Mesh> mesh_;
  std::unique_ptr<btCollisionShape> shape_;
};

// Conversions between our maths and Bullet's (same numbers, no handedness
// change: Bullet never sees a camera).
inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace pl
