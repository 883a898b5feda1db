/*
 * Looks up a clip below "video/" in the resource folders, as .webm or .ogv, and opens the file
 * found as a stream.
 */
#include "platform/video/ffmpeg/FfmpegVideoBackend.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/video/ffmpeg/FfmpegHandles.h"
#include "platform/video/ffmpeg/FfmpegVideoStream.h"

namespace pl {

FfmpegVideoBackend::FfmpegVideoBackend() = default;

std::unique_ptr<VideoStream> FfmpegVideoBackend::Open(const std::string& clipName) {
  Runtime* rt = Runtime::TryCurrent();
  // The resources belong to the Runtime, so without one no clip can be found.
  if (!rt) return nullptr;
  auto path = rt->resources().Find("video/" + clipName, {".webm", ".ogv"});
  if (!path) return nullptr;  // the player logs the missing clip
  std::string error;
  auto stream = FfmpegVideoStream::Open(*path, clipName, &error);
  if (!stream) Log::Write("Video clip unreadable: " + clipName + ": " + error);
  return stream;
}

}  // namespace pl
