#include "platform/video/ffmpeg/FfmpegLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/video/ffmpeg/FfmpegHandles.h"

extern "C" {
#include <libavcodec/version_major.h>
#include <libavformat/version_major.h>
#include <libavutil/version.h>
#include <libswresample/version_major.h>
#include <libswscale/version_major.h>
}

namespace pl::ffmpeg {
namespace {

enum Lib { kUtil, kResample, kScale, kCodec, kFormat, kLibCount };

// Every function the backend calls, with the library that has it.
#define PL_FFMPEG_FUNCTIONS(X)                                                                                        \
  X(kUtil, av_log_set_level) X(kUtil, av_strerror) X(kUtil, av_frame_alloc) X(kUtil, av_frame_free)                  \
  X(kUtil, av_frame_unref) X(kUtil, av_channel_layout_default) X(kUtil, av_channel_layout_uninit)                    \
  X(kResample, swr_alloc_set_opts2) X(kResample, swr_init) X(kResample, swr_free) X(kResample, swr_get_out_samples)  \
  X(kResample, swr_convert) X(kScale, sws_getCachedContext) X(kScale, sws_scale) X(kScale, sws_freeContext)          \
  X(kCodec, avcodec_alloc_context3) X(kCodec, avcodec_free_context) X(kCodec, avcodec_parameters_to_context)         \
  X(kCodec, avcodec_open2) X(kCodec, avcodec_send_packet) X(kCodec, avcodec_receive_frame)                           \
  X(kCodec, avcodec_flush_buffers) X(kCodec, av_packet_alloc) X(kCodec, av_packet_free) X(kCodec, av_packet_unref)   \
  X(kFormat, avformat_open_input) X(kFormat, avformat_find_stream_info) X(kFormat, avformat_close_input)             \
  X(kFormat, av_find_best_stream) X(kFormat, av_read_frame) X(kFormat, av_seek_frame) X(kFormat, avformat_seek_file)

#define PL_FFMPEG_ID(lib, name) k_##name,
enum Function { PL_FFMPEG_FUNCTIONS(PL_FFMPEG_ID) kFunctionCount };
#undef PL_FFMPEG_ID

struct Loaded {
  void* functions[kFunctionCount] = {};
  std::string error;
};

Loaded Load() {
  Loaded out;
  const std::string names[kLibCount] = {
      "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
      "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
      "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
      "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
      "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)};
  void* libs[kLibCount] = {};
  for (int i = 0; i < kLibCount; ++i) {
    // Kept open for the rest of the run: decoders live on worker threads.
    libs[i] = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!libs[i]) {
      const char* why = dlerror();
      out.error = "cannot open " + names[i] + (why ? std::string(" (") + why + ")" : std::string());
      return out;
    }
  }
  int index = 0;
  auto find = [&](Lib lib, const char* name) {
    void* f = dlsym(libs[lib], name);
    if (!f && out.error.empty()) out.error = names[lib] + " has no " + name;
    out.functions[index++] = f;
  };
#define PL_FFMPEG_FIND(lib, name) find(lib, #name);
  PL_FFMPEG_FUNCTIONS(PL_FFMPEG_FIND)
#undef PL_FFMPEG_FIND
  return out;
}

const Loaded& Library() {
  static const Loaded loaded = Load();  // once, whichever thread comes first
  return loaded;
}

template <typename F>
F Fn(Function f) {
  return reinterpret_cast<F>(Library().functions[f]);
}

}  // namespace

bool LoadLibraries(std::string* error) {
  static std::once_flag quiet;
  const Loaded& lib = Library();
  if (!lib.error.empty()) {
    if (error) *error = "the video libraries are not available: " + lib.error;
    return false;
  }
  // Our own log line says what went wrong with a clip; FFmpeg's chatter about
  // damaged packets would only repeat it on standard error.
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
  return true;
}

}  // namespace pl::ffmpeg

// The FFmpeg functions, handing on to the libraries opened above. Their
// declarations come from FFmpeg's headers, so a signature that drifted from
// the library's own does not compile.
#define PL_CALL(name) ::pl::ffmpeg::Fn<decltype(&::name)>(::pl::ffmpeg::k_##name)

