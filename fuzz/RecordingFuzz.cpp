// Feeds arbitrary bytes to the recording reader, as a replay file from
// outside would come. Whatever reads must play its input to the end without
// reading past it, decode its ghost track, and write out to bytes that read
// back to the same recording.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input/InputTape.h"
#include "platform/input/Recording.h"
#include "replay/RideTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pl::Recording rec;
  std::string error;
  if (!pl::Recording::Read({reinterpret_cast<const char*>(data), size}, rec, &error)) return 0;
  pl::InputTape::Reader reader(rec.tape, rec.before, rec.stepBefore);
  pl::DeviceFrame frame;
  double step = 0;
  for (long long n = 0; n < rec.frames && reader.Next(frame, step); ++n) {
    if (!(step >= 0 && step <= 10)) std::abort();
  }
  if (auto it = rec.sections.find("track"); it != rec.sections.end()) {
    powderline::RideTrack track;
    track.Decode(it->second);
  }
  pl::Recording again;
  if (!pl::Recording::Read(rec.Write(), again, &error)) std::abort();
  if (again.tape != rec.tape || again.results != rec.results || again.frames != rec.frames) std::abort();
  return 0;
}
