/*
 * Drives two independent bars: the title bar is filled once in Start from the collected notices
 * and timed out in Update, while the save bar follows the settings' current save problem every
 * frame.
 */
#include "ui/StorageNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/PlayerNotices.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Text.h"

namespace powderline {

void StorageNotice::Configure(pl::ComponentData& d) {
  d.ReadRef("saveBar", saveBar);
  d.ReadRef("saveText", saveText);
  d.ReadRef("titleBar", titleBar);
  d.ReadRef("titleText", titleText);
  d.Read("titleSeconds", titleSeconds, {0, 600});
}

std::string StorageNotice::SaveText(const std::string& problem) {
  return problem.empty() ? "" : "Progress cannot be saved: " + problem;
}

void StorageNotice::Start() {
  std::string text;
  // Notices are joined with line breaks and none at the end: "A" and "B" become two lines.
  if (auto* notices = pl::Runtime::Current().Get<pl::PlayerNotices>())
    for (const std::string& n : notices->notices()) text += (text.empty() ? "" : "\n") + n;
  if (titleText) titleText->setText(text);
  if (!text.empty()) titleUntil_ = pl::Runtime::Current().clock().realtimeSinceStartup() + titleSeconds;
  if (titleBar) titleBar->SetActive(!text.empty());
  // Hidden to match shown_, which starts empty; Update touches this bar only when the text differs
  // from shown_.
  if (saveBar) saveBar->SetActive(false);
}

void StorageNotice::Update() {
  std::string text = SaveText(pl::Runtime::Current().settings().saveProblem());
  if (text != shown_) {
    shown_ = text;
    if (saveText) saveText->setText(text);
    if (saveBar) saveBar->SetActive(!text.empty());
  }
  // The deadline is set only when there was text, and the bar is active only then. Shown at 2 s
  // with titleSeconds 10, it goes at 12 s.
  if (titleBar && titleBar->activeSelf() && pl::Runtime::Current().clock().realtimeSinceStartup() >= titleUntil_)
    titleBar->SetActive(false);
}

}  // namespace powderline
