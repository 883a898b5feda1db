/*
 * Turns hint data files into read-only page lists and looks pages up by id. Load reads the text
 * through the runtime's resources, passes it to Parse and keeps the outcome in a shared map. Parse
 * runs ReadPages for each list, and the first fault ends the work with a message saying where it
 * lies. The pages that hint and instruct return point into the collection, so they are valid only
 * while it is alive.
 */
#include "course/HintCollection.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace powderline {

namespace {

std::map<std::string, std::shared_ptr<const HintCollection>>& Cache() {
  static std::map<std::string, std::shared_ptr<const HintCollection>> cache;
  return cache;
}

// Pages are appended as they are read, so out may be partly filled when this returns false; Parse
// then drops the whole collection.
bool ReadPages(const nlohmann::json& root, const char* list, std::vector<HintCollection::Page>& out,
               std::string* error) {
  auto fail = [&](const std::string& where, const std::string& what) {
    if (error) *error = where + ": " + what;
    return false;
  };
  // A missing list is no error: a file with just "hints" loads with instructs empty.
  if (!root.contains(list)) return true;
  const auto& arr = root[list];
  if (!arr.is_array()) return fail(list, "expected a list of pages");
  for (size_t i = 0; i < arr.size(); ++i) {
    const auto& p = arr[i];
    // Gives the fault its place: a number as the title of the third hint reports "hints[2].title:
    // expected text".
    std::string where = std::string(list) + "[" + std::to_string(i) + "]";
    if (!p.is_object()) return fail(where, "expected a page object");
    HintCollection::Page page;
    auto text = [&](const char* field, std::string& dst) {
      // An absent field counts as success and leaves the string empty.
      if (!p.contains(field)) return true;
      if (!p[field].is_string()) return fail(where + "." + field, "expected text");
      dst = p[field].get<std::string>();
      return true;
    };
    if (!text("template", page.templateName) || !text("title", page.title) || !text("picture", page.picture))
      return false;
    if (p.contains("body")) {
      if (!p["body"].is_array()) return fail(where + ".body", "expected a list of string ids");
      for (const auto& b : p["body"]) {
        if (!b.is_string()) return fail(where + ".body", "expected a list of string ids");
        page.body.push_back(b.get<std::string>());
      }
    }
    out.push_back(std::move(page));
  }
  return true;
}

}  // namespace

const HintCollection::Page* HintCollection::hint(int id) const {
  // With three hints, ids 0 to 2 give a page, while -1 and 3 give null.
  return id >= 0 && static_cast<size_t>(id) < hints.size() ? &hints[static_cast<size_t>(id)] : nullptr;
}

const HintCollection::Page* HintCollection::instruct(int id) const {
  return id >= 0 && static_cast<size_t>(id) < instructs.size() ? &instructs[static_cast<size_t>(id)] : nullptr;
}

std::shared_ptr<const HintCollection> HintCollection::Parse(const std::string& text, std::string* error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = "not a JSON object";
    return nullptr;
  }
  auto c = std::make_shared<HintCollection>();
  if (!ReadPages(root, "hints", c->hints, error) || !ReadPages(root, "instructs", c->instructs, error)) return nullptr;
  return c;
}

std::shared_ptr<const HintCollection> HintCollection::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string file = "data/" + name + ".json";
  std::shared_ptr<const HintCollection> c;
  if (auto text = pl::Runtime::Current().resources().ReadText(file)) {
    std::string error;
    c = Parse(*text, &error);
    if (!c) pl::Log::Write(file + ": " + error);
  } else {
    pl::Log::Write(file + ": missing");
  }
  // Failures are stored as null too, so a missing or broken file is logged once and not read again
  // until ClearCache.
  cache[name] = c;
  return c;
}

void HintCollection::ClearCache() { Cache().clear(); }

}  // namespace powderline
