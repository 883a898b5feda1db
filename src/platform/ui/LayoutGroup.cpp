/*
 * Reads the settings the layout groups share; an empty padding list or alignment name leaves the
 * current values in place.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/SceneData.h"

namespace pl {

bool TextAnchorFromName(const std::string& name, TextAnchor& out);

void LayoutGroup::ConfigureLayout(ComponentData& d) {
  std::vector<float> pad;
  // The order differs from Image's border, which is left, bottom, right, top.
  d.Read("padding", pad);  // [left, right, top, bottom]
  if (!pad.empty()) {
    if (pad.size() != 4) d.Fail("padding", "expected [left, right, top, bottom]");
    paddingLeft = pad[0];
    paddingRight = pad[1];
    paddingTop = pad[2];
    paddingBottom = pad[3];
  }
  std::string a;
  d.Read("childAlignment", a);
  if (!a.empty() && !TextAnchorFromName(a, childAlignment)) d.Fail("childAlignment", "unknown alignment '" + a + "'");
}

}  // namespace pl
