#include "promo/PromoTypes.h"

namespace Orvane {

void PromoTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
