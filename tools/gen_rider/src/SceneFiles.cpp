// The rider template (resources/prefabs/Rider.json), its board trail
// (RiderTrail.json) and the rider test scene (resources/scenes/rider_test.json).
#include "SceneFiles.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "rider/RiderSkeleton.h"

namespace genrider {

using J = nlohmann::ordered_json;
using pl::Vector3;
using Skel = powderline::RiderSkeleton;

namespace {

// Turns a vector into a three-number array, with each component rounded to the nearest thousandth.
// Positions that come out of sines and cosines thus land on a grid: 0.24192 is written as 0.242.
// An offset smaller than 0.0005 becomes zero, so don't pass finer values through here.
J V(Vector3 v) {
  auto r = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
  return J::array({r(v.x), r(v.y), r(v.z)});
}

// Builds one emitter. What the callers don't choose is fixed here, including the cap of 300 live
// particles: at a lifetime of 0.7 s the cap is reached at about 428 particles a second. Both calls
// below pass a rate of 0, so the written emitter is enabled and looping but has no output rate of
// its own.
J Particles(const char* texture, float rate, float lifetime, float speed, float size, float endSize, J startColor,
            J endColor, float gravity, float angle, const char* blend, const char* space) {
  // A brace list whose items are all pairs starting with a string becomes a JSON object; other
  // lists become arrays. That is why the lists of components and children elsewhere are wrapped in
  // J::array, which keeps even a one-item list an array.
  return {{"type", "ParticleSystem"},
          {"looping", true},
          {"emission", {{"enabled", true}, {"rateOverTime", rate}}},
          {"maxParticles", 300},
          {"startLifetime", lifetime},
          {"startSpeed", speed},
          {"startSize", size},
          {"endSize", endSize},
          {"startColor", startColor},
          {"endColor", endColor},
          {"gravityModifier", gravity},
          {"shape", "cone"},
          {"angle", angle},
          {"radius", 0.15},
          {"simulationSpace", space},
          {"material", {{"shader", "unlit"}, {"texture", texture}, {"blend", blend}}}};
}

}  // namespace

// Builds the rider as one tree of objects. Parts refer to each other by name: Boarder to
// PlayerModel, TrailRight and TrailLeft, BoarderAnimation to Player1, ShadowFollow to Board.
// Renaming an object means changing those strings too. The start clip is fixed as "stand" whatever
// the list holds, so `clipNames` should include it.
std::string RiderTemplate(const std::vector<std::string>& clipNames) {
  // Starting from an explicit array makes an empty name list come out as [] and not as null.
  J clips = J::array();
  for (auto& c : clipNames) clips.push_back(c);
  // Heights are measured from the origin at the capsule's middle, 0.8 above its lowest point. The
  // trail points at y = -0.75 therefore sit 0.05 above the snow when the rider stands on flat
  // ground. If the capsule height changes, these offsets have to follow. The shadow has layer 8 to
  // itself so that a camera can give it its own cull distance, as the test scene does.
  J rider = {
      {"name", "Player1"},
      {"comment",
       "The rider. Body: mass 1 kg, so the rider's pushes (forward 5, turn 10, brake 5, all forces per "
       "physics step) are accelerations of 5, 10 and 5 units/s^2: faster than gravity alone on gentle ground, "
       "so the rider always picks up speed and reaches the cap of 50 within seconds on steep ground; a full turn "
       "brakes exactly as hard as the push drives. Rotation frozen: the rider turns itself to face its velocity. "
       "Capsule radius 0.35, height 1.6 on the origin: resting on flat snow the origin is 0.8 up, inside the "
       "ground check's 0.85 reach, and the first physics step of a jump (5 units/s up) lifts it out of reach. "
       "Friction 0: the snow's own friction (halved by the average) is all the rider feels, so carving "
       "keeps its speed. Layer 9: the rider's own ground rays ignore it."},
      {"layer", 9},
      {"components",
       J::array({
           {{"type", "Rigidbody"}, {"mass", 1.0}, {"drag", 0.0}, {"angularDrag", 0.0}, {"freezeRotation", true}},
           {{"type", "CapsuleCollider"}, {"radius", 0.35}, {"height", 1.6}, {"friction", 0.0}},
           {{"type", "AudioSource"}, {"loop", true}, {"playOnAwake", false}, {"volume", 0.0}},
           {{"type", "Boarder"},
            {"playerModel", "PlayerModel"},
            {"myTrail", J::array({"TrailRight", "TrailLeft"})},
            {"boardTrail", "RiderTrail"},
            {"soundBoard", "board_slide"},
            {"soundWipeout", "wipeout"},
            {"soundLand", "land"}},
           {{"type", "TunnelGuard"}, {"layerMask", 1}, {"skinWidth", 0.1}},
           {{"type", "RiderReport"}},
       })},
      {"children",
       J::array({
           {{"name", "PlayerModel"},
            {"layer", 9},
            {"components",
             J::array({{{"type", "RiderModel"}},
                       {{"type", "Animation"}, {"clips", clips}, {"clip", "stand"}, {"playAutomatically", true}},
                       {{"type", "BoarderAnimation"}, {"parentController", "Player1"}}})},
            // The spray hangs from the board, so the rider's (0, 0.3, 0.6) puts it
            // just over the snow ahead of the feet, thrown out to the side the
            // board carves away from. A blue-grey tint keeps it readable on snow.
            {"children",
             J::array({{{"name", "Board"},
                        {"layer", 9},
                        {"position", V({0, Skel::kBoardBottom, 0})},
                        {"children",
                         J::array({{{"name", "SprayParticles"},
                                    {"position", V({0, 0.3f, 0.6f})},
                                    {"components",
                                     J::array({Particles("spray", 0, 0.7f, 5, 0.45f, 1.6f, J::array({0.8, 0.86, 0.95, 0.9}),
                                                         J::array({0.9, 0.93, 1, 0}), 0.6f, 30, "alpha",
                                                         "world")})}}})}}})}},
           {{"name", "TrailRight"}, {"position", V({0.4f, -0.75f, -0.3f})}},
           {{"name", "TrailLeft"}, {"position", V({-0.4f, -0.75f, -0.3f})}},
           // Sparks off the rail under the board, thrown up and back and carried
           // along with the rider (at 50 a second a fast rider would otherwise
           // leave them strewn a unit apart). Drawn alpha-blended: glowing
           // additive dots would vanish against the snow.
           {{"name", "GrindParticles"},
            {"position", V({0, Skel::kBoardBottom, 0})},
            {"rotation", V({-50, 180, 0})},
            {"components",
             J::array({Particles("spray", 0, 0.45f, 6, 0.24f, 0.06f, J::array({1, 0.82, 0.3, 1}),
                                 J::array({1, 0.45, 0.1, 0}), 1.0f, 45, "alpha", "local")})}},
           {{"name", "Shadow"},
            {"layer", 8},
            {"components",
             J::array({{{"type", "MeshFilter"}, {"shape", "grid"}, {"size", V({1.9f, 0, 1.9f})}, {"cells", {1, 1}}, {"uvScale", {1, 1}}},
                       {{"type", "MeshRenderer"},
                        {"material",
                         {{"shader", "unlit"}, {"texture", "blob_shadow"}, {"blend", "alpha"},
                          {"color", J::array({1, 1, 1, 0.8})}}}},
                       {{"type", "ShadowFollow"}, {"followObject", "Board"}}})}},
       })}};
  // Keys keep the order in which they were written above, because J is the ordered JSON type. dump
  // throws if a clip name is not valid UTF-8.
  return rider.dump(2) + "\n";
}

// The MeshFilter names no shape because the mesh is made at run time. The object is called
// BoardTrail, while the rider's boardTrail entry says RiderTrail, which is the file's name; the
// two are not interchangeable.
std::string TrailTemplate() {
  J trail = {{"name", "BoardTrail"},
             {"comment", "The board trail: a ribbon rebuilt by Skidmarks, alpha from the rider's speed."},
             {"components",
              J::array({{{"type", "MeshFilter"}},
                        {{"type", "MeshRenderer"},
                         {"material",
                          {{"shader", "unlit"}, {"texture", "trail"}, {"blend", "alpha"}, {"doubleSided", true},
                           {"color", J::array({0.85, 0.9, 1.0, 0.75})}}}},
                        {{"type", "Skidmarks"}, {"maxMarks", 512}}})}};
  return trail.dump(2) + "\n";
}

// Lays out the test course in slope coordinates and converts them to world positions through `at`.
// In order downhill: rider at 12, kicker at 70, rail from 180 to 196, tree at 260, loop trigger at
// 394, loop end at 400.
std::string RiderTestScene() {
  const float slope = 14.0f, loop = 400.0f;
  const float r = slope * pl::kDeg2Rad;
  const Vector3 down{0, -std::sin(r), std::cos(r)};  // along the slope, downhill
  const Vector3 up{0, std::cos(r), std::sin(r)};
  // World position of a point `s` units down the slope, `x` to the side and `h` off the snow. `h`
  // is measured at right angles to the slope, not straight up: at(100, 0, 2) is about (0, -22.25,
  // 97.51). Objects that should lie flat on the snow also need the rotation {slope, 0, 0}.
  auto at = [&](float s, float x = 0, float h = 0) { return down * s + Vector3{x, 0, 0} + up * h; };
  J snow = {{"shader", "lit"}, {"texture", "snow"}, {"textureScale", J::array({20, 200})}};
  J objects = J::array();
  auto add = [&objects](J o) { objects.push_back(std::move(o)); };

  add({{"name", "RampA"}, {"comment", "Start of the course loop; the loop shift is RampB - RampA."},
       {"position", V(at(0, 0, -3))}});
  // Both ramps use the same offset of -3, so it cancels in the difference and the loop shift is
  // exactly 400 along the slope, about (0, -96.77, 388.12). Changing one offset alone would lift
  // or sink the rider at each loop.
  add({{"name", "RampB"}, {"comment", "End of the loop; falling below its height resets the rider."},
       {"position", V(at(loop, 0, -3))}});
  add({{"name", "Sun"}, {"rotation", V({50, 30, 0})},
       {"components", J::array({{{"type", "Light"}, {"color", J::array({1, 0.97, 0.9})}, {"intensity", 0.75}}})}});
  // Linear fog is half strength at 240 and full at 420, well inside the camera's far plane of 600,
  // so the slope fades out before it is clipped.
  add({{"name", "Sky"},
       {"components",
        J::array({{{"type", "Environment"}, {"ambientLight", J::array({0.46, 0.5, 0.62})}, {"fog", true},
                   {"fogMode", "linear"}, {"fogColor", J::array({0.82, 0.88, 0.95})}, {"fogStartDistance", 60},
                   {"fogEndDistance", 420}, {"skyPanorama", "sky_day"}}})}});
  // The box is 1 thick and its centre lies 0.5 under the surface, so its top face is the plane h =
  // 0 that `at` measures from. With a length of 800 around 250 it runs from -150 to 650, leaving
  // snow on both sides of the loop's ends.
  add({{"name", "Track"},
       {"comment", "A plain 14 degree slope, friction 0.1 (the rider's 0 averages to 0.05)."},
       {"position", V(at(250, 0, -0.5f))},
       {"rotation", V({slope, 0, 0})},
       {"components",
        J::array({{{"type", "BoxCollider"}, {"size", V({60, 1, 800})}, {"friction", 0.1}},
                  {{"type", "MeshFilter"}, {"shape", "box"}, {"size", V({60, 1, 800})}},
                  {{"type", "MeshRenderer"}, {"material", snow}}})}});
  // A kicker: a ramp rising 18 degrees above the slope, its lip about 1.9 up.
  {
    // 14 - 18 gives -4 degrees: the ramp climbs 4 degrees against the horizontal while the slope
    // falls away beneath it. The lip is 6 * sin(18°), about 1.85, above the snow.
    const float k = (slope - 18.0f) * pl::kDeg2Rad, len = 6.0f;
    Vector3 kd{0, -std::sin(k), std::cos(k)}, ku{0, std::cos(k), std::sin(k)};
    // Half the length forward and half the thickness down from the foot, so that the top face, not
    // the box's middle, meets the snow at 70.
    Vector3 centre = at(70) + kd * (len * 0.5f) - ku * 0.5f;
    add({{"name", "Track"}, {"comment", "Kicker"}, {"position", V(centre)}, {"rotation", V({slope - 18.0f, 0, 0})},
         {"components",
          J::array({{{"type", "BoxCollider"}, {"size", V({5, 1, len})}, {"friction", 0.1}},
                    {{"type", "MeshFilter"}, {"shape", "box"}, {"size", V({5, 1, len})}},
                    {{"type", "MeshRenderer"}, {"material", snow}}})}});
  }
  // A rail: pivot at its start on the grind line, forward along it. The
  // grinding rider is held 1.3 above that line and its board's underside
  // sits 0.8 below the rider, so the rail's top is 0.5 above the line
  // (0.6 above the snow).
  {
    const float top = 0.5f, thick = 0.12f, len = 16, lift = 0.1f;
    // Posts reach from the rail's underside at 0.38 down to the snow, which is `lift` below the
    // pivot: 0.38 + 0.1 = 0.48 high.
    const float postTop = top - thick, postHeight = postTop + lift;
    J railMaterial = {{"shader", "lit"}, {"texture", "rail"}, {"color", J::array({0.8, 0.85, 0.9})}};
    auto post = [&](const char* name, float along) {
      // The centre is at 0.38 - 0.24 = 0.14, which puts the foot at -0.1, on the snow.
      return J{{"name", name},
               {"position", V({0, postTop - postHeight * 0.5f, along})},
               {"components", J::array({{{"type", "MeshFilter"}, {"shape", "box"}, {"size", V({0.08f, postHeight, 0.08f})}},
                                        {{"type", "MeshRenderer"}}})}};
    };
    // Collider and RailMesh repeat the same centre and size, since one sits on the pivot and the
    // other on a child; change them together. Both cover 0.38 to 0.5 in height and 0 to 16 along
    // the rail.
    add({{"name", "RailGrind"},
         {"position", V(at(180, 0, lift))},
         {"rotation", V({slope, 0, 0})},
         {"components", J::array({{{"type", "BoxCollider"}, {"center", V({0, top - thick * 0.5f, len * 0.5f})},
                                   {"size", V({thick, thick, len})}}})},
         {"children",
          J::array({{{"name", "RailMesh"},
                     {"position", V({0, top - thick * 0.5f, len * 0.5f})},
                     {"components", J::array({{{"type", "MeshFilter"}, {"shape", "box"}, {"size", V({thick, thick, len})}},
                                              {{"type", "MeshRenderer"}, {"material", railMaterial}}})}},
                    post("RailPostA", 1), post("RailPostB", len - 1)})}});
  }
  // No rotation here: the tree stands upright in the world, not square to the slope. The trigger
  // covers heights 0 to 6 with a radius of 0.6, narrower than the 2.6 wide crown, so brushing the
  // outer branches is no hit.
  add({{"name", "PineTree"},
       {"comment", "A tree: its trigger is an obstacle (a wipeout); layer 2 keeps the board trail off it."},
       {"layer", 2},
       {"position", V(at(260, 5, 0))},
       {"components", J::array({{{"type", "CapsuleCollider"}, {"isTrigger", true}, {"radius", 0.6}, {"height", 6},
                                 {"center", V({0, 3, 0})}}})},
       {"children",
        J::array({{{"name", "Trunk"},
                   {"position", V({0, 0.6f, 0})},
                   {"components", J::array({{{"type", "MeshFilter"}, {"shape", "cylinder"}, {"size", V({0.35f, 1.2f, 0.35f})}},
                                            {{"type", "MeshRenderer"}, {"material", {{"texture", "bark"}}}}})}},
                  {{"name", "Crown"},
                   {"position", V({0, 3.2f, 0})},
                   {"components", J::array({{{"type", "MeshFilter"}, {"shape", "cone"}, {"size", V({2.6f, 4.6f, 2.6f})}},
                                            {{"type", "MeshRenderer"},
                                             {"material", {{"texture", "tree_pine"}, {"color", J::array({0.5, 0.75, 0.55})}}}}})}}})}});
  // As wide as the track and reaching from 1 under the snow to 9 above it, so a rider in a low
  // jump still passes through. A rider moved back from 394 arrives at -6, where the track has
  // already begun.
  add({{"name", "MoveTrigger"},
       {"comment", "Just before RampB: passing it moves rider and camera back by RampB - RampA."},
       {"layer", 2},
       {"position", V(at(loop - 6, 0, 4))},
       {"rotation", V({slope, 0, 0})},
       {"components", J::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", V({60, 10, 1})}}})}});
  // 0.8 is half the capsule's height, and the capsule is tilted with the slope, so the rider
  // starts just touching the snow.
  J rider = {{"name", "Player1"}, {"prefab", "Rider"}, {"position", V(at(12, 0, 0.8f))}, {"rotation", V({slope, 0, 0})}};
  add(rider);
  // One entry per layer, indexed by layer number; 0 sets no distance of its own for that layer.
  // Index 8 is the layer of the Shadow object in the rider template.
  std::vector<float> cull(32, 0.0f);
  cull[8] = 45;  // the near shadow: only close by; layer 1 (long air) at any distance
  add({{"name", "Main Camera"},
       {"tag", "MainCamera"},
       {"position", V(at(4, 0, 3))},
       {"components",
        J::array({{{"type", "Camera"}, {"fieldOfView", 55}, {"farClipPlane", 600}, {"layerCullDistances", cull}},
                  {{"type", "AudioListener"}},
                  {{"type", "FollowCamera"}, {"target", "Player1"}, {"distance", 7}, {"height", 2.6}}})}});
  // `objects` is copied here, so every add has to come before this line.
  J scene = {{"comment", "Rider test slope: kicker, rail, tree, course loop. Written by tools/gen_rider."},
             {"objects", objects}};
  return scene.dump(2) + "\n";
}

}  // namespace genrider
