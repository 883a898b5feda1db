/*
 * Turns button messages into changes of the shared DisplaySettings and writes the resulting values
 * back to the labels. Each button handler goes through one helper in Awake, which applies the
 * change, plays the press sound and then calls UpdateUI. UpdateUI also records the window size it
 * has shown, which Update compares with the real one each frame.
 */
#include "ui/DisplayUI.h"

#include "game/TextFormat.h"
#include "platform/core/SceneData.h"
#include "platform/render/DisplaySettings.h"
#include "platform/ui/Text.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {
std::string OnOff(bool on) { return ScreenRefs::Translate(on ? "on" : "off"); }

// A label that is not set in the scene is skipped, so a page may leave some out.
void Show(pl::Ref<pl::Text>& label, const std::string& text) {
  if (pl::Text* t = label.get()) t->setText(text);
}
}  // namespace

void DisplayUI::Configure(pl::ComponentData& d) {
  d.ReadRef("fullscreenText", fullscreenText);
  d.ReadRef("vsyncText", vsyncText);
  d.ReadRef("frameRateText", frameRateText);
  d.ReadRef("renderScaleText", renderScaleText);
  d.ReadRef("windowText", windowText);
}

void DisplayUI::Awake() {
  // apply is a plain function pointer, so the lambdas given to it cannot capture anything; they
  // work only on the settings passed in. The handlers hold change by copy because they outlive
  // this call.
  auto change = [this](void (*apply)(pl::DisplaySettings&)) {
    if (pl::DisplaySettings* ds = pl::DisplaySettings::Get()) apply(*ds);
    if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->PlayPressSound();
    UpdateUI();
  };
  OnMessage("ToggleFullscreen", [change](const pl::Message&) {
    change([](pl::DisplaySettings& ds) { ds.SetFullscreen(!ds.fullscreen()); });
  });
  OnMessage("ToggleVsync", [change](const pl::Message&) { change([](pl::DisplaySettings& ds) { ds.SetVsync(!ds.vsync()); }); });
  OnMessage("NextFrameRateCap", [change](const pl::Message&) { change([](pl::DisplaySettings& ds) { ds.NextFrameRateCap(); }); });
  OnMessage("NextRenderScale", [change](const pl::Message&) { change([](pl::DisplaySettings& ds) { ds.NextRenderScale(); }); });
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void DisplayUI::OnEnable() { UpdateUI(); }

// The window size follows the player's resizing while the page is open.
void DisplayUI::Update() {
  const pl::DisplaySettings* ds = pl::DisplaySettings::Get();
  // UpdateUI stores the new size, so the texts are rebuilt once per change and not every frame.
  if (ds && (ds->windowWidth() != shownWidth_ || ds->windowHeight() != shownHeight_)) UpdateUI();
}

void DisplayUI::UpdateUI() {
  const pl::DisplaySettings* ds = pl::DisplaySettings::Get();
  if (!ds) return;
  Show(fullscreenText, ScreenRefs::Format("fullscreen_", OnOff(ds->fullscreen())));
  Show(vsyncText, ScreenRefs::Format("vsync_", OnOff(ds->vsync())));
  // A cap of 0 or less means no limit and shows a translated word; 60 shows "60".
  const int cap = ds->frameRateCap();
  Show(frameRateText, ScreenRefs::Format("frame_rate_cap_", cap > 0 ? std::to_string(cap) : ScreenRefs::Translate("frame_rate_none")));
  Show(renderScaleText, ScreenRefs::Format("render_scale_", std::to_string(ds->renderScale())));
  shownWidth_ = ds->windowWidth();
  shownHeight_ = ds->windowHeight();
  Show(windowText, TextFormat::Format(ScreenRefs::Translate("window_size_"),
                                      {std::to_string(shownWidth_), std::to_string(shownHeight_)}));
}

}  // namespace powderline
