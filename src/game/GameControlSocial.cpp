// Leaderboards and achievements, reported to the device's game service. With
// `social` off every operation here except ShowRating does nothing; results
// are only logged and never retried.
#include "game/GameControl.h"
#include "persistence/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/GameService.h"
#include "services/Achievements.h"

namespace powderline {

// The first board, the first outfit and the four starting grabs do not count.
int GameControl::UnlockedItems() const {
  return static_cast<int>(Achievements::UnlockedItems(boards, outfits, grabs));
}

int GameControl::AchievementProgress(const std::string& key) const {
  Achievements::Measures m{totalStars, elapsedtime, tokens, UnlockedItems()};
  for (const auto& a : Achievements::kTable)
    if (key == a.key) return Achievements::Progress(a, m);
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
  if (social) pl::Log::Write(std::string("Game service result: ") + (result ? "True" : "False"));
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
  for (size_t i = 0; i < Achievements::kTable.size(); ++i) {
    const auto& a = Achievements::kTable[i];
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

}  // namespace powderline
