/*
 * Gives each FFmpeg object one owner: a unique_ptr whose deleter calls the library's matching
 * release function, so an early return frees whatever was already made. ErrorText turns the
 * library's return codes into text.
 */
#pragma once
// Owning handles for FFmpeg's objects. Only the FFmpeg backend's .cpp files
// include this (it pulls in FFmpeg's headers).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace pl::ffmpeg {

// avformat_close_input closes the input as well as freeing the context. It nulls the pointer it is
// given, here just the parameter's copy.
struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// Unlike its neighbours, sws_freeContext takes the pointer itself, not its address.
struct ScalerFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResamplerFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecHandle = std::unique_ptr<AVCodecContext, CodecFreer>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerHandle = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerHandle = std::unique_ptr<SwrContext, ResamplerFreer>;

// FFmpeg's text for an error code.
inline std::string ErrorText(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  // For a code it does not know, av_strerror still writes a generic message.
  av_strerror(code, buf, sizeof buf);
  return buf;
}

}  // namespace pl::ffmpeg
