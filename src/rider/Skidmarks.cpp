/*
 * Records trail cross-sections in a ring and turns them into a ribbon of quads. AddSkidMark2
 * stores a section and returns its number, which the caller passes back as lastIndex to continue
 * the strip, or -1 to start a new one. The mesh does not show new sections until UpdateMesh
 * rebuilds it.
 */
#include "rider/Skidmarks.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using pl::Vector3;

Skidmarks::Skidmarks() = default;
Skidmarks::~Skidmarks() = default;

void Skidmarks::Configure(pl::ComponentData& d) { d.Read("maxMarks", maxMarks); }

// Built at creation rather than before the first frame: the rider spawns the
// trail during its own first-frame set-up and lays a section that same frame.
void Skidmarks::Awake() { Build(); }

// maxMarks is raised to at least 1 because slots are found with a modulo by it. At 512 sections
// the arrays reserve 2048 vertices and 3072 indices, a quad per slot.
void Skidmarks::Build() {
  if (maxMarks < 1) maxMarks = 1;
  skidmarks.assign(static_cast<size_t>(maxMarks), markSection{});
  mesh = std::make_shared<pl::Mesh>();
  mesh->MarkDynamic();
  pl::MeshData& d = mesh->Edit();
  size_t quads = static_cast<size_t>(maxMarks);
  d.vertices.reserve(quads * 4);
  d.normals.reserve(quads * 4);
  d.colors.reserve(quads * 4);
  d.uv.reserve(quads * 4);
  d.indices.reserve(quads * 6);
  pl::MeshFilter* filter = GetComponent<pl::MeshFilter>();
  if (!filter) filter = gameObject().AddComponent<pl::MeshFilter>();
  filter->setMesh(mesh);
}

int Skidmarks::AddSkidMark2(Vector3 /*pos*/, Vector3 normal, float intensity, int lastIndex, Vector3 posl,
                            Vector3 posr) {
  if (skidmarks.empty()) Build();
  intensity = pl::Mathf::Clamp01(intensity);
  int n = numMarks;
  markSection& s = skidmarks[static_cast<size_t>(n % maxMarks)];
  s.normal = -normal;
  s.intensity = intensity;
  s.lastIndex = lastIndex;
  if (lastIndex != -1) {
    markSection& p = skidmarks[static_cast<size_t>(lastIndex % maxMarks)];
    s.posl = posl;
    s.posr = posr;
    // The predecessor began the strip and has no edges yet, so it takes this section's; otherwise
    // the quad would start from stale or zero positions.
    if (p.lastIndex == -1) {
      p.posl = posl;
      p.posr = posr;
    }
  }
  ++numMarks;
  return n;
}

void Skidmarks::UpdateMesh() {
  if (!mesh) return;
  pl::MeshData& d = mesh->Edit();
  d.Clear();
  int slots = numMarks < maxMarks ? numMarks : maxMarks;
  uint32_t j = 0;
  for (int k = 0; k < slots; ++k) {
    const markSection& c = skidmarks[static_cast<size_t>(k)];
    // A predecessor numbered numMarks - maxMarks or lower has lost its slot or is next to be
    // overwritten: after 600 sections in 512 slots, 88 and below are skipped.
    if (c.lastIndex == -1 || c.lastIndex <= numMarks - maxMarks) continue;
    const markSection& p = skidmarks[static_cast<size_t>(c.lastIndex % maxMarks)];
    d.vertices.push_back(p.posl);
    d.vertices.push_back(p.posr);
    d.vertices.push_back(c.posl);
    d.vertices.push_back(c.posr);
    d.normals.push_back(p.normal);
    d.normals.push_back(p.normal);
    d.normals.push_back(c.normal);
    d.normals.push_back(c.normal);
    d.colors.push_back({1, 1, 1, p.intensity});
    d.colors.push_back({1, 1, 1, p.intensity});
    d.colors.push_back({1, 1, 1, c.intensity});
    d.colors.push_back({1, 1, 1, c.intensity});
    d.uv.push_back({0, 0});
    d.uv.push_back({1, 0});
    d.uv.push_back({0, 0});
    d.uv.push_back({1, 0});
    // j counts quads written, not slots visited, so skipped slots leave no gap in the vertex
    // numbering.
    uint32_t b = j * 4;
    for (uint32_t i : {b, b + 1, b + 2, b + 2, b + 1, b + 3}) d.indices.push_back(i);
    ++j;
  }
  mesh->MarkChanged();
}
