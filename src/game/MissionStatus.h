#pragma once
// The state of the mission the controller runs (GameControl::status; the
// --report file shows the number):
//
//   idle    0   no mission running: menus, loading, the countdown
//   riding  1   the rider is on the course and the clock and score run
//   ended   2   the end was judged; the end screen follows
namespace powderline::MissionStatus {

inline constexpr int idle = 0;
inline constexpr int riding = 1;
inline constexpr int ended = 2;

}  // namespace powderline::MissionStatus