extern "C" {

void av_log_set_level(int level) { PL_CALL(av_log_set_level)(level); }
int av_strerror(int errnum, char* errbuf, size_t errbuf_size) { return PL_CALL(av_strerror)(errnum, errbuf, errbuf_size); }
AVFrame* av_frame_alloc(void) { return PL_CALL(av_frame_alloc)(); }
void av_frame_free(AVFrame** frame) { PL_CALL(av_frame_free)(frame); }
void av_frame_unref(AVFrame* frame) { PL_CALL(av_frame_unref)(frame); }
void av_channel_layout_default(AVChannelLayout* ch_layout, int nb_channels) {
  PL_CALL(av_channel_layout_default)(ch_layout, nb_channels);
}
void av_channel_layout_uninit(AVChannelLayout* channel_layout) { PL_CALL(av_channel_layout_uninit)(channel_layout); }

int swr_alloc_set_opts2(struct SwrContext** ps, AVChannelLayout* out_ch_layout, enum AVSampleFormat out_sample_fmt,
                        int out_sample_rate, AVChannelLayout* in_ch_layout, enum AVSampleFormat in_sample_fmt,
                        int in_sample_rate, int log_offset, void* log_ctx) {
  return PL_CALL(swr_alloc_set_opts2)(ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt,
                                      in_sample_rate, log_offset, log_ctx);
}
int swr_init(struct SwrContext* s) { return PL_CALL(swr_init)(s); }
void swr_free(struct SwrContext** s) { PL_CALL(swr_free)(s); }
int swr_get_out_samples(struct SwrContext* s, int in_samples) { return PL_CALL(swr_get_out_samples)(s, in_samples); }
int swr_convert(struct SwrContext* s, uint8_t** out, int out_count, const uint8_t** in, int in_count) {
  return PL_CALL(swr_convert)(s, out, out_count, in, in_count);
}

struct SwsContext* sws_getCachedContext(struct SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat,
                                        int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
                                        SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param) {
  return PL_CALL(sws_getCachedContext)(context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter,
                                       dstFilter, param);
}
int sws_scale(struct SwsContext* c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[]) {
  return PL_CALL(sws_scale)(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
}
void sws_freeContext(struct SwsContext* swsContext) { PL_CALL(sws_freeContext)(swsContext); }

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) { return PL_CALL(avcodec_alloc_context3)(codec); }
void avcodec_free_context(AVCodecContext** avctx) { PL_CALL(avcodec_free_context)(avctx); }
int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
  return PL_CALL(avcodec_parameters_to_context)(codec, par);
}
int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
  return PL_CALL(avcodec_open2)(avctx, codec, options);
}
int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) { return PL_CALL(avcodec_send_packet)(avctx, avpkt); }
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) { return PL_CALL(avcodec_receive_frame)(avctx, frame); }
void avcodec_flush_buffers(AVCodecContext* avctx) { PL_CALL(avcodec_flush_buffers)(avctx); }
AVPacket* av_packet_alloc(void) { return PL_CALL(av_packet_alloc)(); }
void av_packet_free(AVPacket** pkt) { PL_CALL(av_packet_free)(pkt); }
void av_packet_unref(AVPacket* pkt) { PL_CALL(av_packet_unref)(pkt); }

int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options) {
  return PL_CALL(avformat_open_input)(ps, url, fmt, options);
}
int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
  return PL_CALL(avformat_find_stream_info)(ic, options);
}
void avformat_close_input(AVFormatContext** s) { PL_CALL(avformat_close_input)(s); }
int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags) {
  return PL_CALL(av_find_best_stream)(ic, type, wanted_stream_nb, related_stream, decoder_ret, flags);
}
int av_read_frame(AVFormatContext* s, AVPacket* pkt) { return PL_CALL(av_read_frame)(s, pkt); }
int av_seek_frame(AVFormatContext* s, int stream_index, int64_t timestamp, int flags) {
  return PL_CALL(av_seek_frame)(s, stream_index, timestamp, flags);
}
int avformat_seek_file(AVFormatContext* s, int stream_index, int64_t min_ts, int64_t ts, int64_t max_ts, int flags) {
  return PL_CALL(avformat_seek_file)(s, stream_index, min_ts, ts, max_ts, flags);
}

}  // extern "C"
