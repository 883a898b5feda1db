/*
 * Packs a sequence of device frames and steps into bytes by storing only what changed since the
 * frame before, and unpacks them again. Append writes either a tag with the changed parts or, for
 * a run of unchanged frames, a single count; Reader::Next undoes this one frame per call. Both
 * sides start from the same earlier frame and step, rounded by Quantise, and keep their own copy
 * of the last frame, so they must read and write the parts in the same order and with the same
 * scales.
 */
#include "platform/input/InputTape.h"

#include <algorithm>
#include <cmath>

namespace pl {

namespace {

constexpr float kAxisScale = 32767.0f;  // pad axes
constexpr float kPixelScale = 16.0f;    // screen positions
constexpr float kTiltScale = 4096.0f;   // acceleration in g
constexpr uint64_t kMaxTouches = 20;

// The parts that change most often have the low bits, so that their tags
// take one byte.
enum Part : uint64_t {
  // These bits are part of the stored format. A tag is the mask shifted up by one, so masks below
  // 64 fit in one varint byte: kTouches alone gives 65, while kTilt alone gives 129 and takes two.
  kStepNs = 1 << 0, kKeys = 1 << 1, kPadAxes = 1 << 2, kPadButtons = 1 << 3,
  kPointer = 1 << 4, kTouches = 1 << 5, kTilt = 1 << 6, kScreen = 1 << 7, kStep = 1 << 8,
};

// A measured step is a whole number of nanoseconds; it is kept as the
// change from the last one (a few bytes). Other steps keep all their bits.
bool WholeNanoseconds(double step, int64_t& ns) {
  if (!(step >= 0 && step < 1e6)) return false;
  ns = std::llround(step * 1e9);
  // Accepted only if the division gives back the very same double. 0.016 becomes 16000000 ns and
  // passes; 1.0 / 60 becomes 16666667 ns, which reads back as 0.016666667, so it is refused and
  // kept as a full double.
  return static_cast<double>(ns) / 1e9 == step;
}
// The base for step deltas. Append and Next both round the last step this way, so a delta works
// even after a step that was stored with all its bits.
int64_t Nanoseconds(double step) { return std::llround(std::clamp(step, 0.0, 1e6) * 1e9); }

// With the pixel scale 16, 100.3 becomes 1605, which FromQ turns into 100.3125.
int64_t ToQ(float v, float scale) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * scale)); }
float FromQ(int64_t q, float scale) { return static_cast<float>(static_cast<double>(q) / scale); }
float Round(float v, float scale) { return FromQ(ToQ(v, scale), scale); }

// Thirteen buttons fill bits 0 to 12, hence the 0x1fff limit in Next; connected with a held gives
// 3. SetPadBits must list them in the same order.
uint64_t PadBits(const PadState& p) {
  const bool bits[] = {p.connected, p.a, p.b, p.x, p.y, p.start, p.back, p.lb, p.rb, p.up, p.down, p.left, p.right};
  uint64_t v = 0;
  for (size_t i = 0; i < std::size(bits); ++i)
    if (bits[i]) v |= 1ull << i;
  return v;
}

void SetPadBits(PadState& p, uint64_t v) {
  bool* bits[] = {&p.connected, &p.a, &p.b, &p.x, &p.y, &p.start, &p.back, &p.lb, &p.rb, &p.up, &p.down, &p.left, &p.right};
  for (size_t i = 0; i < std::size(bits); ++i) *bits[i] = (v >> i) & 1;
}

// The index, 0 to 5, is also the axis's bit in the stored axis mask, so the order is part of the
// format.
float* Axis(PadState& p, int i) {
  float* axes[] = {&p.lx, &p.ly, &p.rx, &p.ry, &p.lt, &p.rt};
  return axes[i];
}
float AxisValue(const PadState& p, int i) { return *Axis(const_cast<PadState&>(p), i); }

bool SameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].fingerId != b[i].fingerId || a[i].phase != b[i].phase || a[i].position != b[i].position ||
        a[i].deltaPosition != b[i].deltaPosition)
      return false;
  return true;
}

}  // namespace

void InputTape::Quantise(DeviceFrame& f) {
  for (int i = 0; i < 6; ++i) *Axis(f.pad, i) = Round(*Axis(f.pad, i), kAxisScale);
  for (Touch& t : f.touches) {
    t.position = {Round(t.position.x, kPixelScale), Round(t.position.y, kPixelScale)};
    t.deltaPosition = {Round(t.deltaPosition.x, kPixelScale), Round(t.deltaPosition.y, kPixelScale)};
  }
  f.pointer = {Round(f.pointer.x, kPixelScale), Round(f.pointer.y, kPixelScale)};
  f.acceleration = {Round(f.acceleration.x, kTiltScale), Round(f.acceleration.y, kTiltScale),
                    Round(f.acceleration.z, kTiltScale)};
  f.screen = {std::round(f.screen.x), std::round(f.screen.y)};
}

