#pragma once
// The course scenes, and starting a course ride the way the game does: the start-up scene, the
// course, the briefing's start and the countdown.
#include <string>

#include "game/GameControl.h"
#include "game/MissionControl.h"
#include "game/NamedComponents.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "support/TestRuntime.h"

namespace coursetest {

// Every course scene of the game.
inline constexpr const char* kCourses[] = {
    "mission01", "mission02", "mission03", "mission04", "mission05", "mission06", "mission07", "mission08",
    "mission09", "mission10", "mission11", "mission12", "mission13", "mission14", "mission15", "mission16",
    "mission17", "mission18", "mission19", "mission20", "mission21", "mission22", "mission23", "mission24",
    "mission25", "mission26", "mission27", "mission28", "mission29", "mission30", "freeroam",  "freesanta",
    "graveyard", "grind"};

// Goes through the start-up scene into the course, as the game does, and
// past the briefing and countdown: on return the clock runs.
inline bool StartRide(pltest::TestRuntime& rt, const std::string& name) {
  rt.runtime.SetLaunchScene(name);
  if (!rt.runtime.scenes().LoadSceneNow("startup")) return false;
  // Ten seconds of real time at most for each wait, at any frame rate.
  auto waited = [start = pl::Time::realtimeSinceStartup()] { return pl::Time::realtimeSinceStartup() - start > 10.0f; };
  while (!waited() && rt.runtime.scenes().activeSceneName() != name) rt.Frames(1);
  if (rt.runtime.scenes().activeSceneName() != name) return false;
  rt.Frames(2);
  pl::Component* menu = powderline::NamedComponents::Find("MenuControl");
  if (!menu || !pl::FindObjectOfType<powderline::GameControl>() || !pl::FindObjectOfType<powderline::MissionControl>()) return false;
  menu->HandleMessage("DoAction", pl::Message("Countdown"));
  auto counted = [start = pl::Time::realtimeSinceStartup()] { return pl::Time::realtimeSinceStartup() - start > 10.0f; };
  while (!counted() && pl::Time::timeScale() == 0) rt.Frames(1);
  return pl::Time::timeScale() == 1;
}

}  // namespace coursetest
