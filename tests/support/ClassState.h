#pragma once
// The game's class-wide state (static members that outlive a runtime: the
// input state, the chosen language, hint pages, promo clips and their
// notifications, the leaderboard wrapper, play statistics), put back to its
// start-up values. TestMain does it before and after every test, so no
// fixture needs to; a test that starts a second "process" calls it itself.
#include "input/InputState.h"
#include "localisation/Translator.h"
#include "promo/PromoVideos.h"
#include "services/Leaderboards.h"
#include "services/PlayStats.h"
#include "ui/HintPages.h"

namespace pltest {

inline void ResetClassState() {
  powderline::InputState::ResetState();
  powderline::Translator::ResetForTests();
  powderline::HintPages::Clear();
  powderline::PromoVideos::ResetForTests();
  powderline::Leaderboards::ResetForTests();
  powderline::PlayStats::ResetForTests();
}

}  // namespace pltest
