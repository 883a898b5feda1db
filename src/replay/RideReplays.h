#pragma once
// Every ride recorded, replayed and raced. One persistent component (the
// start-up scene's "Replays" object):
//  - Recording: when a course loads, the random numbers are reseeded from the
//    run's generator and a ride recording begins (seed, settings, a few
//    starting facts); ten times a second the rider's line is sampled for a
//    ghost. When the ride is judged (or the course is left) the recording
//    gets its results (score, landings, pickups, end state) and is written
//    to replays/ in the data folder; the log names the file. A better ride
//    than the course's best becomes the new best; old rides are pruned.
//  - Playback (--replay of a ride, or "Watch replay"): the course's ride is
//    not recorded again, the starting facts are put back, and the results
//    are handed to the player for its end check.
//  - Watching (RideReplaysWatch.cpp): "Watch replay" on the end screens plays
//    the ride just finished with the settings of its start in memory, then
//    puts the player's own back. Controls come from the live devices: pause,
//    half speed, skip ahead, chase or orbit camera, leave.
//  - Ghost (RideGhost): in a mission with a best ride, that ride's line is
//    shown beside the rider as a translucent rider with its score; the
//    "ghostOff" setting turns it off.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "replay/RideTrack.h"

namespace pl {
class InputPlayer;
class InputRecorder;
class SettingsStore;
class Text;
}  // namespace pl

namespace powderline {

class Boarder;
class GameControl;

class RideReplays : public pl::Component, public pl::FrameFilter {
 public:
  static constexpr const char* kGhostOffKey = "ghostOff";

  RideReplays();
  ~RideReplays() override;

  // Objects of the viewer's overlay, shown while watching.
  pl::Ref<pl::GameObject> viewer;
  pl::Ref<pl::Text> viewerStatus;
  pl::Ref<pl::Text> ghostLabel;

  // The last ride's file ("" before the first).
  const std::string& lastRide() const { return lastRide_; }
  bool watching() const { return watch_ != nullptr; }
  static bool GhostOn();

  // Messages from the screens' buttons.
  void WatchReplay();
  void ToggleGhost();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  Turn FilterFrame(double& step) override;

 private:
  void OnSceneLoaded(const std::string& scene);
  bool IsCourse(const std::string& scene) const;
  void BeginRide(const std::string& scene);
  void FinishRide();
  void UpdateResults();
  void SpawnGhost(const std::string& scene);
  pl::InputPlayer* ActivePlayer() const;
  // RideReplaysWatch.cpp
  void ViewerControls();
  void EndWatch();
  void PlaceOrbitCamera();

  GameControl* gc() const;
  mutable pl::Ref<GameControl> gameControl_;
  Boarder* Rider();
  pl::Ref<Boarder> rider_;

  // The ride in play.
  std::string scene_;
  std::string ridePath_, lastRide_;
  bool inRide_ = false, recording_ = false;
  double rideStart_ = 0;  // game time when the course loaded
  float nextSample_ = 0;
  RideTrack track_;
  std::map<std::string, std::string> results_;
  struct Shown {  // what results_ was last written from
    int score = 0, pickups = 0, landings = 0, status = 0;
    std::string menu;
    bool operator==(const Shown&) const = default;
  } shown_;
  pl::Ref<pl::GameObject> ghost_;

  // Watching.
  std::unique_ptr<pl::InputPlayer> watch_;
  std::unique_ptr<pl::SettingsStore> ownStore_;
  bool endWatch_ = false, orbit_ = false;
  float orbitYaw_ = 30, orbitPitch_ = 20, orbitDistance_ = 7;
  uint32_t lastKeys_ = 0;
  bool lastPadA_ = false, lastPadX_ = false, lastPadY_ = false, lastPadB_ = false, lastPadRb_ = false;
};

}  // namespace powderline
