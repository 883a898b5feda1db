// Audio headless: clip loading, the sources' play state on their real-time
// clock, scene sources, the master volume, and the OpenAL mixer falling back
// to silence when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using pltest::TestRuntime;

constexpr float kFrame = 1.0f / 60.0f;

// A mono 16-bit WAV of `frames` samples at 1000 Hz.
std::string Wav(int frames) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data(static_cast<size_t>(frames) * 2, '\x10');
  return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
         u32(1000) + u32(2000) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) + data;
}

// Half a second of silence, made in code.
std::shared_ptr<pl::AudioClip> HalfSecond() {
  return pl::AudioClip::Create("half", 1, 1000, std::vector<int16_t>(500));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    dir = fs::temp_directory_path() / ("pl_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir / "audio");
    std::ofstream(dir / "audio" / "click.wav", std::ofstream::binary) << Wav(250);
    std::ofstream(dir / "audio" / "broken.wav", std::ofstream::binary) << "RIFF\x04\0\0\0WAVE";
    rt.runtime.resources().AddRoot(dir.string());
    rt.runtime.resources().AddRoot(PL_TEST_DATA_DIR);
  }
  ~AudioTest() override { fs::remove_all(dir); }

  pl::AudioSource* Source() { return rt.runtime.world().CreateObject("Speaker")->AddComponent<pl::AudioSource>(); }

  fs::path dir;
  TestRuntime rt;
};

TEST_F(AudioTest, ClipsLoadFromWavThenOggOnceEachAndAMissingOneLogsOnce) {
  auto click = pl::AudioClip::Load("click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name(), "click");
  EXPECT_FLOAT_EQ(click->length(), 0.25f);
  EXPECT_EQ(pl::AudioClip::Load("click"), click);

  auto tone = pl::AudioClip::Load("tone");  // tests/data/audio/tone.ogg: 0.25 s at 22050 Hz
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->frequency(), 22050);
  EXPECT_NEAR(tone->length(), 0.25f, 0.001f);

  EXPECT_FALSE(pl::AudioClip::Load("nothing_here"));
  EXPECT_FALSE(pl::AudioClip::Load("nothing_here"));
  EXPECT_EQ(std::count_if(rt.log.begin(), rt.log.end(),
                          [](const std::string& l) { return l.find("'nothing_here'") != std::string::npos; }),
            1);
  EXPECT_FALSE(pl::AudioClip::Load("broken"));
  EXPECT_TRUE(rt.LoggedContaining("audio/broken.wav"));
  EXPECT_FALSE(pl::AudioClip::Load("../escape"));
}

struct PlayCase {
  const char* what;
  bool loop;
  float pitch;
  float timeScale;
  int frames;
  bool playing;
  float time;  // seconds into the clip afterwards
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.what; }

// The clip is 0.5 s. Play() counts from the end of its own frame, so after n
// frames the source is (n - 1) frames in.
const PlayCase kPlayCases[] = {
    {"once, midway", false, 1, 1, 20, true, 19 * kFrame},
    {"once, past the end", false, 1, 1, 40, false, 0},
    {"real time: time scale 0 does not hold it", false, 1, 0, 40, false, 0},
    {"loop wraps", true, 1, 1, 40, true, 39 * kFrame - 0.5f},
    {"pitch 2 ends in half the time", false, 2, 1, 20, false, 0},
    {"pitch 0.5 takes twice as long", false, 0.5f, 1, 40, true, 39 * kFrame * 0.5f},
};

