// Every string id the game asks for must have an entry in every language.
// Ids come from the code's fixed ids, the content tables (resources/data/
// content.json) and the scenes and templates: translating labels, mission
// definitions and the game controller's name lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "localisation/Translator.h"
#include "platform/core/Resources.h"

namespace {

using powderline::Translator;
using json = nlohmann::json;
namespace fs = std::filesystem;

// Ids the code asks for by name, in the texts of the mission brief and
// results, the trick messages, the shop, the HUD and its captions, the medal
// scores, the greetings, the settings captions, and the mission definition's
// bonus kinds, letters pickup and default verb.
const char* const kFixedIds[] = {
    "mission", "hint", "free_ride_brief", "score_over", "lose_score", "lose_pickup", "best_score", "next_star",
    "music_", "sound_fx_", "on", "off", "score", "stars", "ouch", "straighten_up", "dont_land_on_head",
    "release_grab", "back_flip", "front_flip", "spin", "jump", "grind", "score_landed", "cost", "your_points",
    "choose_slot", "in_use", "use_grab", "use_board", "use_dude", "buy_grab", "buy_board", "buy_dude", "locked",
    "earn_90_stars", "to_unlock_this_grab", "to_unlock_this_board", "to_unlock_this_dude", "free", "pass", "board",
    "dude", "grab", "letters", "Collect", "best", "target", "points", "medal_short", "medal_gold", "medal_silver",
    "medal_bronze", "welcome_new", "welcome_back", "daily_tokens_message_new"};

// content.json lists whose entries are ids.
const char* const kContentIdLists[] = {"outfitNames", "grabNames",     "activeGrabs", "pickupNames", "pickupActions",
                                       "bonusTypes",  "missionTitles", "hintIds",     "instructIds", "menuLabelIds"};

using Sources = std::map<std::string, std::set<std::string>>;  // id -> where it is used

void AddStrings(const json& list, const std::string& where, Sources& out) {
  if (!list.is_array()) return;
  for (auto& v : list)
    if (v.is_string() && !v.get<std::string>().empty()) out[v.get<std::string>()].insert(where);
}

// Walks objects and their children for the components that carry ids.
void ScanObjects(const json& objects, const std::string& file, Sources& out) {
  if (!objects.is_array()) return;
  for (auto& obj : objects) {
    if (!obj.is_object()) continue;
    std::string where = file + ": " + obj.value("name", std::string("?"));
    for (auto& c : obj.value("components", json::array())) {
      std::string type = c.value("type", std::string());
      auto text = [&](const char* field, const char* def) {
        std::string v = c.contains(field) && c[field].is_string() ? c[field].get<std::string>() : def;
        if (!v.empty()) out[v].insert(where + " " + type + "." + field);
      };
      if (type == "TranslateUI") text("stringID", "");
      if (type == "MissionControl") {
        text("pickupName", "");
        text("pickupAction", "Collect");
        text("bonusType", "");
      }
      if (type == "GameControl")
        for (const char* f : {"outfitNames", "grabNames", "activeGrabs"})
          if (c.contains(f)) AddStrings(c[f], where + " GameControl." + f, out);
    }
    if (obj.contains("children")) ScanObjects(obj["children"], file, out);
    if (obj.contains("object")) ScanObjects(json::array({obj["object"]}), file, out);
  }
}

Sources RequiredIds(const fs::path& resources) {
  Sources ids;
  for (const char* id : kFixedIds) ids[id].insert("code");
  auto content = pl::ReadFileText((resources / "data/content.json").string());
  EXPECT_TRUE(content) << "resources/data/content.json missing";
  if (content) {
    json c = json::parse(*content, nullptr, false);
    EXPECT_FALSE(c.is_discarded()) << "content.json is not valid JSON";
    for (const char* list : kContentIdLists)
      if (c.contains(list)) AddStrings(c[list], std::string("content.json ") + list, ids);
    for (const char* pages : {"hintPages", "instructPages"})
      for (auto& page : c.value(pages, json::array())) {
        if (page.contains("title")) AddStrings(json::array({page["title"]}), std::string("content.json ") + pages, ids);
        if (page.contains("body")) AddStrings(page["body"], std::string("content.json ") + pages, ids);
      }
  }
  for (const char* folder : {"scenes", "prefabs"}) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(resources / folder, ec)) {
      if (e.path().extension() != ".json") continue;
      auto text = pl::ReadFileText(e.path().string());
      json j = text ? json::parse(*text, nullptr, false) : json();
      std::string file = std::string(folder) + "/" + e.path().filename().string();
      EXPECT_FALSE(j.is_discarded()) << file << " is not valid JSON";
      if (!j.is_object()) continue;
      if (j.contains("objects")) ScanObjects(j["objects"], file, ids);
      if (j.contains("object")) ScanObjects(json::array({j["object"]}), file, ids);
      if (j.contains("name") || j.contains("components")) ScanObjects(json::array({j}), file, ids);
    }
  }
  return ids;
}

TEST(TranslationCoverage, EveryIdInUseHasAnEntryInEveryLanguage) {
  fs::path resources = PL_RESOURCE_DIR;
  Sources ids = RequiredIds(resources);
  std::string report;
  for (const char* language : Translator::kLanguages) {
    auto text = pl::ReadFileText((resources / "Translations" / language).string());
    if (!text) {
      report += std::string(language) + ": the file is missing\n";
      continue;
    }
    Translator::Table table;
    Translator::ParseInto(*text, table);
    for (auto& [id, where] : ids)
      if (!table.count(id)) report += std::string(language) + ": " + id + " (used by " + *where.begin() + ")\n";
  }
  EXPECT_TRUE(report.empty()) << "ids without an entry:\n" << report;
}

}  // namespace
