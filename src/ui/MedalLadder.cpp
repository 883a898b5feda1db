/*
 * Builds the medal texts from a MedalLadder: a line with its three thresholds, and the distance
 * from a result to the next medal. MedalScores puts the first text on its own label, reading the
 * current ladder anew at each refresh.
 */
#include "ui/MedalLadder.h"

#include "game/MissionControl.h"
#include "game/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {
// Indexed by the medal number NextThreshold writes: 1 gold, 2 silver, 3 bronze. Entry 0 is never
// looked up, as MedalShortOf returns first.
const char* const kMedalIds[] = {"", "medal_gold", "medal_silver", "medal_bronze"};
}

std::string DescribeMedals(const MedalLadder& l) {
  auto T = [](const char* id) { return ScreenRefs::Translate(id); };
  return TextFormat::ToUpper(T("medal_gold") + " " + std::to_string(l.gold) + "  ·  " + T("medal_silver") + " " +
                             std::to_string(l.silver) + "  ·  " + T("medal_bronze") + " " + std::to_string(l.bronze) +
                             " " + ScreenRefs::Translate(l.UnitId()));
}

std::string MedalShortOf(const MedalLadder& l, int result) {
  int medal = 0;
  // With bronze at 2000 and a result of 800, the text says 1200 are missing. A medal left at 0
  // means no further medal, hence no text.
  const int threshold = l.NextThreshold(result, &medal);
  if (medal == 0) return "";
  const char* id = l.unit == MedalLadder::Unit::Pickups       ? "medal_short_pickups"
                   : l.unit == MedalLadder::Unit::SecondsLeft ? "medal_short_time"
                                                              : "medal_short";
  return TextFormat::Format(ScreenRefs::Translate(id),
                            {std::to_string(threshold - result), ScreenRefs::Translate(kMedalIds[medal])});
}

void MedalScores::Awake() {
  OnMessage("UpdateUI", [this](const pl::Message&) { Refresh(); });
}

void MedalScores::OnEnable() { Refresh(); }

void MedalScores::Refresh() {
  pl::Text* t = GetComponent<pl::Text>();
  if (!t) return;
  MedalLadder l = MedalLadder::Current();
  // A ladder without a gold threshold blanks the label rather than showing zeros.
  t->setText(l.gold > 0 ? DescribeMedals(l) : std::string());
}

}  // namespace powderline
