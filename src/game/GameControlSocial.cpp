// Leaderboards and achievements, reported to the device's game service. With
// `social` off every operation here except ShowRating does nothing; results
// are only logged and never retried.
#include <algorithm>
#include <cmath>

#include "game/GameControl.h"
#include "persistence/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/GameService.h"

namespace Orvane {

namespace {

struct Achievement {
  const char* key;
  enum Measure { Stars, Time, Tokens, Items } measure;
  double full;
};

constexpr Achievement kAchievements[] = {
    {"3star10", Achievement::Stars, 30},      {"3star20", Achievement::Stars, 60},
    {"3star30", Achievement::Stars, 90},      {"time1", Achievement::Time, 3600},
    {"time2", Achievement::Time, 18000},      {"time3", Achievement::Time, 36000},
    {"tokenssaved", Achievement::Tokens, 1000000}, {"unlock10", Achievement::Items, 10},
    {"unlock20", Achievement::Items, 20},     {"unlock30", Achievement::Items, 30},
};

int CountOwned(const std::vector<int>& list, size_t from) {
  int n = 0;
  for (size_t i = from; i < list.size(); ++i)
    if (list[i] >= 1) ++n;
  return n;
}

}  // namespace

// The first board, the first outfit and the four starting grabs do not count.
int GameControl::UnlockedItems() const { return CountOwned(boards, 1) + CountOwned(outfits, 1) + CountOwned(grabs, 4); }

int GameControl::AchievementProgress(const std::string& key) const {
  for (const Achievement& a : kAchievements) {
    if (key != a.key) continue;
    double measure = a.measure == Achievement::Stars    ? totalStars
                     : a.measure == Achievement::Time   ? elapsedtime
                     : a.measure == Achievement::Tokens ? tokens
                                                        : UnlockedItems();
    return static_cast<int>(std::trunc(std::clamp(measure / a.full * 100.0, 0.0, 100.0)));
  }
  return 0;
}

void GameControl::InitSocial() {
  if (!social) return;
  loginState = "none";
  if (platform == "ios") {
    if (pl::GameService* service = pl::GameService::Current()) {
      pl::Ref<GameControl> self(this);
      service->Authenticate([self](bool ok) {
        if (GameControl* gc = self.get()) gc->ProcessAuthentication(ok);
      });
    }
  }
  if (platform == "google") loginState = "disabled";
}

void GameControl::ProcessAuthentication(bool success) {
  if (social && success) loginState = "in";
}

void GameControl::ProcessScore(bool result) {
  if (social) pl::Log::Write(std::string("GameCenter result: ") + (result ? "True" : "False"));
}

void GameControl::ReportLeaderboard(const std::string& suffix, int value) {
  pl::GameService* service = pl::GameService::Current();
  if (!service) return;
  pl::Ref<GameControl> self(this);
  service->ReportScore(value, gamecenterID + suffix, [self](bool ok) {
    if (GameControl* gc = self.get()) gc->ProcessScore(ok);
  });
}

void GameControl::ShowScoreboard() {
  if (!social) return;
  if (loginState == "none") {
    InitSocial();  // this press only retries the sign-in
    return;
  }
  if (loginState == "in" && platform == "ios")
    if (pl::GameService* service = pl::GameService::Current()) service->ShowLeaderboardUI();
}

void GameControl::AddAchievements() {
  if (!social) return;
  if (platform == "amazon") gamecenterID.clear();  // for the rest of the run, boards too
  pl::GameService* service = pl::GameService::Current();
  pl::Ref<GameControl> self(this);
  for (size_t i = 0; i < std::size(kAchievements); ++i) {
    const Achievement& a = kAchievements[i];
    int progress = AchievementProgress(a.key);
    if (platform == "ios" || platform == "amazon") {
      if (service)
        service->ReportProgress(gamecenterID + a.key, progress, [self](bool ok) {
          if (GameControl* gc = self.get()) gc->ProcessScore(ok);
        });
    } else if (platform == "google") {
      if (progress == 100) UnlockAchievementGoogle(i < googleAchievementIDs.size() ? googleAchievementIDs[i] : "");
    }
  }
}

void GameControl::UnlockAwards(int /*awardID*/) { AddAchievements(); }

void GameControl::UnlockAchievementGoogle(const std::string& /*whichID*/) {}

void GameControl::ShowRating() {
  auto& store = pl::Runtime::Current().settings();
  std::string key = SettingsKeys::Review(version);
  if (store.GetInt(key, 0) == 0) store.SetInt(key, 1);
}

}  // namespace Orvane
