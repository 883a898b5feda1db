// The menu rider's intro clips, one per outfit: short gestures standing on
// the board, facing the camera (the body's front).
#include <functional>
#include <map>

#include "Clip.h"

namespace genrider {

namespace {

// Measured from the pelvis with the left side at negative x, so a left hand at positive x is
// crossed over the body.
HandGoal Free(float x, float y, float z) { return {HandGoal::Free, {x, y, z}}; }

// The stance every gesture leaves from and returns to; it sets only the back and head, and the
// arms keep the defaults of Pose.
Pose Base() {
  Pose p;
  p.head = {0, -10, 0};
  p.spine = {3, 0, 0};
  p.chest = {2, 0, 0};
  return p;
}

using Keys = std::vector<Key>;
// A gesture: poses at 0.6 s intervals, back to the base pose at the end.
Keys Gesture(const std::vector<std::function<void(Pose&)>>& steps, float every = 0.6f) {
  // The key at time 0 is the plain base pose, so n steps make n + 2 keys and last (n + 1) * every
  // seconds. Four steps at 0.35 s give 1.75 s.
  Keys keys{{0, Base()}};
  float t = 0;
  for (auto& step : steps) {
    // Each step gets a fresh base pose, so += in a step is an offset from the base and does not
    // build up from one step to the next.
    Pose p = Base();
    step(p);
    t += every;
    keys.push_back({t, p});
  }
  keys.push_back({t + every, Base()});
  return keys;
}

// The map holds functions, not finished keys, so a gesture is built only when its name is asked
// for. The map itself is made on the first call and then shared.
const std::map<std::string, std::function<Keys()>>& Intros() {
  using P = Pose&;
  static const std::map<std::string, std::function<Keys()>> intros = {
      {"intro_wave", [] {
         // The hand swings between x = 0.32 and 0.55 at nearly the same height; alternating the
         // two poses makes the wave.
         auto up = [](P p) { p.right = Free(0.32f, 0.85f, 0.2f); };
         auto out = [](P p) { p.right = Free(0.55f, 0.8f, 0.15f); };
         return Gesture({up, out, up, out}, 0.35f);
       }},
      {"intro_stretch", [] { return Gesture({[](P p) { p.left = Free(-0.15f, 1.05f, 0.05f); p.right = Free(0.15f, 1.05f, 0.05f); p.spine = {-12, 0, 0}; }}, 1.0f); }},
      {"intro_look_around", [] { return Gesture({[](P p) { p.head = {0, -70, 0}; }, [](P p) { p.head = {0, 60, 0}; }}, 0.8f); }},
      {"intro_shade_eyes", [] { return Gesture({[](P p) { p.right = Free(0.02f, 0.72f, 0.22f); p.head = {-12, -30, 0}; }, [](P p) { p.right = Free(0.02f, 0.72f, 0.22f); p.head = {-12, 30, 0}; }}, 0.9f); }},
      {"intro_shiver", [] {
         // The arms are crossed, left hand at +0.16 and right at -0.16. Both poses keep the same
         // hand goals and differ only in the chest roll of 4 or -4 degrees, so the shaking comes
         // from the trunk.
         auto hug = [](P p) { p.left = Free(0.16f, 0.38f, 0.2f); p.right = Free(-0.16f, 0.4f, 0.2f); p.chest = {4, 0, 4}; };
         auto hug2 = [](P p) { p.left = Free(0.16f, 0.38f, 0.2f); p.right = Free(-0.16f, 0.4f, 0.2f); p.chest = {4, 0, -4}; };
         return Gesture({hug, hug2, hug, hug2, hug}, 0.2f);
       }},
      {"intro_sky_point", [] { return Gesture({[](P p) { p.right = Free(0.25f, 1.1f, 0.35f); p.head = {-35, 10, 0}; }}, 1.0f); }},
      {"intro_knuckle_crack", [] {
         // The hands stay 8 cm apart in front of the body; the second pose lifts them 5 cm and
         // pushes them 4 cm forward.
         auto a = [](P p) { p.left = Free(-0.04f, 0.35f, 0.38f); p.right = Free(0.04f, 0.35f, 0.38f); };
         auto b = [](P p) { p.left = Free(-0.04f, 0.4f, 0.42f); p.right = Free(0.04f, 0.4f, 0.42f); p.chest = {-4, 0, 0}; };
         return Gesture({a, b, a, b}, 0.3f);
       }},
      {"intro_yawn", [] { return Gesture({[](P p) { p.left = Free(-0.25f, 0.95f, -0.05f); p.right = Free(0.25f, 0.95f, -0.05f); p.head = {-30, 0, 0}; p.spine = {-10, 0, 0}; }}, 1.1f); }},
      {"intro_stomp", [] {
         // The solver keeps the ankles on the board, so these offsets bend the knees: up brings
         // board and pelvis 0.12 - 0.05 = 0.07 closer, and down lowers the pelvis by 0.12 over a
         // board back at its base height.
         auto up = [](P p) { p.board.y += 0.12f; p.pelvis.y += 0.05f; };
         auto down = [](P p) { p.pelvis.y -= 0.12f; };
         return Gesture({up, down, up, down}, 0.3f);
       }},
      {"intro_fan_face", [] {
         auto a = [](P p) { p.right = Free(0.12f, 0.62f, 0.3f); };
         auto b = [](P p) { p.right = Free(0.26f, 0.62f, 0.3f); };
         return Gesture({a, b, a, b, a}, 0.22f);
       }},
      {"intro_dance", [] {
         // The hips swing 0.12 in all, from +0.06 to -0.06. Each pose raises one arm and leaves
         // the other at its default, so the arms take turns.
         auto a = [](P p) { p.pelvis.x += 0.06f; p.bodyTurn = {8, 0, 8}; p.left = Free(-0.3f, 0.9f, 0.1f); };
         auto b = [](P p) { p.pelvis.x -= 0.06f; p.bodyTurn = {8, 0, -8}; p.right = Free(0.3f, 0.9f, 0.1f); };
         return Gesture({a, b, a, b}, 0.4f);
       }},
      {"intro_lightning_pose", [] { return Gesture({[](P p) { p.right = Free(0.45f, 0.95f, 0.1f); p.left = Free(-0.5f, -0.2f, 0.1f); p.chest = {0, 0, -8}; }}, 1.0f); }},
      {"intro_golden_bow", [] { return Gesture({[](P p) { p.bodyTurn = {45, 0, 0}; p.left = Free(0.0f, 0.35f, 0.3f); p.right = Free(0.35f, -0.1f, -0.1f); p.head = {20, 0, 0}; }}, 1.0f); }},
      {"intro_teeth_chatter", [] {
         // The hand goals are the same in both poses so that only the head nods, between 6 and -4
         // degrees, at the short step of 0.15 s.
         auto a = [](P p) { p.head = {6, -5, 0}; p.left = Free(0.15f, 0.38f, 0.2f); p.right = Free(-0.15f, 0.4f, 0.2f); };
         auto b = [](P p) { p.head = {-4, 5, 0}; p.left = Free(0.15f, 0.38f, 0.2f); p.right = Free(-0.15f, 0.4f, 0.2f); };
         return Gesture({a, b, a, b, a, b}, 0.15f);
       }},
      {"intro_roar", [] { return Gesture({[](P p) { p.left = Free(-0.55f, 0.65f, 0.3f); p.right = Free(0.55f, 0.65f, 0.3f); p.head = {-25, 0, 0}; p.chest = {-10, 0, 0}; p.bodyTurn = {18, 0, 0}; }}, 1.0f); }},
      {"intro_power_pose", [] { return Gesture({[](P p) { p.left = Free(-0.24f, 0.08f, 0.02f); p.right = Free(0.24f, 0.08f, 0.02f); p.chest = {-8, 0, 0}; p.head = {-8, 0, 0}; }}, 1.2f); }},
      {"intro_jingle", [] {
         auto a = [](P p) { p.right = Free(0.45f, 0.6f, 0.2f); };
         auto b = [](P p) { p.right = Free(0.45f, 0.75f, 0.2f); };
         return Gesture({a, b, a, b, a}, 0.2f);
       }},
      {"intro_spooky_arms", [] { return Gesture({[](P p) { p.left = Free(-0.15f, 0.45f, 0.65f); p.right = Free(0.15f, 0.45f, 0.65f); p.head = {10, 0, 10}; }}, 1.1f); }},
      {"intro_salute", [] { return Gesture({[](P p) { p.right = Free(0.15f, 0.75f, 0.16f); p.head = {-5, 0, 0}; }}, 1.1f); }},
      {"intro_air_guitar", [] {
         // The left hand holds still while the right one strums 13 cm, from 0.08 down to -0.05.
         auto a = [](P p) { p.left = Free(-0.55f, 0.3f, 0.3f); p.right = Free(0.05f, 0.08f, 0.3f); p.head = {15, 0, 0}; };
         auto b = [](P p) { p.left = Free(-0.55f, 0.3f, 0.3f); p.right = Free(0.05f, -0.05f, 0.32f); p.head = {25, 0, 0}; };
         return Gesture({a, b, a, b}, 0.3f);
       }},
      {"intro_arms_wide", [] { return Gesture({[](P p) { p.left = Free(-0.72f, 0.45f, 0.05f); p.right = Free(0.72f, 0.45f, 0.05f); p.head = {-15, 0, 0}; }}, 1.1f); }},
      {"intro_star_gaze", [] { return Gesture({[](P p) { p.left = Free(-0.12f, 0.75f, -0.15f); p.right = Free(0.12f, 0.75f, -0.15f); p.head = {-40, 0, 0}; p.spine = {-8, 0, 0}; }}, 1.2f); }},
      {"intro_fire_breath", [] { return Gesture({[](P p) { p.bodyTurn = {30, 0, 0}; p.left = Free(-0.08f, 0.6f, 0.4f); p.right = Free(0.08f, 0.6f, 0.4f); p.head = {-20, 0, 0}; }}, 0.9f); }},
      {"intro_moon_walk", [] {
         // Both shifts count from the base, so the hips go between -0.1 and +0.04 and do not drift
         // away. The board stays put and the legs take up the difference.
         auto a = [](P p) { p.pelvis.x -= 0.1f; p.bodyTurn = {-6, 0, 0}; };
         auto b = [](P p) { p.pelvis.x += 0.04f; p.bodyTurn = {12, 0, 0}; };
         return Gesture({a, b, a, b}, 0.35f);
       }},
      {"intro_crown_tip", [] { return Gesture({[](P p) { p.right = Free(0.1f, 0.9f, 0.05f); }, [](P p) { p.right = Free(0.45f, 0.7f, 0.35f); p.bodyTurn = {20, 0, 0}; }}, 0.7f); }},
  };
  return intros;
}

}  // namespace

// Returns one clip per name in the order given, repeats included; an empty list gives no clips.
std::vector<Clip> IntroClips(const std::vector<std::string>& introNames) {
  std::vector<Clip> clips;
  const auto& intros = Intros();
  for (const std::string& name : introNames) {
    // An unknown name still gets a clip: the right hand raised once, with keys at 0, 0.8 and 1.6
    // s.
    auto it = intros.find(name);
    Keys keys = it != intros.end() ? it->second()
                                   : Gesture({[](Pose& p) { p.right = Free(0.32f, 0.85f, 0.2f); }}, 0.8f);
    // grab is left at false, so Solve takes these poses as written and does not tuck the body.
    // Played once, the clip ends in the base pose it began with.
    clips.push_back({name, "Once", keys});
  }
  return clips;
}

}  // namespace genrider