// The starting frame is rounded too, so that the first frame's deltas are taken between values the
// reader can rebuild.
InputTape::InputTape(const DeviceFrame& before, double stepBefore) : last_(before), lastStep_(stepBefore) {
  Quantise(last_);
}

void InputTape::Append(const DeviceFrame& f, double step) {
  ++frames_;
  uint64_t mask = 0;
  if (f.keys != last_.keys) mask |= kKeys;
  if (PadBits(f.pad) != PadBits(last_.pad)) mask |= kPadButtons;
  uint64_t axes = 0;
  // Compared as scaled integers, so a movement too small to store does not count as a change.
  for (int i = 0; i < 6; ++i)
    if (ToQ(AxisValue(f.pad, i), kAxisScale) != ToQ(AxisValue(last_.pad, i), kAxisScale)) axes |= 1u << i;
  if (axes) mask |= kPadAxes;
  if (!SameTouches(f.touches, last_.touches) || f.touchSupported != last_.touchSupported) mask |= kTouches;
  if (f.pointerHeld != last_.pointerHeld || f.pointer != last_.pointer) mask |= kPointer;
  if (f.accelerometer != last_.accelerometer || f.acceleration != last_.acceleration) mask |= kTilt;
  if (f.screen != last_.screen) mask |= kScreen;
  int64_t ns = 0;
  // ns is filled in by this call and is written below only when kStepNs was chosen.
  if (step != lastStep_) mask |= WholeNanoseconds(step, ns) ? kStepNs : kStep;
  if (mask == 0) {
    ++idle_;
    return;
  }
  // The waiting run must go out before this frame to keep the order. The low bit of a tag tells
  // the two kinds apart: three unchanged frames give 6, a frame where only the keys changed gives
  // 5.
  if (idle_) out_.U(idle_ << 1);
  idle_ = 0;
  // The parts follow in a fixed order that is not the bit order: buttons come before axes, and a
  // full step comes last.
  out_.U((mask << 1) | 1);
  if (mask & kStepNs) out_.S(ns - Nanoseconds(lastStep_));
  if (mask & kKeys) out_.U(f.keys);
  if (mask & kPadButtons) out_.U(PadBits(f.pad));
  if (mask & kPadAxes) {
    // Deltas are taken between scaled integers rather than floats, so rounding errors do not add
    // up along the tape.
    out_.U(axes);
    for (int i = 0; i < 6; ++i)
      if (axes & (1u << i)) out_.S(ToQ(AxisValue(f.pad, i), kAxisScale) - ToQ(AxisValue(last_.pad, i), kAxisScale));
  }
  if (mask & kTouches) {
    out_.U(f.touchSupported ? 1 : 0);
    // Touches are stored whole, not as deltas, since the list can change its length from frame to
    // frame.
    out_.U(f.touches.size());
    for (const Touch& t : f.touches) {
      out_.S(t.fingerId);
      out_.U(static_cast<uint64_t>(t.phase));
      out_.S(ToQ(t.position.x, kPixelScale));
      out_.S(ToQ(t.position.y, kPixelScale));
      out_.S(ToQ(t.deltaPosition.x, kPixelScale));
      out_.S(ToQ(t.deltaPosition.y, kPixelScale));
    }
  }
  if (mask & kPointer) {
    out_.U(f.pointerHeld ? 1 : 0);
    out_.S(ToQ(f.pointer.x, kPixelScale));
    out_.S(ToQ(f.pointer.y, kPixelScale));
  }
  if (mask & kTilt) {
    out_.U(f.accelerometer ? 1 : 0);
    out_.S(ToQ(f.acceleration.x, kTiltScale) - ToQ(last_.acceleration.x, kTiltScale));
    out_.S(ToQ(f.acceleration.y, kTiltScale) - ToQ(last_.acceleration.y, kTiltScale));
    out_.S(ToQ(f.acceleration.z, kTiltScale) - ToQ(last_.acceleration.z, kTiltScale));
  }
  if (mask & kScreen) {
    // The varint is unsigned, so a negative size is stored as 0.
    out_.U(static_cast<uint64_t>(std::max(0.0f, f.screen.x)));
    out_.U(static_cast<uint64_t>(std::max(0.0f, f.screen.y)));
  }
  if (mask & kStep) out_.D(step);
  last_ = f;
  lastStep_ = step;
}

// A run still being counted is added to a copy, so asking for the bytes midway does not split it
// and appending can go on.
std::string InputTape::bytes() const {
  if (!idle_) return out_.bytes();
  ByteWriter tail;
  tail.U(idle_ << 1);
  return out_.bytes() + tail.bytes();
}

// `before` and `stepBefore` must be the ones the tape was written with, or the delta-coded values
// come out shifted.
InputTape::Reader::Reader(std::string_view bytes, const DeviceFrame& before, double stepBefore)
    : in_(bytes), last_(before), lastStep_(stepBefore) {
  Quantise(last_);
}

