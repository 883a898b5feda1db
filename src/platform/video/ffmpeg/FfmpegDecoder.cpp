/*
 * Decodes a clip file with FFmpeg into RGBA pictures and 16-bit interleaved sound, on the caller's
 * thread. Open prepares the picture decoder, the optional sound decoder and the resampler. Next is
 * then called repeatedly: it feeds packets to both decoders and returns as soon as one picture or
 * piece of sound is ready. One frame object is shared by both tracks, so a picture must be
 * converted with ConvertPicture before the following Next. Rewind makes the same decoder usable
 * from the start again.
 */
#include "platform/video/ffmpeg/FfmpegDecoder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/video/ffmpeg/FfmpegHandles.h"

namespace pl {

using namespace ffmpeg;

namespace {

// One elementary stream and its decoder.
struct Track {
  int index = -1;
  CodecHandle codec;
  AVRational timeBase{0, 1};
  bool mayHaveOutput = false;  // a packet (or the end) was sent since the last "again"
  bool finished = false;       // the decoder has given everything
  bool open() const { return codec != nullptr; }
};

// Fills `t` only after every call has succeeded, so a failed track stays closed. When the file has
// no usable stream of this type, it returns false and leaves `error` alone, which lets Open tell
// "no picture stream" from a decoder that would not start.
bool OpenTrack(AVFormatContext* fmt, AVMediaType type, Track& t, std::string* error) {
  const AVCodec* codec = nullptr;
  int index = Av().av_find_best_stream(fmt, type, -1, -1, &codec, 0);
  if (index < 0 || !codec) return false;
  AVStream* s = fmt->streams[index];
  CodecHandle ctx(Av().avcodec_alloc_context3(codec));
  if (!ctx || Av().avcodec_parameters_to_context(ctx.get(), s->codecpar) < 0) {
    if (error) *error = "cannot set up the decoder";
    return false;
  }
  // All decoding happens on the caller's thread.
  ctx->thread_count = 1;
  ctx->thread_type = 0;
  // Packets are sent on with their timestamps unscaled, so the decoder has to know the stream's
  // unit.
  ctx->pkt_timebase = s->time_base;
  int r = Av().avcodec_open2(ctx.get(), codec, nullptr);
  if (r < 0) {
    if (error) *error = "cannot open the decoder: " + ErrorText(r);
    return false;
  }
  t.index = index;
  t.codec = std::move(ctx);
  t.timeBase = s->time_base;
  return true;
}

}  // namespace

struct FfmpegDecoder::Impl {
  FormatHandle format;
  Track video, audio;
  FrameHandle frame{Av().av_frame_alloc()};
  PacketHandle packet{Av().av_packet_alloc()};
  ScalerHandle scaler;
  ResamplerHandle resampler;
  double start = 0;  // clip time 0, in seconds of the file
  double length = 0;
  double frameDuration = 1.0 / 30.0;
  int width = 0, height = 0;
  int channels = 0, rate = 0;
  bool inputEnded = false;
  double pictureTime = 0;
  std::vector<int16_t> pcm;
  size_t pcmFrames = 0;
  double pcmTime = 0;
  std::string error;

