// The "game" object of the --report file: the controller's progress and the
// state of the mission in play.
#include "game/GameControl.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"

namespace powderline {

void GameControl::AddReport() {
  pl::Runtime::Current().AddReportProvider("game", this, [this](pl::ReportObject& r) {
    r.Set("status", status);
    r.Set("tokens", tokens);
    r.Set("missionScore", missionScore);
    r.Set("missionPickups", missionPickups);
    r.Set("gameClock", gameClock);
    r.Set("wordTimeLeft", wordTimeLeft);
    r.Set("activeMission", activeMission);
    r.Set("totalScore", totalScore);
    r.Set("totalStars", totalStars);
    r.Set("bestScore", bestScore);
    r.Set("endMedal", endMedal);
    r.Set("endMessage", endMessage);
    r.Set("missions", missions);
    r.Set("medals", medals);
    r.Set("scores", scores);
    r.Set("boards", boards);
    r.Set("outfits", outfits);
    r.Set("grabs", grabs);
    r.Set("activeGrabs", activeGrabs);
    r.Set("language", CurrentLanguage());
  });
}

}  // namespace powderline
