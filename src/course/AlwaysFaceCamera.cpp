/*
 * Each frame, hands its transform and own origEulerAngles to FaceCamera's shared turn.
 */
#include "course/AlwaysFaceCamera.h"

#include "course/FaceCamera.h"

namespace powderline {

void AlwaysFaceCamera::Update() { FaceCamera::TurnHeading(transform(), origEulerAngles); }

}  // namespace powderline
