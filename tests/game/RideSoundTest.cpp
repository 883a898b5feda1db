// What a player hears on a short ride of the first mission, written to a
// file by OpenAL Soft's wave-file device (set up for this test only): the
// music during the countdown, the board sliding once the ride runs, a landing
// and a coin pickup each rising above what was heard just before, and a mix
// that never reaches full scale.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "course/Pickup.h"
#include "game/GameControl.h"
#include "localisation/Translator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"
#include "support/TestRuntime.h"
#include "ui/MenuControl.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Wave {
  int rate = 0, channels = 0;
  std::vector<int16_t> samples;  // interleaved
  double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
  // Root mean square of [from, to) seconds, full scale 1.
  double Rms(double from, double to) const {
    size_t a = size_t(std::max(0.0, from) * rate) * channels, b = size_t(std::max(0.0, to) * rate) * channels;
    b = std::min(b, samples.size());
    if (b <= a) return 0;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(b - a)) / 32768.0;
  }
  // The loudest 50 ms stretch of [from, to).
  double Peak(double from, double to) const {
    double best = 0;
    for (double t = from; t + 0.05 <= to; t += 0.025) best = std::max(best, Rms(t, t + 0.05));
    return best;
  }
};

// A RIFF file of 16-bit samples: the format chunk and the data chunk (the
// data chunk's size may still read 0 when the writer was cut short).
Wave ReadWave(const fs::path& path) {
  std::ifstream in(path, std::ifstream::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave w;
  auto u32 = [&](size_t at) { uint32_t v; std::memcpy(&v, &bytes[at], 4); return v; };
  auto u16 = [&](size_t at) { uint16_t v; std::memcpy(&v, &bytes[at], 2); return v; };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return w;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = u32(at + 4);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
      w.channels = u16(at + 10);
      w.rate = static_cast<int>(u32(at + 12));
      if (u16(at + 22) != 16) return Wave{};
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      size_t n = (size == 0 || at + 8 + size > bytes.size()) ? bytes.size() - at - 8 : size;
      w.samples.resize(n / 2);
      std::memcpy(w.samples.data(), &bytes[at + 8], w.samples.size() * 2);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

TEST(RideSoundTest, MusicBoardLandingAndPickupAreHeardAndTheMixDoesNotClip) {
  const fs::path dir = fs::temp_directory_path() / ("powderline_sound_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path wav = dir / "ride.wav";
  {
    std::ofstream conf(dir / "alsoft.conf");
    conf << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
         << "[wave]\nfile = " << wav.string() << "\n";
  }
  ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  ::setenv("ALSOFT_DRIVERS", "wave", 1);
  // However the test ends, the device settings and the file go with it.
  struct Cleanup {
    fs::path dir;
    ~Cleanup() {
      ::unsetenv("ALSOFT_CONF");
      ::unsetenv("ALSOFT_DRIVERS");
      fs::remove_all(dir);
    }
  } cleanup{dir};
  powderline::Translator::ResetForTests();

  double countdownAt = 0, musicOffAt = 0, liftAt = 0, landAt = 0, pickupAt = 0;
  {
    pl::EngineOptions options;
    options.dataFolder = dir.string();
    pltest::TestRuntime rt(options);
    pl::AudioSystem& mixer = rt.runtime.Install(pl::AudioSystem::Open());
    ASSERT_STREQ(mixer.backendName(), "openal");
    const auto opened = Clock::now();
    auto now = [&] { return std::chrono::duration<double>(Clock::now() - opened).count(); };
    // From here on frames keep to the wall clock, as the file does.
    auto paced = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        const auto due = Clock::now() + std::chrono::microseconds(16667);
        rt.runtime.RunFrame();
        std::this_thread::sleep_until(due);
      }
    };

    pl::SceneManager& scenes = rt.runtime.scenes();
    ASSERT_TRUE(scenes.LoadSceneNow("startup")) << scenes.lastError();
    rt.Frames(260);
    ASSERT_EQ(scenes.activeSceneName(), "title");
    ASSERT_TRUE(scenes.LoadSceneNow("mission01")) << scenes.lastError();
    rt.Frames(2);
    auto* gc = pl::FindObjectOfType<powderline::GameControl>();
    auto* mc = pl::FindObjectOfType<powderline::MenuControl>();
    auto* rider = pl::FindObjectOfType<powderline::Boarder>();
    ASSERT_TRUE(gc && mc && rider);
    ASSERT_FALSE(gc->musicOff);

    countdownAt = now();
    mc->DoAction("Countdown");

    paced(5 * 60);  // four pictures a second apart, then the ride
    ASSERT_EQ(gc->status, 1);
    paced(90);
    mc->DoAction("Music");  // music off: what is left is the board and the effects
    musicOffAt = now();
    paced(45);

    // A drop from a few metres: a clean landing.
    auto* body = rider->GetComponent<pl::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->setPosition(body->position() + pl::Vector3{0, 3.5f, 0});
    liftAt = now();
    for (int i = 0; i < 180 && landAt == 0; ++i) {
      paced(1);
      if (rider->myAction == "land") landAt = now();
    }
    paced(90);

    // The nearest coin is brought to the rider.
    const int before = gc->missionScore;
    powderline::Pickup* coin = nullptr;
    float nearest = 1e9f;
    for (auto& o : rt.runtime.world().objects())
      if (auto* p = o ? o->GetComponent<powderline::Pickup>() : nullptr) {
        float d = (o->transform().position() - rider->transform().position()).magnitude();
        if (d < nearest && o->activeInHierarchy()) nearest = d, coin = p;
      }
    ASSERT_NE(coin, nullptr);
    coin->transform().setPosition(rider->transform().position() + rider->transform().forward() * 1.0f);
    for (int i = 0; i < 60 && pickupAt == 0; ++i) {
      paced(1);
      if (gc->missionScore > before && pickupAt == 0) pickupAt = now();
    }
    paced(40);
    ASSERT_GT(landAt, 0) << "the rider never landed";
    ASSERT_GT(pickupAt, 0) << "the coin was never taken";
  }  // the device closes: the file is complete

  const Wave w = ReadWave(wav);
  ASSERT_EQ(w.channels, 2);
  ASSERT_GT(w.seconds(), pickupAt);

  const double kHeard = 0.004;  // about -48 dB
  // Music through the countdown, between its beeps.
  EXPECT_GT(w.Rms(countdownAt + 0.55, countdownAt + 0.95), kHeard);
  // With the music off, the board is still heard while riding.
  EXPECT_GT(w.Rms(musicOffAt + 0.2, liftAt), kHeard);
  // The landing and the coin rise above what came just before.
  EXPECT_GT(w.Peak(landAt - 0.05, landAt + 0.4), 1.5 * w.Rms(landAt - 0.45, landAt - 0.05) + kHeard);
  EXPECT_GT(w.Peak(pickupAt - 0.05, pickupAt + 0.4), 1.5 * w.Rms(pickupAt - 0.45, pickupAt - 0.05) + kHeard);
  // Never at full scale.
  int clipped = 0;
  for (size_t i = 0; i < w.samples.size(); ++i)
    if (w.samples[i] >= 32767 || w.samples[i] <= -32767) {
      if (++clipped < 5) ADD_FAILURE() << "full scale at " << double(i / 2) / w.rate << " s";
    }
  EXPECT_EQ(clipped, 0);
}

}  // namespace
