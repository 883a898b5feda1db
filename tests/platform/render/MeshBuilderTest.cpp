/*
 * Checks generated meshes by their geometry instead of against stored vertex lists. One
 * parameterised test builds each shape, compares its counts, then walks the indices three at a
 * time and measures which way every triangle with area faces from a point behind the surface. A
 * second test strips the zero-area triangles from a sphere, and a third fills one dynamic mesh
 * twice to see that its buffers stay where they are. The table of shapes feeds the first test; the
 * other two stand alone.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/Mesh.h"

namespace {

using pl::MeshBuilder;
using pl::MeshData;
using pl::Vector3;

struct ShapeCase {
  std::string name;
  std::function<MeshData()> build;
  size_t vertices, triangles;
  Vector3 inside;  // a point every outward normal faces away from
};

class MeshBuilderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshBuilderShapes, CountsNormalsAndWindingFaceOutwards) {
  const ShapeCase& c = GetParam();
  const MeshData d = c.build();
  EXPECT_EQ(d.vertices.size(), c.vertices);
  EXPECT_EQ(d.triangleCount(), c.triangles);
  ASSERT_EQ(d.normals.size(), d.vertices.size());
  ASSERT_EQ(d.uv.size(), d.vertices.size());
  for (size_t t = 0; t < d.indices.size(); t += 3) {
    const Vector3 a = d.vertices[d.indices[t]], b = d.vertices[d.indices[t + 1]], e = d.vertices[d.indices[t + 2]];
    const Vector3 face = Vector3::Cross(b - a, e - a);
    // A triangle without area has a zero cross product, so both strict comparisons below would
    // fail on it though its winding is not at fault.
    if (face.magnitude() < 1e-6f) continue;  // the poles of a sphere
    const Vector3 centre = (a + b + e) / 3.0f;
    // Clockwise seen from outside: the left-handed cross product points out.
    EXPECT_GT(Vector3::Dot(face, centre - c.inside), 0) << c.name << " triangle " << t / 3;
    EXPECT_GT(Vector3::Dot(d.normals[d.indices[t]], face), 0) << c.name << " normal of triangle " << t / 3;
  }
}

// The strip and the grid are open sheets facing up, so their inside point lies below them, not at
// a centre. The 4 by 3 grid has 5 * 4 = 20 vertices, one for each height passed in, and 4 * 3 * 2
// = 24 triangles.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderShapes,
    ::testing::Values(
        ShapeCase{"box", [] { return MeshBuilder::Box({2, 1, 3}); }, 24, 12, {0, 0, 0}},
        ShapeCase{"sphere", [] { return MeshBuilder::Sphere(1, 12, 8); }, 13 * 9, 12 * 8 * 2, {0, 0, 0}},
        ShapeCase{"capsule", [] { return MeshBuilder::Capsule(0.5f, 2, 10, 8); }, 11 * 10, 10 * 9 * 2, {0, 0, 0}},
        ShapeCase{"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 10); }, 22 + 2 * 12, 20 + 2 * 10, {0, 0, 0}},
        ShapeCase{"cone", [] { return MeshBuilder::Cone(0.5f, 1, 10); }, 22 + 12, 10 + 10, {0, -0.25f, 0}},
        ShapeCase{"wedge", [] { return MeshBuilder::Wedge({2, 1, 2}); }, 18, 8, {0, 0.3f, 0.3f}},
        ShapeCase{"strip", [] { return MeshBuilder::Strip({{0, 0, 0}, {0, 0, 1}, {1, 0, 2}}, 0.5f); }, 6, 4,
                  {0, -1, 1}},
        ShapeCase{"grid", [] { return MeshBuilder::Grid(4, 3, {4, 3}, std::vector<float>(20, 0.5f)); }, 20, 24,
                  {0, -1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshBuilderTest, DropDegenerateKeepsEveryTriangleWithArea) {
  // A UV sphere's pole rows are triangles with two corners on the pole.
  MeshData d = MeshBuilder::Sphere(1, 12, 8);
  const size_t vertices = d.vertices.size();
  MeshBuilder::DropDegenerate(d);
  // Each of the 12 segments loses one triangle at each pole, so 192 - 24 = 168 remain. Only
  // indices go: the vertex count must not change.
  EXPECT_EQ(d.triangleCount(), 12u * 8 * 2 - 2 * 12);
  EXPECT_EQ(d.vertices.size(), vertices);
  for (size_t t = 0; t < d.indices.size(); t += 3) {
    const Vector3 a = d.vertices[d.indices[t]];
    EXPECT_GT(Vector3::Cross(d.vertices[d.indices[t + 1]] - a, d.vertices[d.indices[t + 2]] - a).sqrMagnitude(), 0.0f);
  }
}

TEST(Mesh, RebuildingTheRibbonFromArraysKeepsItsStorage) {
  // The board trail: 512 quads rebuilt from fresh arrays every frame.
  const size_t quads = 512;
  std::vector<Vector3> vertices(quads * 4), normals(quads * 4, Vector3::up());
  std::vector<pl::Color> colors(quads * 4);
  std::vector<pl::Vector2> uv(quads * 4);
  std::vector<int> triangles(quads * 6);
  pl::Mesh mesh;
  mesh.MarkDynamic();
  auto rebuild = [&](float shift) {
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {static_cast<float>(i % 2), 0, i * 0.1f + shift};
    for (size_t q = 0; q < quads; ++q) {
      const int b = static_cast<int>(q * 4);
      const int tri[6] = {b, b + 1, b + 2, b + 2, b + 1, b + 3};
      std::copy(tri, tri + 6, triangles.begin() + static_cast<long>(q * 6));
    }
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetTriangles(triangles);
    mesh.SetColors(colors);
    mesh.SetUVs(uv);
  };
  rebuild(0);
  // Addresses from the first fill: if the second one had to allocate larger buffers, the vertex
  // and index data would sit elsewhere and the comparisons below would fail.
  const auto* v = mesh.data().vertices.data();
  const auto* i = mesh.data().indices.data();
  const uint64_t version = mesh.version();
  rebuild(1);
  EXPECT_EQ(mesh.data().vertices.data(), v);
  EXPECT_EQ(mesh.data().indices.data(), i);
  EXPECT_GT(mesh.version(), version);
  EXPECT_EQ(mesh.triangleCount(), 1024);
  // The lowest z moves from 0 to 1 with the shift, so bounds left over from the first fill would
  // be caught here.
  EXPECT_FLOAT_EQ(mesh.bounds().min().z, 1.0f);
}

}  // namespace