class AudioPlayTest : public AudioTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AudioPlayTest, SourceKeepsPlayStateAndTimeOnItsOwnClock) {
  const PlayCase& c = GetParam();
  pl::AudioSource* s = Source();
  s->clip = HalfSecond();
  s->loop = c.loop;
  s->pitch = c.pitch;
  pl::Time::setTimeScale(c.timeScale);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  rt.Frames(c.frames);
  EXPECT_EQ(s->isPlaying(), c.playing);
  EXPECT_NEAR(s->time(), c.time, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioPlayTest, ::testing::ValuesIn(kPlayCases));

TEST_F(AudioTest, StopPauseAndOneShots) {
  pl::AudioSource* s = Source();
  s->clip = HalfSecond();
  s->loop = true;
  s->Play();
  rt.Frames(11);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  rt.Frames(100);
  EXPECT_NEAR(s->time(), 10 * kFrame, 1e-4f);  // held while paused
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  rt.Frames(1);
  EXPECT_NEAR(s->time(), 11 * kFrame, 1e-4f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);

  // A one-shot plays over nothing, leaves clip and time alone, and ends by itself.
  s->PlayOneShot(pl::AudioClip::Create("tick", 1, 1000, std::vector<int16_t>(100)), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  rt.Frames(5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  rt.Frames(3);
  EXPECT_FALSE(s->isPlaying());
  s->PlayOneShot(HalfSecond());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());

  s->clip = nullptr;  // nothing to play is not an error
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SceneSourcesPlayOnAwakeAndStopWhenDisabled) {
  ASSERT_TRUE(rt.Scene(R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "AudioListener"},
      {"type": "AudioSource", "clip": "tone", "loop": true, "volume": 0.4}]},
    {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "click", "playOnAwake": false, "pitch": 1.5,
      "mute": true}]}
  ]})"));
  auto* music = rt.Find("Main Camera")->GetComponent<pl::AudioSource>();
  auto* quiet = rt.Find("Quiet")->GetComponent<pl::AudioSource>();
  ASSERT_TRUE(music->clip);
  EXPECT_EQ(music->clip->name(), "tone");
  EXPECT_FLOAT_EQ(music->volume, 0.4f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(quiet->mute);
  EXPECT_FLOAT_EQ(quiet->pitch, 1.5f);
  rt.Frames(60);
  EXPECT_TRUE(music->isPlaying());
  pl::GameObject& camera = music->gameObject();
  camera.SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  camera.SetActive(true);
  EXPECT_TRUE(music->isPlaying());

  EXPECT_FLOAT_EQ(pl::AudioListener::volume(), 1.0f);
  pl::AudioListener::setVolume(0);
  EXPECT_FLOAT_EQ(pl::AudioListener::volume(), 0.0f);
  rt.Frames(1);
  EXPECT_TRUE(music->isPlaying());  // silenced, not stopped
}

// OpenAL Soft's "null" driver is a device that outputs nothing: it runs the
// real mixer path on machines without a sound card.
TEST_F(AudioTest, OpenAlMixerKeepsTheSameStateAndAMissingDeviceFallsBackToSilence) {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  auto missing = pl::AudioSystem::Open("no such device");
  EXPECT_STREQ(missing->backendName(), "silent");
  EXPECT_EQ(std::count_if(rt.log.begin(), rt.log.end(),
                          [](const std::string& l) { return l.find("no sound device") != std::string::npos; }),
            1);

  pl::AudioSystem& mixer = rt.runtime.Install(pl::AudioSystem::Open());
  ASSERT_STREQ(mixer.backendName(), "openal");
  pl::AudioSource* s = Source();
  s->clip = HalfSecond();
  s->Play();
  s->PlayOneShot(pl::AudioClip::Load("tone"));
  pl::AudioListener::setVolume(0.5f);
  rt.Frames(20);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 19 * kFrame, 1e-4f);
  rt.Frames(20);
  EXPECT_FALSE(s->isPlaying());
  s->loop = true;
  s->Play();
  rt.runtime.world().Destroy(&s->gameObject());
  rt.Frames(1);  // the voice goes with its source

  // A stream (a video's sound) holds what is queued until it is heard.
  std::vector<int16_t> second(44100 * 2);
  pl::AudioStream stream(2, 44100);
  stream.Play();
  stream.Queue(second.data(), 44100);
  EXPECT_GT(stream.queuedSeconds(), 0.0f);
  EXPECT_LE(stream.queuedSeconds(), 1.0f);
  stream.Flush();
  EXPECT_EQ(stream.queuedSeconds(), 0.0f);
}

