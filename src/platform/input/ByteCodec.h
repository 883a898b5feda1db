#pragma once
// Little helpers for the compact binary files the engine writes (input
// recordings): unsigned and zig-zag varints, fixed-width doubles, strings.
// The reader never reads past its end: every call reports a short or
// malformed input as false, and `ok()` stays false afterwards.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pl {

class ByteWriter {
 public:
  void U(uint64_t v) {
    while (v >= 0x80) {
      out_.push_back(static_cast<char>((v & 0x7f) | 0x80));
      v >>= 7;
    }
    out_.push_back(static_cast<char>(v));
  }
  void S(int64_t v) { U((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void D(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
  }
  void Str(std::string_view s) {
    U(s.size());
    out_.append(s);
  }
  void Raw(std::string_view s) { out_.append(s); }
  const std::string& bytes() const { return out_; }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// a + b, false when it would overflow (deltas from a damaged file).
inline bool AddDelta(int64_t a, int64_t b, int64_t& out) { return !__builtin_add_overflow(a, b, &out); }

class ByteReader {
 public:
  explicit ByteReader(std::string_view in) : in_(in) {}
  bool U(uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (pos_ >= in_.size()) return fail();
      const auto b = static_cast<unsigned char>(in_[pos_++]);
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return true;
    }
    return fail();
  }
  // An unsigned value that must not exceed `max` (counts and sizes).
  bool U(uint64_t& v, uint64_t max) { return U(v) && (v <= max || fail()); }
  bool S(int64_t& v) {
    uint64_t u;
    if (!U(u)) return false;
    v = static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
    return true;
  }
  bool D(double& v) {
    if (in_.size() - pos_ < 8) return fail();
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += 8;
    std::memcpy(&v, &bits, sizeof v);
    return true;
  }
  bool Str(std::string& s, size_t maxSize = 1 << 20) {
    uint64_t n;
    if (!U(n, maxSize) || in_.size() - pos_ < n) return fail();
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  bool Raw(size_t n, std::string_view& out) {
    if (in_.size() - pos_ < n) return fail();
    out = in_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == in_.size(); }
  size_t position() const { return pos_; }

 private:
  bool fail() {
    ok_ = false;
    pos_ = in_.size();
    return false;
  }
  std::string_view in_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace pl
