/*
 * Turns a Recording into one string of bytes and back, and moves that string to and from disk.
 * Save calls Write, and Load hands the whole file to Read. The stream carries no field names, so
 * Write and Read must go through the same fields in the same order; a change to one needs the same
 * change to the other. CompareResults stands apart from the bytes and works on two result maps.
 */
#include "platform/input/Recording.h"

#include <filesystem>
#include <fstream>

#include "platform/input/ByteCodec.h"
#include "platform/input/InputTape.h"

namespace pl {

namespace {

constexpr std::string_view kMagic = "PLREC\n";
// Bounds the entry count of a map or of the settings (1,048,576), so a damaged count is refused
// before any loop runs on it.
constexpr uint64_t kMaxCount = 1 << 20;

void WriteMap(ByteWriter& w, const std::map<std::string, std::string>& m) {
  w.U(m.size());
  for (auto& [k, v] : m) {
    w.Str(k);
    w.Str(v);
  }
}

// Adds to `m` without clearing it and stops at the first entry that fails, leaving the earlier
// ones in place. Read starts from an empty Recording, so nothing old mixes in.
bool ReadMap(ByteReader& r, std::map<std::string, std::string>& m) {
  uint64_t n;
  if (!r.U(n, kMaxCount)) return false;
  for (uint64_t i = 0; i < n; ++i) {
    std::string k, v;
    if (!r.Str(k, 1 << 10) || !r.Str(v, 64 << 20)) return false;
    // A key that occurs twice keeps its last value.
    m[k] = std::move(v);
  }
  return true;
}

}  // namespace

std::string Recording::Write() const {
  ByteWriter w;
  w.Raw(kMagic);
  w.U(kFormat);
  w.U(simulationVersion);
  w.Str(kind);
  w.Str(scene);
  w.U(seed);
  w.U(settings.size());
  for (const Setting& s : settings) {
    w.Str(s.key);
    // The flag tells Read which of the two values follows. Only that one is written; the other
    // comes back as its default.
    w.U(s.isInt ? 1 : 0);
    if (s.isInt)
      w.S(s.intValue);
    else
      w.Str(s.stringValue);
  }
  w.D(clock.deltaTime);
  w.D(clock.unscaledDeltaTime);
  w.D(clock.gameTime);
  w.D(clock.realTime);
  w.D(clock.fixedTime);
  w.D(clock.accumulator);
  w.S(clock.frameCount);
  w.S(clock.fixedStepCount);
  w.D(clock.timeScale);
  // The frame before the first goes in as a tape of one frame, coded against a default DeviceFrame
  // and a step of 0. Read has to start its Reader from that same base, or the deltas would decode
  // to something else.
  InputTape first;
  first.Append(before, stepBefore);
  w.Str(first.bytes());
  WriteMap(w, facts);
  w.S(frames);
  w.Str(tape);
  WriteMap(w, sections);
  WriteMap(w, results);
  return w.bytes();
}

bool Recording::Read(std::string_view bytes, Recording& out, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = what;
    return false;
  };
  // The settings and maps below are only added to, so a reused object must be emptied first. A
  // failed read leaves `out` partly filled.
  out = Recording{};
  if (bytes.substr(0, kMagic.size()) != kMagic) return fail("not a recording (no PLREC header)");
  ByteReader r(bytes.substr(kMagic.size()));
  uint64_t format, count, isInt;
  if (!r.U(format) || format != kFormat) return fail("unknown recording format");
  // The simulation version is read but not compared, so a recording from another version still
  // loads.
  if (!r.U(out.simulationVersion) || !r.Str(out.kind, 16) || !r.Str(out.scene, 256) || !r.U(out.seed))
    return fail("header cut short");
  if (out.kind != "run" && out.kind != "ride") return fail("unknown kind of recording");
  if (!r.U(count, kMaxCount)) return fail("settings cut short");
  for (uint64_t i = 0; i < count; ++i) {
    Setting s;
    if (!r.Str(s.key, 1 << 10) || !r.U(isInt, 1)) return fail("settings cut short");
    s.isInt = isInt != 0;
    // Stays 0 for a string setting, which then passes the range check and gets an intValue of 0.
    int64_t v = 0;
    if (s.isInt ? !r.S(v) : !r.Str(s.stringValue, 16 << 20)) return fail("settings cut short");
    if (v < INT32_MIN || v > INT32_MAX) return fail("a setting out of range");
    s.intValue = static_cast<int>(v);
    out.settings.push_back(std::move(s));
  }
  double scale;
  int64_t frameCount, stepCount;
  Clock::State& c = out.clock;
  if (!r.D(c.deltaTime) || !r.D(c.unscaledDeltaTime) || !r.D(c.gameTime) || !r.D(c.realTime) || !r.D(c.fixedTime) ||
      !r.D(c.accumulator) || !r.S(frameCount) || !r.S(stepCount) || !r.D(scale))
    return fail("clocks cut short");
  c.frameCount = frameCount;
  c.fixedStepCount = stepCount;
  c.timeScale = static_cast<float>(scale);
  std::string first;
  if (!r.Str(first, 4096)) return fail("first frame cut short");
  InputTape::Reader fr(first, {}, 0);
  if (!fr.Next(out.before, out.stepBefore)) return fail("first frame malformed");
  int64_t frames;
  if (!ReadMap(r, out.facts)) return fail("facts cut short");
  // The tape is kept coded: its length is checked here, its frames are not decoded.
  if (!r.S(frames) || frames < 0 || !r.Str(out.tape, 256 << 20)) return fail("input cut short");
  out.frames = frames;
  if (!ReadMap(r, out.sections)) return fail("sections cut short");
  if (!ReadMap(r, out.results)) return fail("results cut short");
  if (!r.atEnd()) return fail("data after the results");
  return true;
}

bool Recording::Save(const std::string& path, std::string* error) const {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // An error here is not reported on its own; opening the temporary file then fails and reports
  // it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Written beside and renamed, so a crash never leaves half a file.
  const std::string temp = path + ".part";
  {
    // The enclosing block closes the stream before the rename, so the file is moved with its
    // buffer written out.
    std::ofstream out(temp, std::ofstream::binary | std::ofstream::trunc);
    out << Write();
    if (!out) {
      if (error) *error = "cannot write " + path;
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec && error) *error = "cannot write " + path + ": " + ec.message();
  return !ec;
}

bool Recording::Load(const std::string& path, Recording& out, std::string* error) {
  std::ifstream in(path, std::ifstream::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A string of its own, so the message can be given the path in front and a null `error` needs no
  // special case.
  std::string e;
  if (!Read(bytes, out, &e)) {
    if (error) *error = path + ": " + e;
    return false;
  }
  return true;
}

// Walks the recorded results only, so a result that just the replay has is not reported. A
// recorded time of 61 with no replayed one gives "time: recorded 61, replayed (none)".
std::vector<std::string> CompareResults(const std::map<std::string, std::string>& recorded,
                                        const std::map<std::string, std::string>& replayed) {
  std::vector<std::string> out;
  for (auto& [k, v] : recorded) {
    auto it = replayed.find(k);
    const std::string now = it == replayed.end() ? "(none)" : it->second;
    if (now != v) out.push_back(k + ": recorded " + v + ", replayed " + now);
  }
  return out;
}

}  // namespace pl
