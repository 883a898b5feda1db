/*
 * Passes one component registry through the registration function of each game folder, so that
 * scenes loaded afterwards can name the game's components.
 */
#include "app/GameModule.h"

#include "cameras/CameraTypes.h"
#include "course/CourseTypes.h"
#include "game/GameTypes.h"
#include "input/InputTypes.h"
#include "localisation/LocalisationTypes.h"
#include "persistence/PersistenceTypes.h"
#include "promo/PromoTypes.h"
#include "replay/ReplayTypes.h"
#include "rider/RiderTypes.h"
#include "services/ServiceTypes.h"
#include "ui/ScreenTypes.h"

namespace powderline {

// Call before loading a scene that uses these types. A new folder needs its include and its call
// here.
void GameModule::Register(pl::ComponentRegistry& r) {
  GameTypes::Register(r);
  PersistenceTypes::Register(r);
  LocalisationTypes::Register(r);
  InputTypes::Register(r);
  RiderTypes::Register(r);
  CourseTypes::Register(r);
  CameraTypes::Register(r);
  ScreenTypes::Register(r);
  PromoTypes::Register(r);
  ServiceTypes::Register(r);
  ReplayTypes::Register(r);
}

}  // namespace powderline
