/*
 * Schedules its object's destruction once, in Start, so no per-frame countdown is needed.
 */
#include "course/Explosion.h"

#include "platform/core/Runtime.h"

namespace powderline {

void Explosion::Start() { pl::Destroy(&gameObject(), kLifetime); }

}  // namespace powderline
