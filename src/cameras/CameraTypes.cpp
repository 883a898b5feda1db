/*
 * Ties each camera component type to a string name in the caller's registry.
 */
#include "cameras/CameraTypes.h"

#include "cameras/MenuCamera.h"
#include "cameras/ChaseCamera.h"

namespace powderline {

void CameraTypes::Register(pl::ComponentRegistry& r) {
  r.Register<ChaseCamera>("ChaseCamera");
  r.Register<MenuCamera>("MenuCamera");
}

}  // namespace powderline
