/*
 * Registers no types; it gives this folder the same entry point as others.
 */
#include "localisation/LocalisationTypes.h"

namespace Orvane {

void LocalisationTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
