/*
 * Records a whole run to a file and prepares a runtime to play one back. The constructor stores
 * the starting conditions in the header and begins recording; Shutdown adds the results and saves.
 * InstallPlayer puts settings, seed, date and launch scene back before it installs the player.
 * ReportResults serves both sides, so a replayed run gives its results in the same form as the
 * recorded one.
 */
#include "platform/app/RunRecording.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputPlayer.h"

namespace pl {

namespace {

std::string DateText(const LocalDate& d) {
  char buf[32];
  // ParseDate reads these four numbers back, so both formats have to change together.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %d", d.year, d.month, d.day, d.dayOfYear);
  return buf;
}

bool ParseDate(const std::string& s, LocalDate& d) {
  // On failure the date may be partly overwritten, so it is used only when this returns true.
  return std::sscanf(s.c_str(), "%d-%d-%d %d", &d.year, &d.month, &d.day, &d.dayOfYear) == 4 && d.month >= 1 &&
         d.month <= 12 && d.day >= 1 && d.day <= 31 && d.dayOfYear >= 1 && d.dayOfYear <= 366;
}

}  // namespace

RunRecording::RunRecording(Runtime& runtime, std::string path)
    : runtime_(runtime), path_(std::move(path)), recorder_(runtime) {
  // Engine::Setup creates this after any replay player, so with both options the header takes the
  // replayed seed, settings and date.
  Recording header;
  header.kind = "run";
  header.seed = runtime.random().seed();
  header.settings = InputRecorder::Snapshot(runtime.settings());
  header.facts["date"] = DateText(Application::Today());
  header.facts["launchScene"] = runtime.launchScene();
  recorder_.Begin(std::move(header));
  Log::Write("Recording the run to " + path_);
}

void RunRecording::Shutdown() {
  if (!recorder_.recording()) return;
  Recording rec = recorder_.End(ReportResults(runtime_));
  std::string error;
  if (rec.Save(path_, &error))
    Log::Write("Run recorded: " + path_ + " (" + std::to_string(rec.frames) + " frames)");
  else
    Log::Write("Run not recorded: " + error);
}

std::map<std::string, std::string> RunRecording::ReportResults(Runtime& runtime) {
  std::map<std::string, std::string> out;
  // The last argument turns off exceptions: a report that does not parse gives an empty map.
  auto report = nlohmann::json::parse(runtime.BuildReport(), nullptr, false);
  if (report.is_discarded()) return out;
  out["scene"] = report.value("scene", "");
  for (const char* part : {"game", "rider"}) {
    auto it = report.find(part);
    if (it == report.end() || !it->is_object()) continue;
    // dump() writes JSON text, so strings keep their quotes here, unlike the scene above.
    for (auto& [k, v] : it->items()) out[std::string(part) + "." + k] = v.dump();
  }
  return out;
}

bool RunRecording::InstallPlayer(Runtime& runtime, const std::string& path, std::string* error) {
  Recording rec;
  // Loading comes first, so a bad file leaves the runtime untouched.
  if (!Recording::Load(path, rec, error)) return false;
  // The recorded settings, in memory only.
  auto store = std::make_unique<MemorySettingsStore>();
  for (const auto& s : rec.settings) {
    if (s.isInt)
      store->SetInt(s.key, s.intValue);
    else
      store->SetString(s.key, s.stringValue);
  }
  runtime.SetSettings(std::move(store));
  runtime.random().Seed(rec.seed);
  LocalDate date;
  // A missing or malformed date changes nothing about the override.
  if (auto it = rec.facts.find("date"); it != rec.facts.end() && ParseDate(it->second, date))
    Application::SetTodayOverride(&date);
  const bool run = rec.kind == "run";
  if (run) {
    auto it = rec.facts.find("launchScene");
    runtime.SetLaunchScene(it == rec.facts.end() ? "" : it->second);
  } else {
    runtime.SetLaunchScene(rec.scene);
  }
  // The recording is moved away here, so everything needed from it is read above.
  auto player = std::make_unique<InputPlayer>(runtime, std::move(rec), path);
  player->quitAtEnd = true;
  if (run) {
    // Holds the runtime by reference, so the runtime must outlive each call.
    player->results = [&runtime] { return ReportResults(runtime); };
    player->Arm();
  }
  runtime.Install(std::move(player));
  return true;
}

}  // namespace pl
