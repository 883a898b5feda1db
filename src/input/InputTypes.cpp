/*
 * Makes the polled input component known under the name "oInput".
 */
#include "input/InputTypes.h"

#include "input/oInput.h"

namespace Orvane {

void InputTypes::Register(pl::ComponentRegistry& r) { r.Register<oInput>("oInput"); }

}  // namespace Orvane
