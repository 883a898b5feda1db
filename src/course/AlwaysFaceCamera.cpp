/*
 * Each frame passes its transform and origEulerAngles to the shared FaceCamera::TurnHeading.
 */
#include "course/AlwaysFaceCamera.h"

#include "course/FaceCamera.h"

namespace Orvane {

void AlwaysFaceCamera::Update() { FaceCamera::TurnHeading(transform(), origEulerAngles); }

}  // namespace Orvane
