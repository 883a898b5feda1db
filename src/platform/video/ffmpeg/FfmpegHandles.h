#pragma once
// Owning handles for FFmpeg's objects. Only the FFmpeg backend's .cpp files
// include this (it pulls in FFmpeg's headers). The handles only exist once
// the libraries were loaded.
#include "platform/video/ffmpeg/FfmpegLibrary.h"

#include <memory>
#include <string>

namespace pl::ffmpeg {

struct FormatCloser {
  void operator()(AVFormatContext* f) const { Av().avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { Av().avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { Av().av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { Av().av_packet_free(&p); }
};
struct ScalerFreer {
  void operator()(SwsContext* s) const { Av().sws_freeContext(s); }
};
struct ResamplerFreer {
  void operator()(SwrContext* s) const { Av().swr_free(&s); }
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
  Av().av_strerror(code, buf, sizeof buf);
  return buf;
}

}  // namespace pl::ffmpeg
