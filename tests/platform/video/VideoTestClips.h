#pragma once
// Clips for the video tests: the test pattern in tests/platform/video/data,
// and damaged copies of it written to a temporary resource folder:
//   "garbage"   bytes that are no clip at all
//   "cut"       the pattern cut off after 60 % of its bytes (a broken download)
//   "scrambled" the pattern with its second half of bytes overwritten
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace videotest {

class TestClips {
 public:
  // By the configured source folder: the compiler cache may shorten __FILE__
  // to a path relative to the build folder.
  static std::string DataRoot() { return (std::filesystem::path(PL_TEST_DATA_DIR).parent_path() / "platform/video/data").string(); }

  void Write() {
    namespace fs = std::filesystem;
    root = fs::path(::testing::TempDir()) / ("clips_" + std::to_string(::getpid()) + "_" + std::to_string(++serial_));
    fs::create_directories(root / "video");
    std::ifstream in(fs::path(DataRoot()) / "video/pattern.webm", std::ifstream::binary);
    std::vector<char> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<char> garbage(4096);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    std::vector<char> cut(good.begin(), good.begin() + static_cast<long>(good.size() * 6 / 10));
    std::vector<char> scrambled = good;
    for (size_t i = scrambled.size() / 2; i < scrambled.size(); ++i) scrambled[i] = static_cast<char>(i * 31 % 256);
    Put("garbage", garbage);
    Put("cut", cut);
    Put("scrambled", scrambled);
  }
  ~TestClips() {
    std::error_code ec;
    if (!root.empty()) std::filesystem::remove_all(root, ec);
  }

  std::filesystem::path root;

 private:
  void Put(const std::string& name, const std::vector<char>& bytes) {
    std::ofstream(root / "video" / (name + ".webm"), std::ofstream::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  }
  static inline int serial_ = 0;
};

}  // namespace videotest
