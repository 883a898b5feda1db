// The mission lifecycle: start, the clock, score and pickups, the end
// judgement of a timed mission, extra time by video, and saving the score.
//
// Every frame, in this order: the clock moves and the Start button pauses
// (status 1 only); hintCounter drops; endCounter counts (status 2); then a
// timed run whose clock stands at 0 is judged once the rider is neither in
// the air nor on a rail.
#include <climits>
#include <cstdio>
#include <cmath>

#include "game/GameControl.h"
#include "game/MedalLadder.h"
#include "game/Saturating.h"
#include "game/MissionControl.h"
#include "game/NamedComponents.h"
#include "game/ScreenFader.h"
#include "game/RiderActions.h"
#include "game/TextFormat.h"
#include "persistence/SettingsKeys.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "game/MissionStatus.h"

namespace powderline {

using pl::Runtime;
using pl::Time;

namespace {

// Takes a run from its start to its verdict and stores the result. StartMission clears the
// counters and sets status 1, the only state in which score, pickups and clock move. Update hands
// a timed-out run to JudgeEnd, which sets status 2 and, on a win, pays tokens, updates score,
// medal and unlocks, then saves. A watched video puts status back to 1, so the same run is judged
// a second time.
bool InRange(const std::vector<int>& list, int i) { return i >= 0 && static_cast<size_t>(i) < list.size(); }

}  // namespace

bool GameControl::IsFreeRide(const std::string& s) {
  for (const char* course : kFreeRideScenes)
    if (s == course) return true;
  return false;
}

void GameControl::LoadMission(int whichID) {
  activeMission = whichID;
  // An id outside missionNames loads no scene but still becomes activeMission, so code that
  // indexes by activeMission must check the range first.
  if (whichID >= 0 && static_cast<size_t>(whichID) < missionNames.size()) nextScene(missionNames[whichID]);
}

void GameControl::NextMission() { LoadMission(activeMission + 1); }

void GameControl::StartMission() {
  status = MissionStatus::idle;
  auto& store = Runtime::Current().settings();

  // Play time in whole seconds, a half to the even neighbour.
  float now = Time::realtimeSinceStartup();
  elapsedtime += static_cast<int>(std::nearbyint(static_cast<double>(now) - static_cast<double>(lastsavetime)));
  store.SetInt(SettingsKeys::elapsedtime, elapsedtime);
  lastsavetime = now;

  const std::string& scene = pl::Scenes().activeSceneName();
  if (scene == "title") {
    firstTime = false;
    Unpause();
    pl::AudioListener::setVolume(1);
    if (ScreenFader* fader = pl::FindObjectOfType<ScreenFader>()) fader->fadeIn();
    if (allGold || !checkGold())
      DailyAward();
    else
      AllGoldReward();
    showIntro();
  }

  bestScore = InRange(scores, activeMission) ? scores[activeMission] : 0;
  if (IsFreeRide(scene)) bestScore = store.GetInt(SettingsKeys::FreeRideScore(scene), 0);
  missionScore = 0;
  missionPickups = 0;
  wordTimeLeft = -1;
  boarder = NamedComponents::Find("Boarder");
  previewOutfit(activeOutfit);
  previewBoard(activeBoard);
  initGrabs();
  status = MissionStatus::riding;
  RefreshMenus();
}

std::string GameControl::TodayText() const {
  pl::LocalDate d = todaySource ? todaySource() : pl::Application::Today();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
  return buf;
}

namespace {

// "MM/dd/yyyy" as a number that orders days: yyyymmdd; -1 when unreadable.
long DayNumber(const std::string& text) {
  int m = 0, d = 0, y = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &m, &d, &y, &tail) != 3) return -1;
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return -1;
  return static_cast<long>(y) * 10000 + m * 100 + d;
}

}  // namespace

// True when `today` comes after `last`; an empty or unreadable last day
// counts as long ago.
bool GameControl::DayIsLater(const std::string& today, const std::string& last) {
  return DayNumber(today) > DayNumber(last);
}

void GameControl::DailyAward() {
  auto& store = Runtime::Current().settings();
  int launches = store.GetInt(SettingsKeys::launches, 0);
  store.SetInt(SettingsKeys::launches, launches + 1);
  std::string today = TodayText();
  // Not at the very first start: the award begins with the second. After
  // that, once per calendar day, and only on a day later than the last one
  // awarded: a clock set back or a trip across time zones pays nothing.
  if (launches < 1 || !DayIsLater(today, store.GetString(SettingsKeys::lastDayPlayed, ""))) return;
  PlaySound(pl::AudioClip::Load("FANFLUTE"));
  pl::Log::Write("Awarded tokens for today: " + today);
  store.SetString(SettingsKeys::lastDayPlayed, today);
  tokens = SaturatingAdd(tokens, 5000);
  SavePrefs();
  DoAction("DailyTokens");
}

void GameControl::AllGoldReward() {
  allGold = true;
  if (grabs.size() > 15) grabs[15] = 1;
  if (boards.size() > 12) updateBoard(12);
  if (outfits.size() > 12) updateOutfit(12);
  AddAchievements();
  DoAction("AllGold");
  pl::Log::Write("All GOLD!!!!!");
}

