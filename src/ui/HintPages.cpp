/*
 * Turns a collection name into two lists of page templates and keeps them for later requests. A
 * data file under that name decides the pages; only when it does not exist are the two folders
 * listed. Both routes end in the same cache.
 */
#include "ui/HintPages.h"

#include <map>

#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "course/HintCollection.h"

namespace powderline {

namespace {

// Map entries keep their address when others are added, so the references Get hands out hold until
// Clear.
std::map<std::string, HintPages::Collection>& Cache() {
  static std::map<std::string, HintPages::Collection> cache;
  return cache;
}

std::vector<pl::Template> LoadFolder(const std::string& folder) {
  std::vector<pl::Template> out;
  pl::Runtime& rt = pl::Runtime::Current();
  for (const std::string& file : rt.resources().List("prefabs/" + folder)) {
    const std::string ext = ".json";
    // The size test comes first so that the subtraction cannot wrap: "hint_01.json" is compared
    // from offset 7 and loads as "hint_01".
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) continue;
    pl::Template t = rt.scenes().LoadTemplate(folder + "/" + file.substr(0, file.size() - ext.size()));
    if (t) out.push_back(std::move(t));
  }
  return out;
}

}  // namespace

const HintPages::Collection& HintPages::Get(const std::string& name) {
  auto it = Cache().find(name);
  if (it != Cache().end()) return it->second;
  Collection c;
  pl::Runtime& rt = pl::Runtime::Current();
  if (!name.empty() && rt.resources().Find("data/" + name + ".json")) {
    // The authored collection names each page's template, in order.
    if (auto data = HintCollection::Load(name)) {
      auto load = [&rt](const std::vector<HintCollection::Page>& pages, std::vector<pl::Template>& out) {
        for (const auto& p : pages)
          if (pl::Template t = rt.scenes().LoadTemplate(p.templateName)) out.push_back(std::move(t));
      };
      load(data->hints, c.hints);
      load(data->instructs, c.instructs);
    }
  } else if (!name.empty()) {
    c.hints = LoadFolder(name + "/hints");
    c.instructs = LoadFolder(name + "/instructs");
  }
  // Empty results are stored too, so a name without pages is not searched for again.
  return Cache().emplace(name, std::move(c)).first->second;
}

void HintPages::Clear() { Cache().clear(); }

}  // namespace powderline
