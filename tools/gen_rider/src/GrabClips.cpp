// One clip per grab: the grabbing hand on the board where that grab is known
// to hold it (front hand = left, back hand = right; regular stance), the
// board drawn up or tweaked the way the grab is styled, the free arm out.
#include <functional>
#include <map>

#include "Clip.h"

namespace genrider {

namespace {

// Hand goals sit 12 mm inside the long edge and 6 cm short of the tip, so a hand lands on the
// board and not on its outline.
constexpr float kEdge = Skel::kBoardWidth * 0.5f - 0.012f;
constexpr float kTip = Skel::kBoardLength * 0.5f - 0.06f;
constexpr float kTop = Skel::kBoardThickness * 0.5f;

// Board goals are in the board's own axes: +x is the toe edge, +z the nose, and along is counted
// from the middle. The point moves with the board, so a style can tilt it without correcting the
// hand.
HandGoal Toe(float along) { return {HandGoal::OnBoard, {kEdge, kTop, along}}; }
HandGoal Heel(float along) { return {HandGoal::OnBoard, {-kEdge, kTop, along}}; }
HandGoal Nose() { return {HandGoal::OnBoard, {0, kTop, kTip}}; }
HandGoal Tail() { return {HandGoal::OnBoard, {0, kTop, -kTip}}; }
// Free goals are measured from the pelvis, so the arm follows the body's lean. A miss here does
// not count towards the tuck or the warnings.
HandGoal Free(float x, float y, float z) { return {HandGoal::Free, {x, y, z}}; }

// Knees tucked, back rounded, looking down the board.
Pose Tucked() {
  // Every grab starts here, and its style overwrites just the fields it names. The pelvis at 0 and
  // the board at -0.5 leave Solve 0.2 to draw the board up before its 0.3 tuck limit. The pitch of
  // 18 + 12 + 8 = 38 degrees leaves it 42 before the limit of 80.
  Pose p;
  p.pelvis = {-0.03f, 0.0f, 0};
  p.board.y = -0.5f;
  p.bodyTurn = {18, 0, 0};
  p.spine = {12, -6, 0};
  p.chest = {8, -8, 0};
  p.head = {-10, -45, 0};
  p.left = Free(-0.55f, 0.55f, 0.1f);
  p.right = Free(0.55f, 0.55f, 0.05f);
  return p;
}

using Styler = std::function<void(Pose&)>;

const std::map<std::string, Styler>& Styles() {
  static const std::map<std::string, Styler> styles = {
      {"indy", [](Pose& p) { p.right = Toe(-0.02f); p.left = Free(-0.6f, 0.6f, 0.0f); }},
      {"melon", [](Pose& p) { p.left = Heel(0.06f); p.right = Free(0.55f, 0.6f, -0.2f); p.boardTurn = {-10, 0, 0}; }},
      {"mute", [](Pose& p) { p.left = Toe(0.12f); p.right = Free(0.6f, 0.65f, 0.0f); }},
      {"tail_grab", [](Pose& p) { p.right = Tail(); p.left = Free(-0.6f, 0.5f, 0.15f); p.boardTurn = {18, 0, 0}; }},
      {"nose_grab", [](Pose& p) { p.left = Nose(); p.right = Free(0.6f, 0.55f, -0.1f); p.boardTurn = {-18, 0, 0}; }},
      {"method", [](Pose& p) {
         p.left = Heel(0.08f);
         p.right = Free(0.5f, 0.8f, 0.2f);
         // Replaces the tucked position outright: at -0.34 the board is already 0.16 higher, so
         // Solve can raise it by only 0.04 more.
         p.board = {-0.02f, -0.34f, 0.1f};
         p.boardTurn = ToeDown(30);
         p.bodyTurn = {18, 0, -10};
         p.spine = {10, -10, 0};
         p.head = {0, -60, 0};
       }},
      {"stalefish", [](Pose& p) { p.right = Heel(-0.22f); p.left = Free(-0.6f, 0.6f, 0.2f); p.board.x = -0.08f; }},
      {"japan", [](Pose& p) {
         p.left = Toe(0.18f);
         p.right = Free(0.55f, 0.7f, 0.1f);
         p.board.x = -0.12f;
         p.boardTurn = {-28, 0, 0};
         // Set after the pitch and for z alone, since assigning the whole ToeDown result would
         // wipe the -28.
         p.boardTurn.z = ToeDown(-20).z;
       }},
      {"roast_beef", [](Pose& p) { p.right = Heel(0.0f); p.left = Free(-0.6f, 0.65f, 0.1f); p.spine = {30, 0, 0}; }},
      {"crail", [](Pose& p) { p.right = Toe(0.45f); p.left = Free(-0.45f, 0.7f, -0.2f); p.boardTurn = {-12, 0, 0}; p.chest = {14, -35, 0}; }},
      {"seatbelt", [](Pose& p) { p.left = Toe(-0.38f); p.right = Free(0.6f, 0.6f, 0.2f); p.boardTurn = {12, 0, 0}; p.chest = {12, 25, 0}; }},
      {"lien_air", [](Pose& p) { p.left = Heel(0.22f); p.right = Free(0.6f, 0.7f, -0.1f); p.bodyTurn = {20, 0, 14}; p.boardTurn = {-8, 0, 0}; }},
      {"truck_driver", [](Pose& p) { p.left = Toe(0.12f); p.right = Toe(-0.12f); p.spine = {26, 0, 0}; }},
      {"chicken_salad", [](Pose& p) { p.right = Heel(0.14f); p.left = Free(-0.6f, 0.55f, 0.25f); p.boardTurn = {10, 0, 0}; p.spine = {28, 10, 0}; p.board.x = 0.05f; }},
      {"rocket_air", [](Pose& p) {
         p.left = Nose();
         p.right = {HandGoal::OnBoard, {0, kTop, kTip - 0.32f}};
         p.board = {0.05f, -0.6f, 0.1f};
         p.chest = {14, -30, 0};
         p.boardTurn = {-55, 0, 0};
         p.head = {-20, -70, 0};
       }},
      {"bloody_dracula", [](Pose& p) {
         // Both goals are counted from the tail end, 0.18 apart along the board and 0.08 across,
         // so the hands do not share a spot.
         p.left = {HandGoal::OnBoard, {-0.04f, kTop, -kTip + 0.4f}};
         p.right = {HandGoal::OnBoard, {0.04f, kTop, -kTip + 0.22f}};
         p.board = {-0.05f, -0.45f, -0.32f};
         p.boardTurn = {35, 0, 0};
         p.chest = {18, 45, 0};
       }},
      {"canadian_bacon", [](Pose& p) { p.right = Toe(-0.06f); p.left = Free(-0.55f, 0.7f, 0.0f); p.board.x = -0.1f; p.chest = {16, 20, 0}; }},
      {"suitcase", [](Pose& p) {
         p.left = Toe(0.0f);
         p.right = Free(0.55f, 0.75f, 0.1f);
         p.boardTurn = ToeDown(55);
         p.board.x = 0.05f;
         p.bodyTurn = {15, 0, -14};
       }},
      {"nuclear", [](Pose& p) { p.right = Heel(0.2f); p.left = Free(-0.55f, 0.75f, -0.1f); p.chest = {18, -30, 0}; }},
      {"taipan", [](Pose& p) { p.left = Toe(-0.08f); p.right = Free(0.6f, 0.6f, -0.15f); p.chest = {14, 15, 0}; p.boardTurn = {6, 0, 0}; }},
  };
  return styles;
}

}  // namespace

std::vector<Clip> GrabClips(const std::vector<std::string>& grabNames) {
  std::vector<Clip> clips;
  const auto& styles = Styles();
  for (size_t i = 0; i < grabNames.size(); ++i) {
    Pose p = Tucked();
    auto it = styles.find(grabNames[i]);
    // Without a style, i = 5 is odd and takes the left hand, and 5 % 4 = 1 picks Toe(0.3 - 0.5 =
    // -0.2); i = 2 gives the right hand and Heel(0.1). The index counts known names too, so
    // reordering the list changes these grabs.
    if (it != styles.end()) {
      it->second(p);
    } else {
      // A grab this tool does not know: a hand on an edge, chosen by its place in the list.
      (i % 2 ? p.left : p.right) = (i % 4 < 2) ? Toe(0.3f - 0.1f * static_cast<float>(i % 7)) : Heel(0.1f);
    }
    // The tweak: the board pushed a little further in the grab's own direction.
    Pose tweak = p;
    // For tail_grab the turn of 18 degrees becomes 22.5, and the hand goal rides along with the
    // board.
    tweak.boardTurn = p.boardTurn * 1.25f;
    tweak.board.y += 0.02f;
    // The first and last keys share a pose, so the loop has no jump. The closing true sets grab,
    // which lets Solve shift the body, key by key, until the hands reach.
    clips.push_back({grabNames[i], "Loop", {{0, p}, {0.6f, tweak}, {1.2f, p}}, true});
  }
  return clips;
}

}  // namespace genrider
