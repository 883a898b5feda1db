/*
 * Creates the oInfinity object on demand and keeps it alive across scene loads.
 */
#include "services/oInfinity.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

void oInfinity::Initialize() {
  if (Instance) return;
  pl::GameObject* obj = pl::CurrentWorld().CreateObject("oInfinity");
  Instance = obj->AddComponent<oInfinity>();
}

void oInfinity::Awake() {
  pl::DontDestroyOnLoad(&gameObject());
  debug = false;
  // Covers a component created without Initialize; an instance already recorded is kept.
  if (!Instance) Instance = this;
}

void oInfinity::ResetForTests() {
  Instance.reset();
  debug = true;
}