void GameControl::Update() {
  float dt = Time::deltaTime();
  if (status == MissionStatus::riding) {
    if (clock) {
      gameClock -= dt;
      if (gameClock < 0) gameClock = 0;
      if (showLetters && wordTimeLeft < 0 && targetPickups > 0 && missionPickups >= targetPickups)
        wordTimeLeft = gameClock;
    } else {
      gameClock += dt;
    }
    bool start = false;
    InputStartHeld(start);
    if (start) {
      status = MissionStatus::idle;
      DoAction("Pause");
    }
  }
  if (hintCounter > INT_MIN + 1000) hintCounter -= Time::ticks();
  if (status == MissionStatus::ended) endCounter += dt;

  if (clock && gameClock == 0 && status == MissionStatus::riding) {
    // A run that times out in the air or on a rail is judged on landing.
    std::string action = RiderAction();
    if (!RiderActions::Airborne(action) && action != RiderActions::kGrind) JudgeEnd();
  }
}

void GameControl::JudgeEnd() {
  endCounter = 0;
  status = MissionStatus::ended;
  endMessage.clear();
  MissionControl defaults;
  MissionControl* def = pl::FindObjectOfType<MissionControl>();
  if (!def) def = &defaults;

  std::string outcome = "Win";
  if (targetScore > 0 && missionScore < targetScore) {
    endMessage = TextFormat::Format(Translate("lose_score"), {std::to_string(targetScore), std::to_string(missionScore)});
    outcome = "Lose";
  } else if (targetPickups > 0 && missionPickups < targetPickups) {
    endMessage = TextFormat::CountSentence("lose_" + def->pickupName, targetPickups, {std::to_string(missionPickups)});
    if (endMessage.empty())
      endMessage = TextFormat::Format(Translate("lose_pickup"), {std::to_string(targetPickups),
                                                                 Translate(def->pickupName), std::to_string(missionPickups)});
    outcome = "Lose";
  }
  if (outcome == "Lose" && VideoIsReady()) {
    Time::setTimeScale(0);
    outcome = "ExtraTime";
  }
  if (outcome == "Win") {
    tokens = SaturatingAdd(tokens, missionScore);
    endMessage = TextFormat::Format(Translate("best_score"), {std::to_string(bestScore), std::to_string(missionScore)});

    // The run's medal, counted in what the mission asks for.
    const MedalLadder ladder = MedalLadder::Of(*def);
    const int runValue = ladder.RunValue(missionScore, missionPickups, wordTimeLeft);
    endMedal = ladder.MedalFor(runValue);
    endMedalTip.clear();
    if (endMedal == 2 || endMedal == 3)
      endMedalTip = TextFormat::Format(Translate(ladder.TipId()), {std::to_string(ladder.NextThreshold(runValue))});

    endHighest = false;
    if (InRange(scores, activeMission) && scores[activeMission] < missionScore) {
      scores[activeMission] = missionScore;
      endHighest = true;
    }
    // The medal never drops: a score mission's follows the best score, the
    // others keep the best medal ever won.
    if (InRange(scores, activeMission) && InRange(medals, activeMission)) {
      const int earned = ladder.unit == MedalLadder::Unit::Points ? ladder.MedalFor(scores[activeMission]) : endMedal;
      if (earned != 0) medals[activeMission] = MedalLadder::Better(medals[activeMission], earned);
    }

    endUnlocked = false;
    if (InRange(missions, activeMission + 1) && missions[activeMission + 1] == 0) {
      missions[activeMission + 1] = 1;
      endUnlocked = true;
    }
    SaveScore();
    Time::setTimeScale(1);
  }
  DoAction(outcome);
}

void GameControl::updateScore(int howMuch) {
  if (status != MissionStatus::riding) return;
  if (clock) {
    missionScore = SaturatingAdd(missionScore, howMuch);
  } else if (howMuch > missionScore) {
    // A free ride keeps its best single award; beating an earlier one rings.
    if (missionScore > 0) PlaySound(pl::AudioClip::Load("medal"));
    missionScore = howMuch;
  }
  if (bestScore < missionScore) bestScore = missionScore;
}

void GameControl::updatePickups(int howMuch) {
  if (status == MissionStatus::riding) missionPickups += howMuch;
}

void GameControl::ExtraTime() { VideoShow("extra_time"); }

void GameControl::onVideoSuccess() {
  AnalyticsAdEnded();
  gameClock = 30;
  status = MissionStatus::riding;
  StartMenuCountdown();
  PlayMusic(!musicOff);
}

void GameControl::onVideoFailed() {
  AnalyticsAdEnded();
  DoAction("ExtraTime");
  PlayMusic(!musicOff);
}

void GameControl::SaveScore() {
  ComputeTotals();
  const std::string& scene = pl::Scenes().activeSceneName();
  auto& store = Runtime::Current().settings();
  // Compares with the stored value, not bestScore, which updateScore has already lifted to at
  // least missionScore; against that, a record would never be written.
  if (IsFreeRide(scene) && missionScore > store.GetInt(SettingsKeys::FreeRideScore(scene), 0))
    store.SetInt(SettingsKeys::FreeRideScore(scene), missionScore);
  SavePrefs();
  if (!social) return;

  std::string suffix = "1";
  int value = totalScore;
  if (scene == "freeroam") suffix = "free_original";
  if (scene == "grind") suffix = "free_grind";
  if (scene == "graveyard") suffix = "free_graveyard";
  if (scene == "freesanta") suffix = "free_holidays";
  // A suffix still at 1 means no free ride scene matched, so the total over all missions is
  // reported instead of this run's score.
  if (suffix != "1") value = missionScore;
  lastLeaderboard = suffix;
  ReportLeaderboard(suffix, value);
  ReportLeaderboard("tokens", tokens);
}

}  // namespace powderline
