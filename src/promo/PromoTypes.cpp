/*
 * Registers the promo button and promo video components, each under its class name.
 */
#include "promo/PromoTypes.h"

#include "promo/PromoButton.h"
#include "promo/PromoVideos.h"

namespace powderline {

void PromoTypes::Register(pl::ComponentRegistry& r) {
  r.Register<PromoVideos>("PromoVideos");
  r.Register<PromoButton>("PromoButton");
}

}  // namespace powderline
