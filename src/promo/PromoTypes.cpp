/*
 * Enters the two promo component types in the registry under their class names.
 */
#include "promo/PromoTypes.h"

#include "promo/oAdButtonInterface.h"
#include "promo/oAds.h"

namespace Orvane {

void PromoTypes::Register(pl::ComponentRegistry& r) {
  r.Register<oAds>("oAds");
  r.Register<oAdButtonInterface>("oAdButtonInterface");
}

}  // namespace Orvane
