/*
 * Looks up stringID and writes the result and the language's font to the first label found on its
 * object or below. Awake, OnEnable and the "UpdateUI" message all lead to the same UpdateUI.
 */
#include "ui/TranslateUI.h"

#include "game/TextFormat.h"
#include "localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Text.h"

namespace powderline {

void TranslateUI::Configure(pl::ComponentData& d) {
  d.Read("stringID", stringID);
  d.Read("retainFont", retainFont);
  d.Read("toUpper", toUpper);
}

void TranslateUI::Awake() {
  myLabel = gameObject().GetComponentInChildren<pl::Text>(true);
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
  UpdateUI();
}

void TranslateUI::OnEnable() { UpdateUI(); }

void TranslateUI::UpdateUI() {
  pl::Text* label = myLabel.get();
  // Leaving here keeps both the text and the font as they were.
  if (!label || stringID.empty()) return;
  std::string text = TextFormat::Translate(stringID);
  // Capitals are made from the translation, never from the id, which must reach the lookup
  // unchanged.
  label->setText(toUpper ? TextFormat::ToUpper(text) : text);
  // Before the lookup has a font (no font asset installed) the label keeps its own.
  if (!retainFont && Translator::activeFont) label->setFont(Translator::activeFont);
}

}  // namespace powderline