// Returns false at the end of the tape as well as on malformed input; `f` and `step` are then left
// untouched.
bool InputTape::Reader::Next(DeviceFrame& f, double& step) {
  if (idle_ == 0) {
    if (in_.atEnd() || !in_.ok()) return false;
    uint64_t tag;
    if (!in_.U(tag)) return false;
    if (!(tag & 1)) {
      idle_ = tag >> 1;
      // A run of zero would make the decrement below wrap around to a huge count.
      if (idle_ == 0) return false;
    } else {
      const uint64_t mask = tag >> 1;
      // Refuses unknown bits (masks of 512 and up) and a step given in both forms at once.
      if (mask >= (kStep << 1) || ((mask & kStep) && (mask & kStepNs))) return false;
      // Parts are decoded into a copy, so a failure halfway leaves last_ as it was.
      DeviceFrame n = last_;
      uint64_t u;
      int64_t s;
      double nextStep = lastStep_;
      if (mask & kStepNs) {
        if (!in_.S(s)) return false;
        int64_t ns;
        // Ten seconds is the longest step accepted, here and for the full double below.
        if (!AddDelta(Nanoseconds(lastStep_), s, ns) || ns < 0 || ns > 10'000'000'000LL) return false;
        nextStep = static_cast<double>(ns) / 1e9;
      }
      if (mask & kKeys) {
        if (!in_.U(u, 0xffffffffu)) return false;
        n.keys = static_cast<uint32_t>(u);
      }
      if (mask & kPadButtons) {
        if (!in_.U(u, 0x1fff)) return false;
        SetPadBits(n.pad, u);
      }
      if (mask & kPadAxes) {
        if (!in_.U(u, 0x3f)) return false;
        for (int i = 0; i < 6; ++i)
          if (u & (1u << i)) {
            int64_t q;
            if (!in_.S(s) || !AddDelta(ToQ(AxisValue(last_.pad, i), kAxisScale), s, q)) return false;
            *Axis(n.pad, i) = FromQ(q, kAxisScale);
          }
      }
      if (mask & kTouches) {
        uint64_t count;
        // The count is checked before the list is sized by it, so a damaged tape cannot ask for a
        // huge allocation.
        if (!in_.U(u, 1) || !in_.U(count, kMaxTouches)) return false;
        n.touchSupported = u != 0;
        n.touches.assign(count, Touch{});
        for (Touch& t : n.touches) {
          int64_t id, x, y, dx, dy;
          uint64_t phase;
          if (!in_.S(id) || !in_.U(phase, static_cast<uint64_t>(TouchPhase::Canceled)) || !in_.S(x) || !in_.S(y) ||
              !in_.S(dx) || !in_.S(dy))
            return false;
          t.fingerId = static_cast<int>(id);
          t.phase = static_cast<TouchPhase>(phase);
          t.position = {FromQ(x, kPixelScale), FromQ(y, kPixelScale)};
          t.deltaPosition = {FromQ(dx, kPixelScale), FromQ(dy, kPixelScale)};
        }
      }
      if (mask & kPointer) {
        int64_t x, y;
        if (!in_.U(u, 1) || !in_.S(x) || !in_.S(y)) return false;
        n.pointerHeld = u != 0;
        n.pointer = {FromQ(x, kPixelScale), FromQ(y, kPixelScale)};
      }
      if (mask & kTilt) {
        int64_t x, y, z;
        // Each variable holds the delta first and then the sum.
        if (!in_.U(u, 1) || !in_.S(x) || !in_.S(y) || !in_.S(z) ||
            !AddDelta(ToQ(last_.acceleration.x, kTiltScale), x, x) ||
            !AddDelta(ToQ(last_.acceleration.y, kTiltScale), y, y) ||
            !AddDelta(ToQ(last_.acceleration.z, kTiltScale), z, z))
          return false;
        n.accelerometer = u != 0;
        n.acceleration = {FromQ(x, kTiltScale), FromQ(y, kTiltScale), FromQ(z, kTiltScale)};
      }
      if (mask & kScreen) {
        uint64_t w, h;
        if (!in_.U(w, 1 << 16) || !in_.U(h, 1 << 16)) return false;
        n.screen = {static_cast<float>(w), static_cast<float>(h)};
      }
      if (mask & kStep) {
        double d;
        if (!in_.D(d) || !std::isfinite(d) || d < 0 || d > 10) return false;
        nextStep = d;
      }
      last_ = n;
      lastStep_ = nextStep;
      f = last_;
      step = lastStep_;
      return true;
    }
  }
  // One frame of the run is used up per call: a tag of 6 sets idle_ to 3, so this call and the
  // next two repeat last_ without reading any bytes.
  --idle_;
  f = last_;
  step = lastStep_;
  return true;
}

}  // namespace pl
