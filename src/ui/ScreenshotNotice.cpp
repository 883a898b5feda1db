/*
 * Polls the display's screenshot counter every frame and turns a change into a timed notice, with
 * shown_ holding the last count handled and until_ the time to hide it.
 */
#include "ui/ScreenshotNotice.h"

#include <filesystem>

#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/render/DisplaySettings.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void ScreenshotNotice::Configure(pl::ComponentData& d) {
  d.ReadRef("label", label);
  d.ReadRef("panel", panel);
  d.Read("seconds", seconds);
}

void ScreenshotNotice::Update() {
  pl::Text* text = label.get();
  const pl::DisplaySettings* ds = pl::DisplaySettings::Get();
  if (!text || !ds) return;
  const float now = pl::Time::realtimeSinceStartup();
  // Comparing counts means two screenshots between updates give one notice, naming the later file.
  // A new one during a notice restarts the time: taken at 10 s with seconds = 3, it hides from 13
  // s on.
  if (ds->screenshotCount() != shown_) {
    shown_ = ds->screenshotCount();
    text->setText(ScreenRefs::Format("screenshot_saved_", std::filesystem::path(ds->lastScreenshot()).filename().string()));
    (panel.get() ? *panel.get() : text->gameObject()).SetActive(true);
    until_ = now + seconds;
  } else if (until_ >= 0 && now >= until_) {
    (panel.get() ? *panel.get() : text->gameObject()).SetActive(false);
    // -1 marks that no notice is up, so the hiding branch runs once per notice.
    until_ = -1;
  }
}

}  // namespace powderline
