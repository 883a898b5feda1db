#pragma once
// What the game controller reads from the rider of a course: its action state
// (one of RiderActions: "stand", "squat", "inair", "grab", "land", "grind",
// "wipeout"). The rider
// component (registered as "Boarder") implements this; the controller judges
// a timed-out run only while the rider is neither airborne nor grinding.
#include <string>

namespace powderline {

class MissionRider {
 public:
  virtual ~MissionRider() = default;
  virtual const std::string& riderAction() const = 0;
};

}  // namespace powderline
