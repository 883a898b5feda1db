#include "input/InputTypes.h"

namespace Orvane {

void InputTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
