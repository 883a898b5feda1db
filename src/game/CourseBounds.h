#pragma once
// What the rider needs to know of the course it rides: how far either side
// of the centre line (x = 0) the rideable snow reaches before the banks top
// out. The course builder implements this; the rider finds it by its
// registered type name ("CourseGenerator").
namespace powderline {

class CourseBounds {
 public:
  virtual ~CourseBounds() = default;
  // World units from the centre line to the top of either bank.
  virtual float rideableHalfWidth() const = 0;
};

}  // namespace powderline
