#pragma once
// The board trail: a ribbon mesh laid on the snow behind the board, kept as a
// ring of the newest `maxMarks` cross-sections. It lives on the board-trail
// object the rider spawns at the world origin (with a MeshFilter and a
// MeshRenderer carrying the trail material); the edge points it is given are
// world positions and are stored unchanged.
//
// Section number n lives in slot n mod maxMarks. A section whose `lastIndex`
// is -1 starts a strip; it keeps no edges of its own until its successor
// arrives, so each strip's first quad has zero length.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {
class Mesh;
}

class Skidmarks : public pl::Component {
 public:
  struct markSection {
    pl::Vector3 normal;  // the negated normal the caller passed
    pl::Vector3 posl;    // left edge, world
    pl::Vector3 posr;    // right edge, world
    float intensity = 0;  // 0..1, the ribbon's alpha here
    int lastIndex = -1;   // section number of the previous section of this strip
  };

  Skidmarks();
  ~Skidmarks() override;

  int maxMarks = 512;
  std::shared_ptr<pl::Mesh> mesh;
  std::vector<markSection> skidmarks;

  // Appends one section and returns its section number.
  int AddSkidMark2(pl::Vector3 pos, pl::Vector3 normal, float intensity, int lastIndex, pl::Vector3 posl,
                   pl::Vector3 posr);
  // Rebuilds the whole ribbon from the ring (no allocation once the arrays
  // have reached full size).
  void UpdateMesh();
  int markCount() const { return numMarks; }

  void Configure(pl::ComponentData& d) override;
  void Awake() override;

 private:
  void Build();
  int numMarks = 0;  // sections added so far; only grows
};
