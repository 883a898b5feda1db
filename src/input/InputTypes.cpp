/*
 * Registers InputState with the component registry under that same name.
 */
#include "input/InputTypes.h"

#include "input/InputState.h"

namespace powderline {

void InputTypes::Register(pl::ComponentRegistry& r) { r.Register<InputState>("InputState"); }

}  // namespace powderline
