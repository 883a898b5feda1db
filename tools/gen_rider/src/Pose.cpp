#include "Pose.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace genrider {

namespace {

struct Frame {
  Vector3 p;
  Quaternion q;
  Vector3 Point(Vector3 local) const { return p + q * local; }
};

Frame Child(const Frame& parent, Vector3 localPos, Quaternion localRot) {
  return {parent.Point(localPos), parent.q * localRot};
}

// Middle joint of a two-bone chain from `root` towards `target`, bending
// towards `pole`. `reach` gets the part of the target distance left over.
Vector3 Bend(Vector3 root, Vector3 target, float a, float b, Vector3 pole, float& miss) {
  Vector3 to = target - root;
  float d = to.magnitude();
  Vector3 u = to / std::max(d, 1e-5f);
  miss = std::max(0.0f, d - (a + b) * 0.999f);
  d = std::clamp(d, std::abs(a - b) + 1e-3f, (a + b) * 0.999f);
  Vector3 n = (pole - u * Vector3::Dot(pole, u)).normalized();
  float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
  float sinA = std::sqrt(1 - cosA * cosA);
  return root + u * (a * cosA) + n * (a * sinA);
}

// The world turn of a bone hanging along its -y towards `dir`, its +z as
// close to `front` as possible.
Quaternion Hang(Vector3 dir, Vector3 front) {
  Vector3 y = -dir.normalized();
  Vector3 z = (front - y * Vector3::Dot(front, y)).normalized();
  if (z.sqrMagnitude() < 1e-6f) z = Vector3::Cross(y, Vector3::right()).normalized();
  return Quaternion::LookRotation(z, y);
}

Quaternion Local(const Quaternion& parentWorld, const Quaternion& world) {
  return Quaternion::Normalize(Quaternion::Inverse(parentWorld) * world);
}

Solved SolveOnce(const Pose& pose) {
  Solved s;
  const auto& B = Skel::kBones;
  Frame model{{0, 0, 0}, Quaternion::identity()};
  Quaternion pelvisRot = Skel::BodyYaw() * Quaternion::Euler(pose.bodyTurn);
  Frame pelvis{pose.pelvis, pelvisRot};
  Frame spine = Child(pelvis, B[Skel::Spine].rest, Quaternion::Euler(pose.spine));
  Frame chest = Child(spine, B[Skel::Chest].rest, Quaternion::Euler(pose.chest));
  Quaternion boardRot = Quaternion::Euler(pose.boardTurn);
  Frame board{pose.board, boardRot};
  s.pelvisPosition = pose.pelvis;
  s.boardPosition = pose.board;
  s.rotation[Skel::Board] = boardRot;
  s.rotation[Skel::SnowBoarder] = pelvisRot;
  s.rotation[Skel::Spine] = Quaternion::Euler(pose.spine);
  s.rotation[Skel::Chest] = Quaternion::Euler(pose.chest);
  s.rotation[Skel::Head] = Quaternion::Euler(pose.head);
  (void)model;

  // Legs: ankles over the bindings, knees towards the toe edge and a little out.
  for (int side = 0; side < 2; ++side) {
    int thigh = side == 0 ? Skel::ThighL : Skel::ThighR;
    float along = side == 0 ? Skel::kBindingOffset : -Skel::kBindingOffset;
    Vector3 hip = pelvis.Point(B[thigh].rest);
    Vector3 ankle = board.Point({0, Skel::kBoardThickness + Skel::kAnkleAboveBoard, along});
    Vector3 pole = boardRot * Vector3{1, 0.2f, side == 0 ? 0.35f : -0.35f};
    float miss = 0;
    Vector3 knee = Bend(hip, ankle, Skel::kThigh, Skel::kShin, pole, miss);
    Quaternion thighW = Hang(knee - hip, pole);
    Quaternion shinW = Hang(ankle - knee, pole);
    float duck = side == 0 ? -pose.duck : pose.duck;
    Quaternion footW = boardRot * Quaternion::Euler(0, 90 + duck, 0);
    s.rotation[thigh] = Local(pelvisRot, thighW);
    s.rotation[thigh + 1] = Local(thighW, shinW);
    s.rotation[thigh + 2] = Local(shinW, footW);
  }

  // Arms: hands to their goals, elbows out and back.
  for (int side = 0; side < 2; ++side) {
    int arm = side == 0 ? Skel::ArmL : Skel::ArmR;
    const HandGoal& goal = side == 0 ? pose.left : pose.right;
    Vector3 shoulder = chest.Point(B[arm].rest);
    Vector3 target = goal.kind == HandGoal::OnBoard ? board.Point(goal.point) : pelvis.Point(goal.point);
    float sx = side == 0 ? -1.0f : 1.0f;
    Vector3 pole = chest.q * Vector3{sx * 0.8f, -0.3f, -0.6f};
    float miss = 0;
    float forearm = Skel::kForearm + Skel::kHandReach * 0.7f;
    Vector3 elbow = Bend(shoulder, target, Skel::kUpperArm, forearm, pole, miss);
    if (goal.kind == HandGoal::OnBoard) s.handMiss[side] = miss;
    Quaternion upperW = Hang(elbow - shoulder, -pole);
    Quaternion lowerW = Hang(target - elbow, -pole);
    s.rotation[arm] = Local(chest.q, upperW);
    s.rotation[arm + 1] = Local(upperW, lowerW);
    s.rotation[arm + 2] = Quaternion::identity();
  }
  return s;
}

}  // namespace