  // Turns a stream timestamp into clip time: 90000 in units of 1/90000 s, with `start` at 0.25,
  // gives 0.75. A frame without a timestamp counts as time 0.
  double Seconds(const Track& t, int64_t ts) const {
    if (ts == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(ts) * av_q2d(t.timeBase) - start;
  }

  // Converts the sound frame held in `frame`; false on a conversion failure.
  bool ConvertSound() {
    // This is an upper bound per channel, including samples the resampler still holds. A bound of
    // 1024 with 2 channels needs 2048 values in `pcm`.
    int outCap = Av().swr_get_out_samples(resampler.get(), frame->nb_samples);
    if (outCap < 0) return false;
    size_t need = static_cast<size_t>(outCap) * static_cast<size_t>(channels);
    if (pcm.size() < need) pcm.resize(need);  // grows over the first few pieces only
    uint8_t* out = reinterpret_cast<uint8_t*>(pcm.data());
    int got = Av().swr_convert(resampler.get(), &out, outCap, const_cast<const uint8_t**>(frame->extended_data),
                          frame->nb_samples);
    if (got < 0) return false;
    // `pcm` never shrinks, so only this count tells how much of it belongs to the current piece.
    pcmFrames = static_cast<size_t>(got);
    // `start` comes from the picture stream, which puts sound and pictures on one clock; sound
    // that begins before the first picture gets a negative time.
    pcmTime = Seconds(audio, frame->best_effort_timestamp);
    return true;
  }
};

FfmpegDecoder::FfmpegDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FfmpegDecoder::~FfmpegDecoder() = default;

std::unique_ptr<FfmpegDecoder> FfmpegDecoder::Open(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<FfmpegDecoder> {
    if (error) *error = why;
    return nullptr;
  };
  std::string missing;
  // Must come before Impl is built, because its frame and packet initialisers already call through
  // Av().
  if (!Load(&missing)) return fail(missing);
  auto d = std::make_unique<Impl>();
  if (!d->frame || !d->packet) return fail("out of memory");
  AVFormatContext* raw = nullptr;
  int r = Av().avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
  if (r < 0) return fail("not a clip (" + ErrorText(r) + ")");
  d->format.reset(raw);
  r = Av().avformat_find_stream_info(raw, nullptr);
  if (r < 0) return fail("no stream information (" + ErrorText(r) + ")");
  std::string why;
  if (!OpenTrack(raw, AVMEDIA_TYPE_VIDEO, d->video, &why)) return fail(why.empty() ? "no picture stream" : why);
  OpenTrack(raw, AVMEDIA_TYPE_AUDIO, d->audio, nullptr);  // sound is optional

  AVStream* vs = raw->streams[d->video.index];
  d->width = d->video.codec->width;
  d->height = d->video.codec->height;
  if (d->width <= 0 || d->height <= 0) return fail("pictures without a size");
  if (d->width > kMaxSide || d->height > kMaxSide) return fail("pictures larger than " + std::to_string(kMaxSide) + " pixels a side");
  // Many files do not begin at timestamp 0; subtracting this makes the picture stream start at
  // clip time 0.
  if (vs->start_time != AV_NOPTS_VALUE) d->start = static_cast<double>(vs->start_time) * av_q2d(vs->time_base);
  // The average rate is preferred, with the stream's base rate as fallback. A rate of 25/1 gives
  // 0.04 s per picture; if neither is usable, the default of 1/30 s stays.
  AVRational fps = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
  if (fps.num > 0 && fps.den > 0) d->frameDuration = av_q2d(av_inv_q(fps));
  // The container's duration counts in units of AV_TIME_BASE, so 7500000 is 7.5 s; the picture
  // stream's own duration counts in its time base.
  if (raw->duration > 0) {
    d->length = static_cast<double>(raw->duration) / AV_TIME_BASE;
  } else if (vs->duration > 0) {
    d->length = static_cast<double>(vs->duration) * av_q2d(vs->time_base);
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (!(d->length > 0) || !std::isfinite(d->length)) return fail("no known length");

  if (d->audio.open()) {
    AVCodecContext* a = d->audio.codec.get();
    // Sound with more than two channels is mixed down to stereo: 6 becomes 2, and an unknown count
    // of 0 becomes 1. The sample rate is kept.
    d->channels = std::clamp(a->ch_layout.nb_channels, 1, 2);
    d->rate = a->sample_rate;
    AVChannelLayout outLayout;
    Av().av_channel_layout_default(&outLayout, d->channels);
    SwrContext* swr = nullptr;
    r = Av().swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, d->rate, &a->ch_layout, a->sample_fmt, a->sample_rate,
                            0, nullptr);
    Av().av_channel_layout_uninit(&outLayout);
    // Ownership is taken before the checks, so the context is released on failure too.
    d->resampler.reset(swr);
    if (r < 0 || d->rate <= 0 || Av().swr_init(swr) < 0) {
      d->audio = Track{};  // the pictures still play, silently
      d->resampler.reset();
      d->channels = d->rate = 0;
    }
  }
  return std::unique_ptr<FfmpegDecoder>(new FfmpegDecoder(std::move(d)));
}

double FfmpegDecoder::length() const { return impl_->length; }
double FfmpegDecoder::frameDuration() const { return impl_->frameDuration; }
int FfmpegDecoder::width() const { return impl_->width; }
int FfmpegDecoder::height() const { return impl_->height; }
bool FfmpegDecoder::hasSound() const { return impl_->audio.open(); }
int FfmpegDecoder::soundChannels() const { return impl_->channels; }
int FfmpegDecoder::soundRate() const { return impl_->rate; }
double FfmpegDecoder::pictureTime() const { return impl_->pictureTime; }
const int16_t* FfmpegDecoder::sound() const { return impl_->pcm.data(); }
size_t FfmpegDecoder::soundFrames() const { return impl_->pcmFrames; }
double FfmpegDecoder::soundTime() const { return impl_->pcmTime; }
const std::string& FfmpegDecoder::error() const { return impl_->error; }

// Runs until there is something to hand out. Each round first asks the decoders for finished
// frames, pictures before sound, and reads a packet only when neither returned one. A packet need
// not yield a frame at once, since decoders may hold several back, so one call can read many
// packets. After the last frame it returns End, and does so again on further calls until Rewind.
FfmpegDecoder::Step FfmpegDecoder::Next() {
  Impl& d = *impl_;
  auto fail = [&](const std::string& why, int code) {
    d.error = why + " (" + ErrorText(code) + ")";
    return Step::Error;
  };
  for (;;) {
    // Hand out what the decoders hold before reading more.
    for (Track* t : {&d.video, &d.audio}) {
      if (!t->open() || !t->mayHaveOutput) continue;
      int r = Av().avcodec_receive_frame(t->codec.get(), d.frame.get());
      if (r == AVERROR(EAGAIN)) {
        t->mayHaveOutput = false;
        continue;
      }
      if (r == AVERROR_EOF) {
        t->mayHaveOutput = false;
        t->finished = true;
        continue;
      }
      if (r < 0) return fail(t == &d.video ? "damaged pictures" : "damaged sound", r);
      if (t == &d.video) {
        d.pictureTime = d.Seconds(d.video, d.frame->best_effort_timestamp);
        // The picture stays in `frame`, unconverted, so a caller that is running late can skip it
        // without paying for the conversion.
        return Step::Picture;
      }
      bool converted = d.ConvertSound();
      Av().av_frame_unref(d.frame.get());
      if (!converted) return fail("sound conversion failed", AVERROR(EINVAL));
      // The resampler may keep a short piece to itself and give no samples; the loop then simply
      // goes on.
      if (d.pcmFrames > 0) return Step::Sound;
    }
    if (d.inputEnded) {
      bool videoDone = d.video.finished || !d.video.mayHaveOutput;
      bool audioDone = !d.audio.open() || d.audio.finished || !d.audio.mayHaveOutput;
      if (videoDone && audioDone) return Step::End;
      continue;
    }
    int r = Av().av_read_frame(d.format.get(), d.packet.get());
    if (r == AVERROR_EOF) {
      d.inputEnded = true;
      for (Track* t : {&d.video, &d.audio})
        if (t->open()) {
          // A null packet puts the decoder into draining: it gives out the frames it held back and
          // then reports end of file, which sets `finished`.
          Av().avcodec_send_packet(t->codec.get(), nullptr);  // drain
          t->mayHaveOutput = true;
        }
      continue;
    }
    if (r < 0) return fail("unreadable data", r);
    Track* t = d.packet->stream_index == d.video.index ? &d.video
               : (d.audio.open() && d.packet->stream_index == d.audio.index) ? &d.audio
                                                                              : nullptr;
    // Packets of other streams, such as subtitles or a sound track that could not be opened, are
    // dropped.
    if (t) {
      r = Av().avcodec_send_packet(t->codec.get(), d.packet.get());
      t->mayHaveOutput = true;
    }
    Av().av_packet_unref(d.packet.get());
    if (t && r < 0 && r != AVERROR(EAGAIN)) return fail(t == &d.video ? "damaged pictures" : "damaged sound", r);
  }
}

// Call only after Next has returned Picture, and once per picture, since the frame is released at
// the end. `rgba` must have room for width * height * 4 bytes, rows packed without padding: 1280
// by 720 takes 3686400. If no scaler can be made, the buffer is left as it was.
void FfmpegDecoder::ConvertPicture(uint8_t* rgba) {
  Impl& d = *impl_;
  AVFrame* f = d.frame.get();
  // The call either reuses the old context or frees it and makes a new one, so the handle gives up
  // ownership first and takes back the result. A frame whose size changes mid-clip is still scaled
  // to the size found by Open.
  d.scaler.reset(Av().sws_getCachedContext(d.scaler.release(), f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                      d.width, d.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (d.scaler) {
    uint8_t* dst[4] = {rgba, nullptr, nullptr, nullptr};
    int dstStride[4] = {d.width * 4, 0, 0, 0};
    Av().sws_scale(d.scaler.get(), f->data, f->linesize, 0, f->height, dst, dstStride);
  }
  Av().av_frame_unref(f);
}

// Seeking moves only the file position, so the decoders and the resampler are cleared as well;
// otherwise frames from before the jump would come out first. The flush also ends draining,
// without which a decoder that reached its end would accept no more packets.
bool FfmpegDecoder::Rewind() {
  Impl& d = *impl_;
  int r = Av().av_seek_frame(d.format.get(), -1, 0, AVSEEK_FLAG_BACKWARD);
  // The second attempt accepts any position at or before 0.
  if (r < 0) r = Av().avformat_seek_file(d.format.get(), -1, INT64_MIN, 0, 0, 0);
  for (Track* t : {&d.video, &d.audio})
    if (t->open()) {
      Av().avcodec_flush_buffers(t->codec.get());
      t->mayHaveOutput = false;
      t->finished = false;
    }
  if (d.resampler) Av().swr_init(d.resampler.get());  // drops buffered samples
  d.inputEnded = false;
  d.error.clear();
  if (r < 0) {
    d.error = "cannot go back to the start (" + ErrorText(r) + ")";
    return false;
  }
  return true;
}

}  // namespace pl
