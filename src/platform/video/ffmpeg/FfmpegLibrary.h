#pragma once
// FFmpeg's libraries, opened when the first clip plays rather than when the
// game starts: they and the codec libraries behind them take some 17 MiB of
// memory that a ride, which shows no clip, never needs. Only the FFmpeg
// backend's .cpp files include this (it pulls in FFmpeg's headers).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace pl::ffmpeg {

// The FFmpeg calls the backend makes, each under its own name.
struct Library {
#define PL_FFMPEG_CALLS(X)                                                                                     \
  X(avformat_open_input) X(avformat_find_stream_info) X(avformat_seek_file) X(avformat_close_input)          \
  X(av_find_best_stream) X(av_read_frame) X(av_seek_frame)                                                     \
  X(avcodec_alloc_context3) X(avcodec_parameters_to_context) X(avcodec_open2) X(avcodec_send_packet)          \
  X(avcodec_receive_frame) X(avcodec_flush_buffers) X(avcodec_free_context)                                    \
  X(av_frame_alloc) X(av_frame_unref) X(av_frame_free) X(av_packet_alloc) X(av_packet_unref) X(av_packet_free) \
  X(av_channel_layout_default) X(av_channel_layout_uninit) X(av_strerror) X(av_log_set_level)                  \
  X(swr_alloc_set_opts2) X(swr_init) X(swr_convert) X(swr_get_out_samples) X(swr_free)                         \
  X(sws_getCachedContext) X(sws_scale) X(sws_freeContext)
#define PL_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  PL_FFMPEG_CALLS(PL_FFMPEG_POINTER)
#undef PL_FFMPEG_POINTER
};

// Opens the libraries on the first call; null (with `why` set) when one of
// them or one of the calls is missing. Later calls give the same answer.
const Library* Load(std::string* why = nullptr);
// The loaded libraries; only valid once Load succeeded.
const Library& Av();

}  // namespace pl::ffmpeg