Vector3 ToeDown(float degrees) {
  Vector3 e{0, 0, degrees};
  if ((Quaternion::Euler(e) * Vector3::right()).y > 0) e.z = -degrees;
  return e;
}

namespace {

// What a grab may change to bring the hands to the board, the way a rider
// does it: the knees first (the board drawn up towards the chest), then a
// rounded back, a lean towards the grabbing hand, a twist of the chest and
// the board pushed towards the hand. Each has a range a rider can reach and
// a price per unit, so that the cheap moves are spent first.
struct Freedom {
  float step, lo, hi, price;  // metres or degrees; price per metre or degree
  float& (*value)(Pose&);
};

constexpr float kTightTuck = 0.3f;  // pelvis above the board's underside, knees to the chest
constexpr float kMaxPitch = 80;     // pelvis, spine and chest together, degrees

const Freedom kFreedoms[] = {
    {0.01f, 0.0f, 0.4f, 0.1f, [](Pose& p) -> float& { return p.board.y; }},
    {1.5f, -10, 30, 0.0015f, [](Pose& p) -> float& { return p.bodyTurn.x; }},
    {1.5f, -10, 25, 0.0012f, [](Pose& p) -> float& { return p.spine.x; }},
    {1.5f, -10, 20, 0.0012f, [](Pose& p) -> float& { return p.chest.x; }},
    {1.5f, -25, 25, 0.002f, [](Pose& p) -> float& { return p.bodyTurn.z; }},
    {1.5f, -35, 35, 0.002f, [](Pose& p) -> float& { return p.chest.y; }},
    {0.01f, -0.12f, 0.12f, 0.3f, [](Pose& p) -> float& { return p.board.x; }},
    {0.01f, -0.15f, 0.15f, 0.3f, [](Pose& p) -> float& { return p.board.z; }},
};
constexpr int kFreedomCount = sizeof kFreedoms / sizeof kFreedoms[0];

float Pitch(const Pose& p) { return p.bodyTurn.x + p.spine.x + p.chest.x; }

}  // namespace

Solved Solve(Pose pose, bool tuckToReach) {
  Solved s = SolveOnce(pose);
  if (!tuckToReach) return s;
  const Pose authored = pose;
  float moved[kFreedomCount] = {};
  auto cost = [&](const Solved& r, const float* m) {
    float c = r.handMiss[0] + r.handMiss[1];
    for (int i = 0; i < kFreedomCount; ++i) c += kFreedoms[i].price * std::abs(m[i]);
    return c;
  };
  float best = cost(s, moved);
  for (int iteration = 0; iteration < 400 && s.handMiss[0] + s.handMiss[1] > 0.002f; ++iteration) {
    int pick = -1;
    float pickSign = 0, pickCost = best - 1e-6f;
    Solved pickSolved;
    for (int i = 0; i < kFreedomCount; ++i)
      for (float sign : {-1.0f, 1.0f}) {
        const Freedom& f = kFreedoms[i];
        float m = moved[i] + sign * f.step;
        if (m < f.lo || m > f.hi) continue;
        Pose trial = pose;
        f.value(trial) += sign * f.step;
        if (trial.pelvis.y - trial.board.y < kTightTuck || Pitch(trial) > kMaxPitch) continue;
        float trialMoved[kFreedomCount];
        std::copy(moved, moved + kFreedomCount, trialMoved);
        trialMoved[i] = m;
        Solved r = SolveOnce(trial);
        float c = cost(r, trialMoved);
        if (c < pickCost) pick = i, pickSign = sign, pickCost = c, pickSolved = r;
      }
    if (pick < 0) break;
    kFreedoms[pick].value(pose) += pickSign * kFreedoms[pick].step;
    moved[pick] += pickSign * kFreedoms[pick].step;
    best = pickCost;
    s = pickSolved;
  }
  // Head up: the rider keeps looking ahead however far the back rounds.
  if (float bent = Pitch(pose) - Pitch(authored); bent > 0) {
    pose.head.x -= bent * 0.7f;
    pose.head.z -= (pose.bodyTurn.z - authored.bodyTurn.z) * 0.5f;
    s = SolveOnce(pose);
  }
  return s;
}

}  // namespace genrider
