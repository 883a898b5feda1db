/*
 * Encodes a sound in one pass: samples go to the Vorbis analyser in chunks, finished blocks become
 * packets, packets are gathered into Ogg pages, and pages are written to disk. The headers have to
 * go through the same stream before any audio. Failure to open the file or set up the encoder
 * returns early, while a failed page write is remembered in ok and reported after cleanup.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

#include "Sound.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool WritePage(std::FILE* out, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool OggWriter::Write(const std::filesystem::path& file, const Sound& sound, float quality) {
  std::error_code error;
  // The error code keeps this call from throwing; if the directory is missing, opening the file
  // fails and Write returns false.
  std::filesystem::create_directories(file.parent_path(), error);
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
  if (!out) return false;

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sound.Channels(), Sound::kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "Powderline gen_assets");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x506f7764);  // fixed serial: identical output on every run

  // Once false it stays false, and the short-circuit skips further page writes. Encoding still
  // runs to its end so that the cleanup below is reached.
  bool ok = true;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // Vorbis needs these three packets first and in this order. The flush that follows pushes them
  // out as pages of their own, so audio begins on a new page.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) ok = ok && WritePage(out.get(), page);

  const int frames = sound.Frames();
  const int chunk = 1024;
  int done = 0;
  bool endOfStream = false;
  while (!endOfStream) {
    // 2500 frames give chunks of 1024, 1024 and 452, then 0. The zero round tells the encoder that
    // the input has ended, which lets it emit its final blocks.
    const int n = std::min(chunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, n);
      for (int c = 0; c < sound.Channels(); ++c) {
        const std::vector<float>& samples = sound.Channel(c);
        for (int i = 0; i < n; ++i) buffer[c][i] = samples[static_cast<size_t>(done + i)];
      }
      vorbis_analysis_wrote(&dsp, n);
      done += n;
    } else {
      vorbis_analysis_wrote(&dsp, 0);
    }
    // The analyser may hold samples back or yield several blocks, so each stage is drained before
    // more input is supplied.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (!endOfStream && ogg_stream_pageout(&stream, &page) != 0) {
          ok = ok && WritePage(out.get(), page);
          if (ogg_page_eos(&page)) endOfStream = true;
        }
      }
    }
    if (n <= 0 && !endOfStream) {
      // Flush whatever is left after the last packet.
      while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && WritePage(out.get(), page);
        if (ogg_page_eos(&page)) endOfStream = true;
      }
      endOfStream = true;
    }
  }

  // Cleared from the dependent objects back to info, which the analysis state refers to and which
  // therefore goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return ok;
}
