/*
 * Schedules its object's removal in Start, kLifetime seconds ahead.
 */
#include "course/Explosion.h"

#include "platform/core/Runtime.h"

namespace Orvane {

void Explosion::Start() { pl::Destroy(&gameObject(), kLifetime); }

}  // namespace Orvane
