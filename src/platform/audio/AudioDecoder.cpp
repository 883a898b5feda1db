/*
 * Reads WAV and OGG Vorbis bytes from memory into 16-bit samples. The whole-file decoders check
 * the header, gather all samples in a local vector and fill the output through Fold only once
 * everything has succeeded. OggReader instead keeps the Vorbis stream open and decodes on request.
 * Both OGG paths reach libvorbisfile through the same memory callbacks, which borrow the bytes, so
 * these must stay in place while a stream is open.
 */
#include "platform/audio/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pl {
namespace {

// Little-endian whatever the host. The top byte is widened first, because shifting a value of 128
// or more by 24 does not fit a signed int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Clamping first keeps loud samples from wrapping round: 1.5 gives 32767, and -1 gives -32767.
int16_t FromFloat(float f) { return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f)); }

// Keeps mono and stereo; folds more channels into left/right by averaging
// the even and the odd ones.
void Fold(const std::vector<int16_t>& in, int channels, AudioDecoder::Pcm& out) {
  if (channels <= 2) {
    out.channels = channels;
    out.samples = in;
    return;
  }
  // With six channels, left is the mean of 0, 2 and 4, and right of 1, 3 and 5. From three
  // channels up both sides have at least one, so neither division is by zero.
  out.channels = 2;
  size_t frames = in.size() / static_cast<size_t>(channels);
  out.samples.resize(frames * 2);
  for (size_t f = 0; f < frames; ++f) {
    int sum[2] = {0, 0}, n[2] = {0, 0};
    for (int c = 0; c < channels; ++c) {
      sum[c % 2] += in[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      ++n[c % 2];
    }
    out.samples[f * 2] = static_cast<int16_t>(sum[0] / n[0]);
    out.samples[f * 2 + 1] = static_cast<int16_t>(sum[1] / n[1]);
  }
}

// libvorbisfile reads through these from memory.
struct MemoryFile {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

size_t MemRead(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<MemoryFile*>(src);
  size_t want = size * count;
  // Cannot wrap below zero: MemSeek refuses positions past the end, and reads stop there.
  size_t left = m->bytes->size() - m->pos;
  size_t n = std::min(want, left);
  if (n == 0) return 0;
  std::memcpy(dst, m->bytes->data() + m->pos, n);
  m->pos += n;
  return size ? n / size : 0;
}

int MemSeek(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryFile*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                                                 : static_cast<ogg_int64_t>(m->bytes->size());
  ogg_int64_t to = base + offset;
  // The end itself is a valid position; libvorbisfile seeks there to find the length.
  if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

long MemTell(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->pos); }

// Owns an open vorbis stream.
class VorbisStream {
 public:
  VorbisStream() = default;
  ~VorbisStream() {
    if (open_) ov_clear(&vf_);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  bool Open(MemoryFile& mem) {
    // There is no close callback because the bytes belong to the caller. The library keeps the
    // pointer to `mem`, so that object must neither move nor die before this one.
    ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
    // ov_clear is due only after a successful open; a failed one has already cleaned up after
    // itself.
    open_ = ov_open_callbacks(&mem, &vf_, nullptr, 0, cb) == 0;
    return open_;
  }
  OggVorbis_File* get() { return &vf_; }

 private:
  OggVorbis_File vf_{};
  bool open_ = false;
};

}  // namespace

bool AudioDecoder::IsWav(const std::vector<uint8_t>& b) {
  return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

// Recognises the Ogg container only; whether it holds Vorbis shows when the stream is opened.
bool AudioDecoder::IsOgg(const std::vector<uint8_t>& b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

bool AudioDecoder::DecodeWav(const std::vector<uint8_t>& b, Pcm& out, std::string& error) {
  if (!IsWav(b)) {
    error = "not a RIFF WAVE file";
    return false;
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  for (size_t pos = 12; pos + 8 <= b.size();) {
    const uint8_t* chunk = b.data() + pos;
    size_t size = U32(chunk + 4);
    size_t body = pos + 8;
    // A chunk may claim more than the file holds; a cut-off data chunk is then played as far as it
    // goes.
    size_t avail = std::min(size, b.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
      if (format == 0xFFFE && avail >= 26) format = U16(chunk + 32);  // WAVE_FORMAT_EXTENSIBLE: sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b.data() + body;
      dataSize = avail;
    }
    // Chunks start at even offsets: a body of 5 bytes is followed by one padding byte.
    pos = body + size + (size & 1);
  }
  if (!channels || !rate || !data) {
    error = "no fmt or data chunk";
    return false;
  }
  // A rate too big for an int has turned negative by now and is refused here too.
  if (channels > 255 || rate < 1 || rate > 384000) {
    error = "no usable channel count or rate";
    return false;
  }
  bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool flt = format == 3 && bits == 32;
  if (!pcm && !flt) {
    error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bits";
    return false;
  }
  size_t width = static_cast<size_t>(bits / 8);
  size_t count = dataSize / width;
  // Drops an incomplete last frame: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept,
  // making 2 frames.
  count -= count % static_cast<size_t>(channels);
  std::vector<int16_t> s(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + i * width;
    if (flt) {
      float f;
      // Copied rather than read through a float pointer, since the sample may not be aligned.
      std::memcpy(&f, p, 4);
      s[i] = FromFloat(f);
    } else if (bits == 8) {
      // 8-bit WAV is unsigned with silence at 128, so 0 becomes -32768 and 255 becomes 32512.
      s[i] = static_cast<int16_t>((p[0] - 128) << 8);
    } else {
      s[i] = static_cast<int16_t>(p[width - 2] | (p[width - 1] << 8));  // the top 16 bits
    }
  }
  out.frequency = rate;
  Fold(s, channels, out);
  return true;
}

bool AudioDecoder::DecodeOgg(const std::vector<uint8_t>& b, Pcm& out, std::string& error) {
  MemoryFile mem{&b};
  VorbisStream vs;
  if (!vs.Open(mem)) {
    error = "not an OGG Vorbis stream";
    return false;
  }
  vorbis_info* info = ov_info(vs.get(), -1);
  if (!info || info->channels < 1 || info->channels > 255 || info->rate < 1 || info->rate > 384000) {
    error = "OGG stream without a usable channel count or rate";
    return false;
  }
  int channels = info->channels;
  const long rate = info->rate;
  std::vector<int16_t> s;
  // The length in the header is only a claim: it sizes the first allocation
  // up to the longest sound the game reads, never more.
  ogg_int64_t total = ov_pcm_total(vs.get(), -1);
  // In frames, like `total`, so both are multiplied by the channel count when reserving.
  const size_t most = kMaxSamples / static_cast<size_t>(channels);
  if (total > 0) s.reserve(std::min(static_cast<size_t>(total), most) * static_cast<size_t>(channels));
  char buf[16384];
  int section = 0;
  for (;;) {
    long n = ov_read(vs.get(), buf, sizeof buf, 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      if (n == OV_HOLE) continue;  // a gap in the stream: keep going
      error = "corrupt OGG data";
      return false;
    }
    // An OGG file can chain several streams with different formats. One clip has a single format,
    // so a change ends the decode.
    vorbis_info* now = ov_info(vs.get(), section);
    if (!now || now->channels != channels || now->rate != rate) {
      error = "OGG stream changes its channels or rate part-way";
      return false;
    }
    size_t k = static_cast<size_t>(n) / 2;
    // Checked on what was really decoded, so the limit holds even when the header claims less.
    if (s.size() + k > kMaxSamples) {
      error = "OGG sound longer than the game reads";
      return false;
    }
    size_t at = s.size();
    s.resize(at + k);
    std::memcpy(s.data() + at, buf, k * 2);
  }
  s.resize(s.size() - s.size() % static_cast<size_t>(channels));
  out.frequency = static_cast<int>(rate);
  Fold(s, channels, out);
  return true;
}

struct OggReader::Impl {
  // Declared before `vs` so that it is destroyed after it. Impl lives on the heap, so the address
  // given to the library stays the same when the owning pointer moves.
  MemoryFile mem;
  VorbisStream vs;
};

OggReader::OggReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OggReader::~OggReader() = default;

std::unique_ptr<OggReader> OggReader::Open(const std::vector<uint8_t>& bytes, std::string* error) {
  auto fail = [&](const char* why) -> std::unique_ptr<OggReader> {
    if (error) *error = why;
    return nullptr;
  };
  auto impl = std::make_unique<Impl>();
  impl->mem.bytes = &bytes;
  if (!impl->vs.Open(impl->mem)) return fail("not an OGG Vorbis stream");
  vorbis_info* info = ov_info(impl->vs.get(), -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > 384000)
    return fail("OGG stream not mono or stereo at a usable rate");
  const ogg_int64_t total = ov_pcm_total(impl->vs.get(), -1);
  std::unique_ptr<OggReader> r(new OggReader(std::move(impl)));
  r->channels_ = info->channels;
  r->frequency_ = static_cast<int>(info->rate);
  r->frames_ = total > 0 ? static_cast<size_t>(total) : 0;
  return r;
}

size_t OggReader::Read(int16_t* out, size_t frames) {
  const size_t want = frames * static_cast<size_t>(channels_) * sizeof(int16_t);
  char* dst = reinterpret_cast<char*>(out);
  size_t got = 0;
  int section = 0;
  while (got < want) {
    const int ask = static_cast<int>(std::min<size_t>(want - got, 16384));
    long n = ov_read(impl_->vs.get(), dst + got, ask, 0, 2, 1, &section);
    if (n == OV_HOLE) continue;  // a gap in the stream: keep going
    if (n <= 0) break;           // the end, or damage: what was read is kept
    vorbis_info* now = ov_info(impl_->vs.get(), section);
    // This piece is already in `out` but is not added to `got`, so the caller sees only the frames
    // before the format change.
    if (!now || now->channels != channels_ || now->rate != frequency_) break;
    got += static_cast<size_t>(n);
  }
  return got / (static_cast<size_t>(channels_) * sizeof(int16_t));
}

// Counts frames, not samples: second 2 at 44100 Hz is frame 88200, in mono and stereo alike.
bool OggReader::Seek(size_t frame) { return ov_pcm_seek(impl_->vs.get(), static_cast<ogg_int64_t>(frame)) == 0; }

}  // namespace pl
