/*
 * Parses a text script into lines of held controls and writes the controls of the lines that
 * overlap the current moment into DeviceInput. PollPlatform sets a whole frame through Apply,
 * touches included; in headless runs BeforePhysicsStep sets the other controls again through
 * ApplyHeld for the step's own moment. After KeyToGameTime, PollPlatform does nothing and the
 * physics steps alone drive the devices. Both stand aside while an InputPlayer is playing.
 * lastTouches_ carries the touches from one Apply to the next.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/input/InputPlayer.h"

#include <algorithm>
#include <cmath>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <sstream>

#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace pl {

namespace {

// NotFinite is kept apart from Malformed so that Parse can name the real trouble instead of
// reporting an unknown control.
enum class Floats { Ok, Malformed, NotFinite };

// `n` comma-separated numbers; NaN, infinities and values beyond a float's
// range are refused, so no position or tilt ever poisons a frame.
Floats ParseFloats(const std::string& s, std::vector<float>& out, size_t n) {
  out.clear();
  std::stringstream ss(s);
  std::string part;
  bool finite = true;
  while (std::getline(ss, part, ',')) {
    try {
      size_t used = 0;
      float v = std::stof(part, &used);
      // stof stops quietly at the first character it can't use: "1.5x" uses 3 of 4 characters and
      // is refused here.
      if (used != part.size()) return Floats::Malformed;
      finite = finite && std::isfinite(v);
      out.push_back(v);
    } catch (const std::out_of_range&) {
      finite = false;
      // The zero holds the number's place, so the count below still comes out right and "1e99,2"
      // is reported as not finite rather than malformed.
      out.push_back(0);
    } catch (...) {
      return Floats::Malformed;
    }
  }
  if (out.size() != n) return Floats::Malformed;
  return finite ? Floats::Ok : Floats::NotFinite;
}

// The whole string must be one number of zero or more. Empty text, trailing characters and values
// too large for a long long all fail.
bool ParseFrame(const std::string& s, long long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

}  // namespace

// Replaces any script parsed before. On failure no lines are left, so half a script never runs.
bool ScriptedInput::Parse(const std::string& text, std::string* error) {
  lines_.clear();
  std::stringstream in(text);
  std::string raw;
  int number = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = "line " + std::to_string(number) + ": " + what;
    lines_.clear();
    return false;
  };
  while (std::getline(in, raw)) {
    ++number;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::stringstream words(raw);
    std::string range;
    if (!(words >> range)) continue;
    Line line;
    // "10-20" splits at the dash into 10 and 20. Without a dash, substr takes the whole word and
    // the range is that single frame. "5-" leaves an empty end, which ParseFrame refuses.
    size_t dash = range.find('-');
    if (!ParseFrame(range.substr(0, dash), line.from)) return fail("'" + range + "' is not a frame or frame range");
    line.to = line.from;
    if (dash != std::string::npos && !ParseFrame(range.substr(dash + 1), line.to))
      return fail("'" + range + "' is not a frame or frame range");
    if (line.to < line.from) return fail("frame range '" + range + "' ends before it starts");
    std::string w;
    while (words >> w) {
      size_t eq = w.find('=');
      std::string name = w.substr(0, eq);
      std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
      Key k;
      std::vector<float> f;
      // How many numbers the control takes; 0 for names that are not a touch, pointer or tilt,
      // which are then not parsed here. A wrong count, as in "touch=5", stays Malformed and falls
      // through to the unknown-control error.
      size_t count = name == "touch" ? 2 : name == "pointer" ? 2 : name == "tilt" ? 3 : 0;
      Floats parsed = count ? ParseFloats(value, f, count) : Floats::Malformed;
      if (parsed == Floats::NotFinite) return fail("'" + w + "' is not a finite number");
      // A key takes no value: "Up=1" fails this test and ends as an unknown control.
      if (DeviceInput::KeyFromName(name, k) && eq == std::string::npos) {
        line.keys.push_back(k);
      } else if (name.rfind("pad.", 0) == 0) {
        std::string c = name.substr(4);
        line.anyPad = true;
        PadState& p = line.pad;
        // At most one of `flag` and `axis` is set, pointing into this line's pad. A button must
        // come without "=", an axis with one number from -1 to 1: "pad.lx=-0.5" passes, "pad.a=1"
        // and "pad.lx=2" are refused.
        bool* flag = c == "a" ? &p.a : c == "b" ? &p.b : c == "x" ? &p.x : c == "y" ? &p.y
                   : c == "start" ? &p.start : c == "back" ? &p.back : c == "lb" ? &p.lb : c == "rb" ? &p.rb
                   : c == "up" ? &p.up : c == "down" ? &p.down : c == "left" ? &p.left : c == "right" ? &p.right
                   : nullptr;
        float* axis = c == "lx" ? &p.lx : c == "ly" ? &p.ly : c == "rx" ? &p.rx : c == "ry" ? &p.ry
                    : c == "lt" ? &p.lt : c == "rt" ? &p.rt : nullptr;
        if (flag && eq == std::string::npos) {
          *flag = true;
        } else if (axis && ParseFloats(value, f, 1) == Floats::Ok && f[0] >= -1 && f[0] <= 1) {
          *axis = f[0];
        } else {
          return fail("bad pad control '" + w + "'");
        }
      } else if (name == "touch" && parsed == Floats::Ok) {
        if (line.touches.size() == kMaxTouches)
          return fail("more than " + std::to_string(kMaxTouches) + " touches at once");
        line.touches.push_back({f[0], f[1]});
      } else if (name == "pointer" && parsed == Floats::Ok) {
        line.pointer = true;
        line.pointerAt = {f[0], f[1]};
      } else if (name == "tilt" && parsed == Floats::Ok) {
        line.tilt = true;
        line.tiltValue = {f[0], f[1], f[2]};
      } else {
        return fail("unknown control '" + w + "'");
      }
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

// An unreadable file leaves the earlier script in place; a malformed one clears it, as Parse does.
bool ScriptedInput::LoadFile(const std::string& path, std::string* error) {
  auto text = ReadFileText(path);
  if (!text) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::string e;
  if (!Parse(*text, &e)) {
    if (error) *error = path + ": " + e;
    return false;
  }
  return true;
}

// Script frame n covers the time from (n-1)/60 to n/60 seconds. A span from 0 to 1/30 gives
// floor(0.000001) + 1 = 1 and ceil(1.999999) = 2, so frames 1 and 2. The slack keeps a rounding
// error at a border from pulling in the neighbouring frame, and the max gives even an empty span
// one frame.
void ScriptedInput::ScriptFrames(double from, double to, long long& first, long long& last) {
  constexpr double kScriptRate = 60.0;
  constexpr double kSlack = 1e-6;
  first = static_cast<long long>(std::floor(from * kScriptRate + kSlack)) + 1;
  last = std::max(first, static_cast<long long>(std::ceil(to * kScriptRate - kSlack)));
}

void ScriptedInput::ApplyHeld(long long first, long long last, DeviceInput& d) {
  // Touches are taken out before ClearAll and put back, because Apply moves them on once per frame
  // while this may run again for each physics step.
  std::vector<Touch> touches = d.touches();
  d.ClearAll();
  d.SetTouches(std::move(touches));
  PadState pad;
  bool anyPad = false;
  for (auto& l : lines_) {
    // Both ranges include their ends: a line for 10-20 counts in a span of 20-21 and not in one of
    // 21-22.
    if (last < l.from || first > l.to) continue;
    for (Key k : l.keys) d.SetKey(k, true);
    if (l.anyPad) {
      anyPad = true;
      const PadState& p = l.pad;
      pad.a |= p.a; pad.b |= p.b; pad.x |= p.x; pad.y |= p.y;
      pad.start |= p.start; pad.back |= p.back; pad.lb |= p.lb; pad.rb |= p.rb;
      pad.up |= p.up; pad.down |= p.down; pad.left |= p.left; pad.right |= p.right;
      // Buttons of overlapping lines add up, while an axis takes the last line's value that isn't
      // zero. A later "pad.lx=0" therefore doesn't cancel an earlier "pad.lx=0.5".
      if (p.lx != 0) pad.lx = p.lx;
      if (p.ly != 0) pad.ly = p.ly;
      if (p.rx != 0) pad.rx = p.rx;
      if (p.ry != 0) pad.ry = p.ry;
      if (p.lt != 0) pad.lt = p.lt;
      if (p.rt != 0) pad.rt = p.rt;
    }
    if (l.pointer) d.SetPointer(l.pointerAt, true);
    if (l.tilt) d.SetAcceleration(l.tiltValue, true);
  }
  if (anyPad) {
    pad.connected = true;
    d.SetPad(pad);
  }
}

// Call once per frame. A second call would compare the touches with themselves, so one that moved
// would read as Stationary.
void ScriptedInput::Apply(long long first, long long last, DeviceInput& d) {
  ApplyHeld(first, last, d);
  std::vector<Vector2> touches;
  for (auto& l : lines_) {
    if (last < l.from || first > l.to) continue;
    // Overlapping lines hold ten touches at most, as a screen reports.
    for (auto t : l.touches)
      if (touches.size() < kMaxTouches) touches.push_back(t);
  }
  // Touch i of this frame continues touch i of the previous one.
  std::vector<Touch> out;
  for (size_t i = 0; i < touches.size(); ++i) {
    Touch t;
    t.fingerId = static_cast<int>(i);
    t.position = touches[i];
    if (i < lastTouches_.size()) {
      t.deltaPosition = touches[i] - lastTouches_[i];
      t.phase = t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    out.push_back(t);
  }
  // Touches beyond this frame's count are reported once as Ended where they last were. Storing the
  // shorter list at the end keeps them out of the next frame.
  for (size_t i = touches.size(); i < lastTouches_.size(); ++i) {
    Touch t;
    t.fingerId = static_cast<int>(i);
    t.position = lastTouches_[i];
    t.phase = TouchPhase::Ended;
    out.push_back(t);
  }
  if (!out.empty()) d.SetTouchSupported(true);
  d.SetTouches(std::move(out));
  lastTouches_ = touches;
}

void ScriptedInput::PollPlatform() {
  DeviceInput* d = DeviceInput::Get();
  if (!d || gameKeyed_) return;
  if (auto* player = Runtime::Current().Get<InputPlayer>(); player && player->playing()) return;
  // Runs before the clock counts the frame: this frame's number is one more.
  Runtime& rt = Runtime::Current();
  long long frame = rt.clock().frameCount() + 1;
  long long first = frame, last = frame;
  if (rt.headless()) {
    // Real time: the script runs on through menus that stop the game clock.
    double seconds = rt.headlessFrameSeconds();
    // At 1/30 second a frame, game frame 2 spans 1/30 to 2/30 and so holds script frames 3 and 4.
    ScriptFrames(static_cast<double>(frame - 1) * seconds, static_cast<double>(frame) * seconds, first, last);
  }
  Apply(first, last, *d);
}

void ScriptedInput::BeforePhysicsStep() {
  Runtime& rt = Runtime::Current();
  DeviceInput* d = DeviceInput::Get();
  if (!d || !rt.headless()) return;
  // A replay drives the devices from its recording: the script stands aside.
  if (auto* player = rt.Get<InputPlayer>(); player && player->playing()) return;
  // The step's moment in the script's own (real) time: its game time plus
  // the time the game clock has stood still so far.
  const Clock& clock = rt.clock();
  // Keyed to game time, the step at `origin_` gives 0, which is script frame 1. Otherwise, with a
  // fixed time and game time of 1 second and a real time of 3, the clock has stood still for 2
  // seconds and the step falls at 3, from script frame 181 on.
  double at = gameKeyed_ ? clock.fixedTime() - origin_ : clock.fixedTime() + (clock.realtimeSinceStartup() - clock.time());
  long long first = 0, last = 0;
  ScriptFrames(at, at + Clock::kFixedStep, first, last);
  // ApplyHeld rather than Apply: several steps may fall in one frame, and the touches must not
  // advance with each.
  ApplyHeld(first, last, *d);
}

}  // namespace pl
