/*
 * Awake destroys the whole game object, not just this component.
 */
#include "rider/BlobShadowFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace powderline {

void BlobShadowFollow::Awake() { pl::Destroy(&gameObject()); }

}  // namespace powderline
