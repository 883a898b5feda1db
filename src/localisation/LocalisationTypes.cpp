/*
 * The registration hook does nothing and adds no type to the registry.
 */
#include "localisation/LocalisationTypes.h"

namespace powderline {

void LocalisationTypes::Register(pl::ComponentRegistry&) {}

}  // namespace powderline
