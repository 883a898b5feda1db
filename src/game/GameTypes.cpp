#include "game/GameTypes.h"

namespace Orvane {

void GameTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
