#pragma once
// The analytics hooks: one persistent object named "PlayStats", made on
// demand by Initialize. Every hook is empty; the game calls them at the
// moments of play their names give.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class PlayStats : public pl::Component {
 public:
  static inline pl::Ref<PlayStats> Instance;
  // Cleared by the instance when it is made.
  static inline bool debug = true;

  // Makes the "PlayStats" object unless an instance exists.
  static void Initialize();
  static void LevelStarted() {}
  static void LevelComplete() {}
  static void LevelFailed() {}
  static void AdStarted() {}
  static void AdEnded() {}

  void Awake() override;

  // Back to the start-up values (tests).
  static void ResetForTests();
};

}  // namespace powderline
