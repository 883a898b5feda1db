/*
 * Registers the course's component classes with the registry it is handed, each under a text name
 * equal to its class name.
 */
#include "course/CourseTypes.h"

#include "course/AlwaysFaceCamera.h"
#include "course/AnimatedTexture.h"
#include "course/ChangeTexture.h"
#include "course/CourseGenerator.h"
#include "course/Explosion.h"
#include "course/FlareTrackCamera.h"
#include "course/HintCrate.h"
#include "course/Pickup.h"
#include "course/RotateToGround.h"

namespace powderline {

void CourseTypes::Register(pl::ComponentRegistry& r) {
  // The compiler does not check these strings against the classes, so renaming a class leaves its
  // registered name unchanged until the string is edited too.
  r.Register<Pickup>("Pickup");
  r.Register<HintCrate>("HintCrate");
  r.Register<Explosion>("Explosion");
  r.Register<RotateToGround>("RotateToGround");
  r.Register<AnimatedTexture>("AnimatedTexture");
  r.Register<AlwaysFaceCamera>("AlwaysFaceCamera");
  r.Register<FlareTrackCamera>("FlareTrackCamera");
  r.Register<ChangeTexture>("ChangeTexture");
  r.Register<CourseGenerator>("CourseGenerator");
}

}  // namespace powderline
