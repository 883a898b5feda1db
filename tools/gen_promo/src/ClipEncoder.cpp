/*
 * Turns RGBA pictures and 16-bit sound into a WebM file with the FFmpeg libraries. Open builds the
 * whole chain and writes the header, and must succeed before anything is added; Close flushes and
 * completes the file. Pictures go through the scaler to the video encoder, while sound goes
 * through the resampler into a FIFO that cuts it into encoder-sized frames. Both end in Encode,
 * which passes packets to the one muxer. Time comes only from running counts of pictures and
 * samples, so the caller must supply matching amounts of each.
 */
#include "ClipEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace genpromo {

namespace {

std::string Err(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

// Opus accepts 48 kHz but not, for example, 44.1 kHz. The encoder, its time base and the
// resampler's output must all agree on this rate.
constexpr int kRate = 48000;

}  // namespace

// Owns every FFmpeg object of one clip. The pointers stay null until Open fills them, so a
// half-finished Open can still be torn down.
struct ClipEncoder::Impl {
  Settings settings;
  AVFormatContext* out = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  // Both streams belong to `out` and are freed with it, so the destructor doesn't free them
  // separately.
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  int resamplerInChannels = 0, resamplerInRate = 0;
  AVAudioFifo* fifo = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* sound = nullptr;
  AVPacket* packet = nullptr;
  // The timestamp of the next picture, in units of one frame.
  int64_t pictures = 0;
  // The timestamp of the next sound frame, in samples at kRate, counting any silence used as
  // padding.
  int64_t soundSamples = 0;
  bool headerWritten = false;

  // Only releases memory and closes the file; the trailer is written by Close alone. The output
  // handle is reached through `out`, so it must be closed before `out` is freed.
  ~Impl() {
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    sws_freeContext(scaler);
    swr_free(&resampler);
    if (fifo) av_audio_fifo_free(fifo);
    av_frame_free(&picture);
    av_frame_free(&sound);
    av_packet_free(&packet);
    if (out) {
      if (out->pb) avio_closep(&out->pb);
      avformat_free_context(out);
    }
  }

  // Sends `frame` (null = flush) and writes every packet that comes out.
  bool Encode(AVCodecContext* ctx, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(ctx, frame) < 0) return false;
    for (;;) {
      int r = avcodec_receive_packet(ctx, packet);
      // One frame may yield no packet or several. EAGAIN means the encoder wants more input, and
      // EOF that a flush is complete; both are normal ends.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      // The muxer may choose its own time base when the header is written. With millisecond ticks,
      // picture 45 at 30 fps becomes 1500.
      av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // This call takes over the packet's data and leaves the packet blank, so the same one can be
      // reused on the next round.
      if (av_interleaved_write_frame(out, packet) < 0) return false;
    }
  }

  // Encodes whole codec frames from the FIFO (all that is left when `flush`).
  bool DrainSound(bool flush) {
    // A frame size of 0 means the encoder takes any length; 960 samples are then 20 ms.
    const int n = audio->frame_size > 0 ? audio->frame_size : 960;
    while (av_audio_fifo_size(fifo) >= n || (flush && av_audio_fifo_size(fifo) > 0)) {
      int take = std::min(n, av_audio_fifo_size(fifo));
      // The encoder may still hold the previous buffer, so each round drops this reference and
      // allocates a new one.
      av_frame_unref(sound);
      sound->nb_samples = n;
      sound->format = audio->sample_fmt;
      sound->sample_rate = audio->sample_rate;
      av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
      if (av_frame_get_buffer(sound, 0) < 0) return false;
      // Silence goes in first because the last read may be short: with 1200 samples left and n =
      // 960, the second frame holds 240 real samples and 720 silent ones.
      av_samples_set_silence(sound->data, 0, n, audio->ch_layout.nb_channels, audio->sample_fmt);
      av_audio_fifo_read(fifo, reinterpret_cast<void**>(sound->data), take);
      sound->pts = soundSamples;
      soundSamples += n;
      if (!Encode(audio, audioStream, sound)) return false;
    }
    return true;
  }
};

ClipEncoder::ClipEncoder() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl type to delete it.
ClipEncoder::~ClipEncoder() = default;

