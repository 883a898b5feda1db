#include "course/CourseTypes.h"

namespace Orvane {

void CourseTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
