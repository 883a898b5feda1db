/*
 * Turns a clip's keyed poses into JSON text in two passes: ClipJson solves each key into bone
 * rotations, then writes one track per bone from the stored results. Solving comes first because
 * the tracks run bone by bone, while a solve covers one key. A hand left short of the board only
 * adds a warning; the clip is still written.
 */
#include <cstdio>

#include "Clip.h"

namespace genrider {

namespace {

std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", static_cast<double>(v));
  std::string s = b;
  if (s == "-0.0000") s = "0.0000";
  return s;
}

}  // namespace

std::string ClipJson(const Clip& clip, std::string* warnings) {
  std::vector<Solved> solved;
  for (const Key& k : clip.keys) {
    solved.push_back(Solve(k.pose, clip.grab));
    const Solved& s = solved.back();
    for (int h = 0; h < 2; ++h)
      if (s.handMiss[h] > 0.02f && warnings) {
        char b[160];
        std::snprintf(b, sizeof b, "%s: %s hand %.3f short of the board at %.2f s\n", clip.name.c_str(),
                      h == 0 ? "front" : "back", static_cast<double>(s.handMiss[h]), static_cast<double>(k.time));
        *warnings += b;
      }
  }
  // The last key's time becomes the clip length, so the keys must be non-empty and in time order.
  std::string out = "{\n  \"length\": " + Num(clip.keys.back().time) + ",\n  \"wrapMode\": \"" + clip.wrapMode +
                    "\",\n  \"tracks\": [\n";
  for (int bone = 0; bone < Skel::Count; ++bone) {
    out += "    {\"path\": \"" + std::string(Skel::Path(bone)) + "\",\n     \"quaternion\": [";
    Quaternion prev = solved.front().rotation[bone];
    for (size_t i = 0; i < solved.size(); ++i) {
      Quaternion q = solved[i].rotation[bone];
      // q and -q are the same turn, but blending between them would go the long way round.
      if (Quaternion::Dot(prev, q) < 0) q = {-q.x, -q.y, -q.z, -q.w};  // keep keys on one hemisphere
      prev = q;
      out += std::string(i ? ", " : "") + "[" + Num(clip.keys[i].time) + ", " + Num(q.x) + ", " + Num(q.y) + ", " +
             Num(q.z) + ", " + Num(q.w) + "]";
    }
    out += "]";
    // The pelvis and the board are the bones that travel; the others only turn about their rest
    // offsets.
    if (bone == Skel::SnowBoarder || bone == Skel::Board) {
      out += ",\n     \"position\": [";
      for (size_t i = 0; i < solved.size(); ++i) {
        Vector3 p = bone == Skel::Board ? solved[i].boardPosition : solved[i].pelvisPosition;
        out += std::string(i ? ", " : "") + "[" + Num(clip.keys[i].time) + ", " + Num(p.x) + ", " + Num(p.y) + ", " +
               Num(p.z) + "]";
      }
      out += "]";
    }
    out += std::string("}") + (bone + 1 < Skel::Count ? "," : "") + "\n";
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace genrider
