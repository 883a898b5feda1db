#pragma once
// The rider's action states, as the rider sets them and everyone else reads
// them (the controller, the camera, the HUD, the report).
#include <string_view>

namespace powderline::RiderActions {

inline constexpr std::string_view kStand = "stand";      // riding the snow
inline constexpr std::string_view kSquat = "squat";      // crouched, charging a jump
inline constexpr std::string_view kInAir = "inair";      // airborne, no grab held
inline constexpr std::string_view kGrab = "grab";        // airborne, holding a grab
inline constexpr std::string_view kLand = "land";        // the step of a clean landing and after
inline constexpr std::string_view kGrind = "grind";      // on a rail or edge
inline constexpr std::string_view kWipeout = "wipeout";  // fallen, sliding to a stop

// In the air, with or without a grab.
inline bool Airborne(std::string_view action) { return action == kInAir || action == kGrab; }

}  // namespace powderline::RiderActions
