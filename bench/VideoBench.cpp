// Promo clip decoding at 720p. The player must stay ahead of real time with
// all decoding on its one worker thread:
//  - BM_DecodeClip720p: the worker's whole job (read, decode, convert each
//    picture to RGBA, convert the sound) for one shipped promo clip, on the
//    calling thread. "x_realtime" is clip seconds decoded per wall second; it
//    must stay well above 1.
//  - BM_StreamPictures720p: the whole player pipeline as fast as it goes:
//    the main thread asks for each picture in turn (30 a clip second) and
//    waits when the worker has not decoded it yet. Time per picture below
//    33 ms means the worker keeps ahead; "x_realtime" as above.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/video/VideoStream.h"
#include "platform/video/ffmpeg/FfmpegDecoder.h"
#include "platform/video/ffmpeg/FfmpegVideoStream.h"

namespace {

std::string ClipPath() {
  auto p = pl::Resources().Find("video/promo_alpine", {".webm"});
  return p.value_or("");
}

void BM_DecodeClip720p(benchmark::State& state) {
  std::string error;
  auto d = pl::FfmpegDecoder::Open(ClipPath(), &error);
  if (!d) {
    state.SkipWithError(("no clip: " + error).c_str());
    return;
  }
  std::vector<uint8_t> rgba(static_cast<size_t>(d->width()) * d->height() * 4);
  int64_t pictures = 0;
  double seconds = 0;
  for (auto _ : state) {
    d->Rewind();
    for (;;) {
      auto step = d->Next();
      if (step == pl::FfmpegDecoder::Step::Picture) {
        d->ConvertPicture(rgba.data());
        ++pictures;
      } else if (step != pl::FfmpegDecoder::Step::Sound) {
        break;
      }
    }
    seconds += d->length();
  }
  state.counters["pictures_per_s"] = benchmark::Counter(static_cast<double>(pictures), benchmark::Counter::kIsRate);
  state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(d->width()) + "x" + std::to_string(d->height()));
}
BENCHMARK(BM_DecodeClip720p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StreamPictures720p(benchmark::State& state) {
  std::string error;
  auto s = pl::FfmpegVideoStream::Open(ClipPath(), "promo_alpine", &error);
  if (!s) {
    state.SkipWithError(("no clip: " + error).c_str());
    return;
  }
  pl::VideoFrame frame;
  s->SetPlaying(true);
  double t = 0, seconds = 0;
  const double step = 1.0 / 30.0;
  int64_t shown = 0;
  for (auto _ : state) {
    if (t + step > s->length()) t = -step;  // the next call starts the clip over
    t += step;
    shown += s->FrameAt(t, frame);
    seconds += step;
  }
  state.counters["shown"] = static_cast<double>(shown);
  state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamPictures720p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
