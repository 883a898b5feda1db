/*
 * Makes both cameras known to the component registry, each under its class name.
 */
#include "cameras/CameraTypes.h"

#include "cameras/MenuCamera.h"
#include "cameras/iPhoneCamera.h"

namespace Orvane {

void CameraTypes::Register(pl::ComponentRegistry& r) {
  r.Register<iPhoneCamera>("iPhoneCamera");
  r.Register<MenuCamera>("MenuCamera");
}

}  // namespace Orvane
