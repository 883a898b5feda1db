/*
 * Carries a ride from scene load to saved file. OnSceneLoaded closes an open recording, then
 * either connects the ride to an input player or calls BeginRide, and last spawns the ghost. From
 * then on LateUpdate does the work of each frame: results, track sample, ghost position, and
 * FinishRide once the status is 2. These steps share results_ and track_, which FinishRide puts
 * into the file. The recording_ flag keeps the judged end, a scene change and quitting from
 * writing the same ride twice.
 */
#include "replay/RideReplays.h"

#include <cstdlib>
#include <filesystem>

#include "game/GameControl.h"
#include "game/NamedComponents.h"
#include "game/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputPlayer.h"
#include "platform/input/InputRecorder.h"
#include "platform/ui/Text.h"
#include "replay/ReplayFiles.h"
#include "replay/RideGhost.h"
#include "rider/Boarder.h"
#include "rider/RiderReport.h"

namespace powderline {

using pl::Runtime;

// Defined here because the unique_ptr members need complete types to delete their objects, and the
// header only forward-declares them.
RideReplays::RideReplays() = default;
RideReplays::~RideReplays() = default;

void RideReplays::Configure(pl::ComponentData& d) {
  d.ReadRef("viewer", viewer);
  d.ReadRef("viewerStatus", viewerStatus);
  d.ReadRef("ghostLabel", ghostLabel);
}

// A missing setting reads as "0", so the ghost is on until "1" is stored.
bool RideReplays::GhostOn() { return Runtime::Current().settings().GetString(kGhostOffKey, "0") == "0"; }

Boarder* RideReplays::Rider() {
  // Each course has its own rider: looked up once, the handle empties with the scene.
  if (!rider_) rider_ = pl::Ref<Boarder>(static_cast<Boarder*>(NamedComponents::Find("Boarder")));
  return rider_.get();
}

GameControl* RideReplays::gc() const {
  if (!gameControl_) gameControl_ = pl::Ref<GameControl>(pl::FindObjectOfType<GameControl>());
  return gameControl_.get();
}

void RideReplays::Awake() {
  pl::DontDestroyOnLoad(&gameObject());
  OnMessage("WatchReplay", [this](const pl::Message&) { WatchReplay(); });
  OnMessage("ToggleGhost", [this](const pl::Message&) { ToggleGhost(); });
  pl::Ref<RideReplays> self(this);
  pl::Scenes().SubscribeSceneLoaded([self](const std::string& s) {
    if (RideReplays* r = self.get()) r->OnSceneLoaded(s);
  });
  Runtime::Current().AddFrameFilter(this);
  if (viewer) viewer->SetActive(false);
}

void RideReplays::OnDestroy() {
  // The scene-loaded handler holds a weak handle: nothing to unsubscribe
  // (the scene manager may already be gone with its runtime).
  if (auto* rt = Runtime::TryCurrent()) rt->RemoveFrameFilter(this);
}

// Quitting in mid-ride still saves what was recorded so far.
void RideReplays::OnApplicationQuit() {
  if (recording_) FinishRide();
}

bool RideReplays::IsCourse(const std::string& scene) const {
  GameControl* g = gc();
  if (!g) return false;
  if (GameControl::IsFreeRide(scene)) return true;
  for (const auto& m : g->missionNames)
    if (m == scene) return true;
  return false;
}

// A watched ride takes precedence over the runtime's own player, which counts only while it is
// unfinished and plays a "ride" recording.
pl::InputPlayer* RideReplays::ActivePlayer() const {
  if (watch_) return watch_.get();
  auto* p = Runtime::Current().Get<pl::InputPlayer>();
  return p && !p->finished() && p->recording().kind == "ride" ? p : nullptr;
}

void RideReplays::OnSceneLoaded(const std::string& scene) {
  // Must come before the resets below: FinishRide still needs the old ride's scene_, track_ and
  // results_.
  if (recording_) FinishRide();
  inRide_ = false;
  if (!IsCourse(scene)) return;
  scene_ = scene;
  inRide_ = true;
  track_ = RideTrack{};
  nextSample_ = 0;
  results_.clear();
  rideStart_ = -1;  // taken in the first frame, after the clocks are set
  pl::InputPlayer* player = ActivePlayer();
  // A player whose recording belongs to another scene is passed over, and the ride is recorded as
  // usual.
  if (player && player->recording().scene == scene) {
    if (watch_) watch_->Arm();
    // The facts of the ride's start that the settings do not hold.
    const auto& facts = player->recording().facts;
    if (GameControl* g = gc()) {
      if (auto it = facts.find("showHintThisSession"); it != facts.end()) g->showHintThisSession = it->second == "1";
      if (auto it = facts.find("activeMission"); it != facts.end()) g->activeMission = std::atoi(it->second.c_str());
    }
    // The player may ask after this component is gone; the handle is then empty and it gets an
    // empty map.
    player->results = [self = pl::Ref<RideReplays>(this)] {
      RideReplays* r = self.get();
      return r ? r->results_ : std::map<std::string, std::string>{};
    };
  } else {
    BeginRide(scene);
  }
  SpawnGhost(scene);
}

void RideReplays::BeginRide(const std::string& scene) {
  auto& rt = Runtime::Current();
  auto* recorder = rt.Get<pl::InputRecorder>();
  // The course's random numbers start from a seed of their own, drawn from
  // the run's generator, so that a replay can start them alike.
  const uint64_t seed = rt.random().NextSeed();
  // Reseeds before the recorder check, so the course's random numbers do not depend on whether a
  // recorder exists.
  rt.random().Seed(seed);
  if (!recorder) return;
  pl::Recording header;
  header.kind = "ride";
  header.scene = scene;
  header.seed = seed;
  header.settings = pl::InputRecorder::Snapshot(rt.settings());
  if (GameControl* g = gc()) {
    header.facts["activeMission"] = std::to_string(g->activeMission);
    header.facts["showHintThisSession"] = g->showHintThisSession ? "1" : "0";
  }
  recorder->Begin(std::move(header));
  // Set even when ridePath_ is empty; FinishRide then ends the recording without saving it.
  recording_ = true;
  ridePath_ = ReplayFiles::NewRidePath(scene);
  if (!ridePath_.empty()) pl::Log::Write("Recording the ride to " + ridePath_);
}

void RideReplays::UpdateResults() {
  GameControl* g = gc();
  if (!g) return;
  // Written out only when something changed: this runs every frame of a ride.
  Boarder* rider = Rider();
  // Landings of -1 stand for "no rider", so a rider found later counts as a change and gets
  // written.
  const Shown now{g->missionScore, g->missionPickups, rider ? rider->tally.cleanLandings : -1, g->status, g->menu};
  // shown_ keeps its values from the previous ride, so an empty results_ has to force the first
  // write even when nothing differs.
  if (!results_.empty() && now == shown_) return;
  shown_ = now;
  results_["score"] = std::to_string(now.score);
  results_["pickups"] = std::to_string(now.pickups);
  if (rider) results_["landings"] = std::to_string(now.landings);
  // Gives "status 1" during a ride and, say, "status 2 Win" at its end. FinishRide compares this
  // exact text.
  results_["end"] = "status " + std::to_string(now.status) + (now.status == 2 ? " " + now.menu : "");
}

void RideReplays::FinishRide() {
  // Cleared first, so each early return below also leaves the ride closed.
  recording_ = false;
  auto* recorder = Runtime::Current().Get<pl::InputRecorder>();
  if (!recorder || !recorder->recording()) return;
  pl::Recording rec = recorder->End(results_);
  // SpawnGhost reads the line back under this same key.
  rec.sections["track"] = track_.Encode();
  if (ridePath_.empty()) return;
  std::string error;
  if (!rec.Save(ridePath_, &error)) {
    pl::Log::Write("Ride not recorded: " + error);
    return;
  }
  lastRide_ = ridePath_;
  pl::Log::Write("Ride recorded: " + ridePath_ + " (" + std::to_string(rec.frames) + " frames, score " +
                 results_["score"] + ")");
  // The course's best ride: a judged ride (or any free ride) beating it.
  const int score = std::atoi(results_["score"].c_str());
  const bool counts = GameControl::IsFreeRide(scene_) || results_["end"] == "status 2 Win";
  const std::string best = ReplayFiles::BestPath(scene_);
  pl::Recording old;
  const bool hasBest = pl::Recording::Load(best, old, nullptr);
  // A tie keeps the old best: 500 against 500 changes nothing, 501 replaces it.
  if (counts && score > 0 && (!hasBest || score > std::atoi(old.results["score"].c_str()))) {
    std::error_code ec;
    // Copied, not moved, so the best ride outlives the pruning of the ride it came from.
    std::filesystem::copy_file(ridePath_, best, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) pl::Log::Write("Best ride of " + scene_ + ": " + best);
  }
  ReplayFiles::Prune(ReplayFiles::Folder());
}

void RideReplays::Update() {
  // The row shows only on the Settings screen; the setting is read there alone.
  if (!ghostLabel || !ghostLabel->gameObject().activeInHierarchy()) return;
  const std::string text = TextFormat::Translate(GhostOn() ? "ghost_on" : "ghost_off");
  if (text != ghostLabel->text()) ghostLabel->setText(text);
}

void RideReplays::LateUpdate() {
  // Stands before the inRide_ test, so a watch can also end outside a course.
  if (endWatch_) EndWatch();
  if (!inRide_) return;
  const double now = Runtime::Current().clock().time();
  // The first frame of the course therefore has t = 0, and the first sample is due at once if the
  // status is already 1.
  if (rideStart_ < 0) rideStart_ = now;
  const float t = static_cast<float>(now - rideStart_);
  UpdateResults();
  Boarder* rider = Rider();
  GameControl* g = gc();
  if (rider && g && g->status == 1 && t >= nextSample_) {
    // Counted from the time of this sample, not from when it was due, so a slow frame brings no
    // burst of samples. At 0.1 s, one due at 0.5 but taken at 0.53 puts the next at 0.63.
    nextSample_ = t + RideTrack::kInterval;
    RideTrack::Sample sample;
    sample.time = t;
    sample.position = rider->transform().position();
    sample.euler = rider->transform().eulerAngles();
    sample.score = g->missionScore;
    track_.Add(sample);
  }
  if (auto* ghost = ghost_ ? ghost_->GetComponent<RideGhost>() : nullptr) ghost->Follow(t);
  // Comes after UpdateResults and the sampling, so the file holds this frame's final score and end
  // state.
  if (recording_ && g && g->status == 2) FinishRide();
}

void RideReplays::SpawnGhost(const std::string& scene) {
  // Cleared before the early returns, so LateUpdate does not drive the previous course's ghost.
  ghost_ = {};
  GameControl* g = gc();
  // Missions only: a free ride has no clock to race against.
  if (!g || GameControl::IsFreeRide(scene) || !GhostOn()) return;
  pl::Recording best;
  if (!pl::Recording::Load(ReplayFiles::BestPath(scene), best, nullptr)) return;
  RideTrack track;
  auto it = best.sections.find("track");
  // A best ride without a track, or with one that is empty or cannot be decoded, simply gives no
  // ghost.
  if (it == best.sections.end() || !track.Decode(it->second) || track.empty()) return;
  ghost_ = RideGhost::Create(std::move(track));
}

// SpawnGhost reads the setting at scene load, so a change takes effect with the next course and
// leaves a ghost already riding alone.
void RideReplays::ToggleGhost() {
  auto& store = Runtime::Current().settings();
  store.SetString(kGhostOffKey, GhostOn() ? "1" : "0");
}

}  // namespace powderline
