/*
 * Creates the analytics object at most once while an instance exists, and keeps it across scene
 * loads.
 */
#include "services/PlayStats.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace powderline {

void PlayStats::Initialize() {
  if (Instance) return;
  pl::GameObject* obj = pl::CurrentWorld().CreateObject("PlayStats");
  Instance = obj->AddComponent<PlayStats>();
}

void PlayStats::Awake() {
  pl::DontDestroyOnLoad(&gameObject());
  debug = false;
  // Covers a component created without Initialize; an existing instance is kept.
  if (!Instance) Instance = this;
}

void PlayStats::ResetForTests() {
  Instance.reset();
  debug = true;
}

}  // namespace powderline
