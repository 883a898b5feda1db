#include "ui/MedalLadder.h"

#include "game/MissionControl.h"
#include "game/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {
const char* const kMedalIds[] = {"", "medal_gold", "medal_silver", "medal_bronze"};
}

MedalLadder MedalLadder::Current() {
  MedalLadder l;
  if (MissionControl* def = pl::FindObjectOfType<MissionControl>()) {
    l.gold = def->goldScore;
    l.silver = def->silverScore;
    l.bronze = def->bronzeScore;
  }
  return l;
}

int MedalLadder::MedalFor(int result) const {
  if (result >= gold) return 1;
  if (result >= silver) return 2;
  if (result >= bronze) return 3;
  return 0;
}

int MedalLadder::NextThreshold(int result, int* medal) const {
  const int now = MedalFor(result);
  const int next = now == 0 ? 3 : now - 1;
  if (medal) *medal = next;
  return next == 3 ? bronze : next == 2 ? silver : next == 1 ? gold : 0;
}

std::string MedalLadder::Describe() const {
  auto T = [](const char* id) { return ScreenRefs::Translate(id); };
  return TextFormat::ToUpper(T("medal_gold") + " " + std::to_string(gold) + "  ·  " + T("medal_silver") + " " +
                             std::to_string(silver) + "  ·  " + T("medal_bronze") + " " + std::to_string(bronze) +
                             " " + ScreenRefs::Translate(unit));
}

std::string MedalLadder::ShortOf(int result) const {
  int medal = 0;
  const int threshold = NextThreshold(result, &medal);
  if (medal == 0) return "";
  return TextFormat::Format(ScreenRefs::Translate("medal_short"),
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
  t->setText(l.gold > 0 ? l.Describe() : std::string());
}

}  // namespace powderline
