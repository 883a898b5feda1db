#pragma once
// The hint collection the game controller names (`hintCollection`): the hint
// page templates (entry i is the page of mission i; entry 0 also serves the
// free rides) and the instruction page templates in reading order.
//
// A collection is the authored HintCollection resources/data/NAME.json, which
// names each page's template in order; without one, a folder of templates
// under resources/prefabs: NAME/hints/ and NAME/instructs/, each page one
// template file, in file-name order ("ui/hints/hints/hint_01.json" is the
// first hint page of "ui/hints").
// Loaded once per collection name and kept for the run.
#include <string>
#include <vector>

#include "platform/core/SceneData.h"

namespace powderline {

class HintPages {
 public:
  struct Collection {
    std::vector<pl::Template> hints;
    std::vector<pl::Template> instructs;
  };
  // The pages of collection `name` (empty lists for "" or a missing folder).
  static const Collection& Get(const std::string& name);
  // Forgets loaded collections (a test that makes its own runtime).
  static void Clear();
};

}  // namespace powderline
