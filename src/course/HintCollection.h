#pragma once
// The authored list of hint and instruction screens: `hints` by the
// controller's hintID (entry i is the page of mission i; entry 0 also serves
// the free rides) and `instructs` by instructID, in reading order (steering,
// jumping, grabs, spins and flips, grinding, pickups).
//
// A collection is a data file, resources/data/NAME.json:
//   {"hints": [PAGE, ...], "instructs": [PAGE, ...]}
//   PAGE = {"template": "ui/hints/hints/hint_01", "title": "hint_01_title",
//           "body": ["hint_01_body"], "picture": "ui/hint_jump"}
// "template" names the screen template the hint screen spawns; "title" and
// "body" are string ids; "picture" is an optional texture name.
#include <memory>
#include <string>
#include <vector>

namespace powderline {

class HintCollection {
 public:
  struct Page {
    std::string templateName;
    std::string title;
    std::vector<std::string> body;
    std::string picture;
  };

  std::vector<Page> hints;
  std::vector<Page> instructs;

  // The page for an id, or null when the id is outside the list.
  const Page* hint(int id) const;
  const Page* instruct(int id) const;

  // Parses a collection; null with `error` ("hints[2]: ...") on bad data.
  static std::shared_ptr<const HintCollection> Parse(const std::string& text, std::string* error);
  // resources/data/NAME.json, cached for the run; null (with one log line
  // naming the file and the fault) when missing or broken.
  static std::shared_ptr<const HintCollection> Load(const std::string& name);
  static void ClearCache();
};

}  // namespace powderline
