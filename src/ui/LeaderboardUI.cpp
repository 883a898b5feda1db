/*
 * Fills one text column per leaderboard with a coloured title and numbered score rows, on enable
 * and on each "UpdateUI" message.
 */
#include "ui/LeaderboardUI.h"

#include "game/TextFormat.h"
#include "platform/core/SceneData.h"
#include "platform/services/GameService.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void LeaderboardUI::Configure(pl::ComponentData& d) {
  d.Read("boards", boards);
  d.Read("titles", titles);
  d.Read("prefix", prefix);
  d.Read("rows", rows);
  d.ReadRefs("columns", columns);
}

void LeaderboardUI::Awake() {
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void LeaderboardUI::OnEnable() { UpdateUI(); }

void LeaderboardUI::UpdateUI() {
  pl::GameService* service = pl::GameService::Current();
  // Boards and columns pair by index, and the shorter list ends the loop.
  for (size_t i = 0; i < boards.size() && i < columns.size(); ++i) {
    pl::Text* label = columns[i].get();
    if (!label) continue;
    // A board without a title uses its own name, without the prefix. The tags stay outside the
    // capitals step.
    std::string text = "<color=#FFE38A>" + TextFormat::ToUpper(ScreenRefs::Translate(i < titles.size() ? titles[i] : boards[i])) +
                       "</color>\n";
    std::vector<pl::LeaderboardScore> top;
    // Without a service the list stays empty, so the column shows the same text as a board without
    // scores.
    if (service) top = service->TopScores(prefix + boards[i], rows);
    if (top.empty()) text += ScreenRefs::Translate("leaderboard_empty");
    for (size_t r = 0; r < top.size(); ++r)
      text += std::to_string(r + 1) + ".  " + top[r].player + "   " + std::to_string(top[r].value) + "\n";
    label->setText(text);
  }
}

}  // namespace powderline