bool ClipEncoder::Open(const std::string& path, const Settings& s, std::string* error) {
  Impl& d = *impl_;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  d.settings = s;
  int r = avformat_alloc_output_context2(&d.out, nullptr, "webm", path.c_str());
  if (r < 0 || !d.out) return fail("no WebM muxer: " + Err(r));

  const AVCodec* vc = avcodec_find_encoder_by_name("libvpx-vp9");
  if (!vc) return fail("this FFmpeg has no VP9 encoder (libvpx-vp9)");
  d.video = avcodec_alloc_context3(vc);
  d.video->width = s.width;
  d.video->height = s.height;
  d.video->time_base = AVRational{1, s.fps};
  d.video->framerate = AVRational{s.fps, 1};
  d.video->pix_fmt = AV_PIX_FMT_YUV420P;
  d.video->bit_rate = static_cast<int64_t>(s.videoKbps) * 1000;
  // A key frame at least every two seconds, which limits how far a player must decode when
  // seeking.
  d.video->gop_size = s.fps * 2;
  d.video->thread_count = 1;
  av_opt_set(d.video->priv_data, "deadline", "good", 0);
  av_opt_set_int(d.video->priv_data, "cpu-used", 4, 0);
  // Must be set before avcodec_open2, since it makes the encoder put its setup data in the stream
  // header rather than in the packets.
  if (d.out->oformat->flags & AVFMT_GLOBALHEADER) d.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if ((r = avcodec_open2(d.video, vc, nullptr)) < 0) return fail("VP9 encoder: " + Err(r));
  d.videoStream = avformat_new_stream(d.out, nullptr);
  // Copied after the encoder is opened, because only then is its setup data available for the
  // header.
  avcodec_parameters_from_context(d.videoStream->codecpar, d.video);
  d.videoStream->time_base = d.video->time_base;

  const AVCodec* ac = avcodec_find_encoder_by_name("libopus");
  if (!ac) ac = avcodec_find_encoder_by_name("libvorbis");
  if (!ac) return fail("this FFmpeg has neither an Opus nor a Vorbis encoder");
  d.audio = avcodec_alloc_context3(ac);
  d.audio->sample_rate = kRate;
  av_channel_layout_default(&d.audio->ch_layout, 2);
  // Takes the first sample format the encoder lists; the FIFO and the resampler are built to the
  // same format.
  d.audio->sample_fmt = ac->sample_fmts ? ac->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
  d.audio->bit_rate = static_cast<int64_t>(s.audioKbps) * 1000;
  d.audio->time_base = AVRational{1, kRate};
  d.audio->thread_count = 1;
  if (d.out->oformat->flags & AVFMT_GLOBALHEADER) d.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if ((r = avcodec_open2(d.audio, ac, nullptr)) < 0) return fail(std::string(ac->name) + " encoder: " + Err(r));
  d.audioStream = avformat_new_stream(d.out, nullptr);
  avcodec_parameters_from_context(d.audioStream->codecpar, d.audio);
  d.audioStream->time_base = d.audio->time_base;
  // One second is only the starting size; the FIFO grows when more is written.
  d.fifo = av_audio_fifo_alloc(d.audio->sample_fmt, 2, kRate);

  d.scaler = sws_getContext(s.width, s.height, AV_PIX_FMT_RGBA, s.width, s.height, AV_PIX_FMT_YUV420P,
                            SWS_BILINEAR, nullptr, nullptr, nullptr);
  d.picture = av_frame_alloc();
  d.sound = av_frame_alloc();
  d.packet = av_packet_alloc();
  d.picture->format = AV_PIX_FMT_YUV420P;
  d.picture->width = s.width;
  d.picture->height = s.height;
  if (!d.scaler || !d.fifo || av_frame_get_buffer(d.picture, 0) < 0) return fail("out of memory");

  if ((r = avio_open(&d.out->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) return fail("cannot write " + path + ": " + Err(r));
  // No muxing dates or library versions in the file: the same input gives the same bytes.
  d.out->flags |= AVFMT_FLAG_BITEXACT;
  if ((r = avformat_write_header(d.out, nullptr)) < 0) return fail("WebM header: " + Err(r));
  d.headerWritten = true;
  return true;
}

bool ClipEncoder::AddPicture(const uint8_t* rgba) {
  Impl& d = *impl_;
  // The encoder may still refer to the last picture's buffer. This gives the frame a buffer of its
  // own before the scaler overwrites it.
  if (av_frame_make_writable(d.picture) < 0) return false;
  const uint8_t* src[4] = {rgba, nullptr, nullptr, nullptr};
  int srcStride[4] = {d.settings.width * 4, 0, 0, 0};
  sws_scale(d.scaler, src, srcStride, 0, d.settings.height, d.picture->data, d.picture->linesize);
  d.picture->pts = d.pictures++;
  return d.Encode(d.video, d.videoStream, d.picture);
}

bool ClipEncoder::AddSound(const int16_t* pcm, size_t frames, int channels, int rate) {
  Impl& d = *impl_;
  // The first call fixes the input format and builds the resampler; a later call with another
  // channel count or rate fails.
  if (!d.resampler || channels != d.resamplerInChannels || rate != d.resamplerInRate) {
    if (d.resampler) return false;  // one input format per clip
    AVChannelLayout in;
    av_channel_layout_default(&in, channels);
    swr_alloc_set_opts2(&d.resampler, &d.audio->ch_layout, d.audio->sample_fmt, kRate, &in, AV_SAMPLE_FMT_S16, rate,
                        0, nullptr);
    av_channel_layout_uninit(&in);
    if (!d.resampler || swr_init(d.resampler) < 0) return false;
    d.resamplerInChannels = channels;
    d.resamplerInRate = rate;
  }
  // An upper bound that includes samples held back inside the resampler, so the buffer can be
  // larger than the converted result.
  int cap = swr_get_out_samples(d.resampler, static_cast<int>(frames));
  uint8_t** buf = nullptr;
  if (av_samples_alloc_array_and_samples(&buf, nullptr, 2, cap, d.audio->sample_fmt, 0) < 0) return false;
  const uint8_t* in = reinterpret_cast<const uint8_t*>(pcm);
  int got = swr_convert(d.resampler, buf, cap, &in, static_cast<int>(frames));
  bool ok = got >= 0 && av_audio_fifo_write(d.fifo, reinterpret_cast<void**>(buf), got) >= 0;
  // All planes share one block that starts at buf[0], so two frees are enough: the samples, then
  // the pointer array.
  av_freep(&buf[0]);
  av_freep(&buf);
  return ok && d.DrainSound(false);
}

bool ClipEncoder::Close(std::string* error) {
  Impl& d = *impl_;
  if (!d.headerWritten) return false;
  // Leftover sound must reach the encoder before the null frame, after which it accepts no more.
  // The first failure skips the remaining steps, but the trailer is still attempted.
  bool ok = d.DrainSound(true) && d.Encode(d.audio, d.audioStream, nullptr) && d.Encode(d.video, d.videoStream, nullptr);
  int r = av_write_trailer(d.out);
  // Makes a second Close return false instead of writing another trailer.
  d.headerWritten = false;
  if (!ok || r < 0) {
    if (error) *error = "encoding failed" + (r < 0 ? ": " + Err(r) : std::string());
    return false;
  }
  return true;
}

}  // namespace genpromo