TEST_F(AudioTest, StreamsOnTheSilentMixerDropTheirSound) {
  std::vector<int16_t> second(22050);
  pl::AudioStream stream(1, 22050);
  stream.Play();
  stream.Queue(second.data(), second.size());
  EXPECT_EQ(stream.queuedSeconds(), 0.0f);
  EXPECT_TRUE(stream.playing());
}

TEST(AudioClipMemory, LongClipsFromAFileDropTheirSamplesOnceCopiedAndDecodeThemAgain) {
  struct Case {
    int frames;  // at 1000 Hz
    bool dropped;
  };
  for (const Case& c : {Case{11000, true}, Case{9000, false}}) {
    SCOPED_TRACE(c.frames);
    const std::string wav = Wav(c.frames);
    auto clip = pl::AudioClip::Decode("music", std::vector<uint8_t>(wav.begin(), wav.end()));
    ASSERT_TRUE(clip);
    const std::vector<int16_t> decoded = clip->samples();
    clip->SamplesCopied();  // what the mixer says once its buffer holds them
    EXPECT_EQ(clip->hasSamples(), !c.dropped);
    EXPECT_EQ(clip->frames(), static_cast<size_t>(c.frames));
    EXPECT_EQ(clip->samples(), decoded);
  }
  // Clips made in code have no file to go back to: always kept.
  auto made = pl::AudioClip::Create("tone", 1, 1000, std::vector<int16_t>(20000, 7));
  made->SamplesCopied();
  EXPECT_TRUE(made->hasSamples());
}

}  // namespace

namespace {

std::vector<uint8_t> ReadResource(const std::string& name) {
  std::ifstream in(std::string(PL_RESOURCE_DIR) + "/" + name, std::ifstream::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Long music is never decoded whole: it is read a piece at a time, and the
// pieces, from the start or after a seek, are the same sound as decoding the
// file in one go. Short effects are decoded at once.
TEST(AudioClipMemory, LongOggMusicIsReadInPiecesThatMatchTheWholeDecode) {
  const std::vector<uint8_t> bytes = ReadResource("audio/music_course3.ogg");
  ASSERT_FALSE(bytes.empty());
  pl::AudioDecoder::Pcm whole;
  std::string why;
  ASSERT_TRUE(pl::AudioDecoder::DecodeOgg(bytes, whole, why)) << why;
  const size_t frames = whole.samples.size() / 2;

  auto clip = pl::AudioClip::Decode("music", bytes);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->streamed());
  EXPECT_FALSE(clip->hasSamples());
  EXPECT_EQ(clip->frames(), frames);
  EXPECT_EQ(clip->channels(), 2);

  auto reader = pl::OggReader::Open(clip->encoded());
  ASSERT_TRUE(reader);
  std::vector<int16_t> pieces;
  std::vector<int16_t> piece(2 * 5000);
  for (size_t ask : {1u, 4096u, 777u, 5000u}) {  // uneven pieces, then the rest
    for (;;) {
      const size_t n = reader->Read(piece.data(), ask);
      pieces.insert(pieces.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(n * 2));
      if (n < ask || ask != 5000) break;
    }
  }
  EXPECT_EQ(pieces, whole.samples);

  const size_t at = frames / 3;
  ASSERT_TRUE(reader->Seek(at));
  ASSERT_EQ(reader->Read(piece.data(), 5000), 5000u);
  EXPECT_TRUE(std::equal(piece.begin(), piece.end(), whole.samples.begin() + static_cast<std::ptrdiff_t>(at * 2)));

  // Asked for its samples, the clip still decodes them whole.
  EXPECT_EQ(clip->samples(), whole.samples);
  // A short sound effect is decoded at once.
  auto effect = pl::AudioClip::Decode("fanflute", ReadResource("audio/FANFLUTE.ogg"));
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect->streamed());
  EXPECT_TRUE(effect->hasSamples());
  // Its file is far smaller than its sound: once the mixer has a copy, the
  // clip keeps only the file.
  const std::vector<int16_t> sound = effect->samples();
  effect->SamplesCopied();
  EXPECT_FALSE(effect->hasSamples());
  EXPECT_EQ(effect->samples(), sound);
}

}  // namespace
