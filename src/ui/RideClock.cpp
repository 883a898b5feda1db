/*
 * Writes the mission clock to the label each frame, skipping the write while the tenths are
 * unchanged.
 */
#include "ui/RideClock.h"

#include <cmath>

#include "game/GameControl.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

std::string RideClock::formatTime(float whichTime) {
  // Tenths as a whole number, so the cut is exact for the float the clock holds.
  const long long tenths = static_cast<long long>(std::floor(static_cast<double>(whichTime) * 10.0));
  // Whole-number division drops the sign between -0.9 and -0.1: -0.55 gives -6 tenths and -6 / 10
  // is 0, so "-0" is written and the result is "-0.6".
  std::string text = tenths < 0 && tenths > -10 ? "-0" : std::to_string(tenths / 10);
  text += '.';
  text += static_cast<char>('0' + std::llabs(tenths % 10));
  return text;
}

void RideClock::Start() {
  gameControl = ScreenRefs::FindGameControl();
  uiText = GetComponent<pl::Text>();
}

void RideClock::Update() {
  GameControl* gc = gameControl.get();
  pl::Text* label = uiText.get();
  if (!gc || !label) return;
  if (gc->gameClock <= 0) {
    label->setText("");
    return;
  }
  std::string text = formatTime(gc->gameClock);
  if (text == myLastTime) return;
  label->setText(text);
  myLastTime = std::move(text);
}

}  // namespace powderline
