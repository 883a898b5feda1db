// Leaderboards and achievements, reported to the game service (on the desktop
// the local one, which keeps them in its own database and shows them on the
// Leaderboards screen). With `social` off every operation here except
// ShowRating does nothing; results are only logged and never retried.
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

// Finds the table row by a linear search on `key` and rates it against the controller's current
// totals; a key not in the table gives 0.
int GameControl::AchievementProgress(const std::string& key) const {
  // The values are positional, so their order must match the fields of `Measures`.
  Achievements::Measures m{totalStars, elapsedtime, tokens, UnlockedItems()};
  for (const auto& a : Achievements::kTable)
    if (key == a.key) return Achievements::Progress(a, m);
  return 0;
}

void GameControl::InitSocial() {
  if (!social) return;
  loginState = "none";
  if (pl::GameService* service = pl::GameService::Current()) {
    pl::Ref<GameControl> self(this);
    service->Authenticate([self](bool ok) {
      if (GameControl* gc = self.get()) gc->ProcessAuthentication(ok);
    });
  }
}

// A failed sign-in changes nothing: `loginState` stays "none", which is what lets the next
// ShowScoreboard press try again.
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
  service->ReportScore(value, serviceIdPrefix + suffix, [self](bool ok) {
    if (GameControl* gc = self.get()) gc->ProcessScore(ok);
  });
}

void GameControl::ShowScoreboard() {
  if (!social) return;
  if (loginState == "none") {
    InitSocial();  // this press only retries the sign-in
    return;
  }
  if (loginState == "in")
    if (pl::GameService* service = pl::GameService::Current()) service->ShowLeaderboardUI();
}

void GameControl::AddAchievements() {
  if (!social) return;
  pl::GameService* service = pl::GameService::Current();
  if (!service) return;
  pl::Ref<GameControl> self(this);
  for (const auto& a : Achievements::kTable)
    service->ReportProgress(serviceIdPrefix + a.key, AchievementProgress(a.key), [self](bool ok) {
      if (GameControl* gc = self.get()) gc->ProcessScore(ok);
    });
}

void GameControl::UnlockAwards(int /*awardID*/) { AddAchievements(); }

// Writes 1 only where the stored value is 0 or absent, so another value already kept under this
// version's key survives.
void GameControl::ShowRating() {
  auto& store = pl::Runtime::Current().settings();
  std::string key = SettingsKeys::Review(version);
  if (store.GetInt(key, 0) == 0) store.SetInt(key, 1);
}

}  // namespace powderline
