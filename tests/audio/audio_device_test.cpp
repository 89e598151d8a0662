// The real mixer on SDL's dummy audio driver: the device opens, a WAV loads with its length, an OGG twin wins, a
// streamed clip plays from its file and holds its channel while it does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace tp {
namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit mono PCM WAV of `seconds` of a quiet square wave.
void WriteWav(const std::string& path, int rate, double seconds) {
  uint32_t samples = static_cast<uint32_t>(rate * seconds);
  uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate * 2), 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (uint32_t i = 0; i < samples; ++i) Put(out, (i / 50) % 2 ? 0x0400 : 0xfc00, 2);
}

TEST(AudioDevice, DummyDriverOpensAndClipLengthFollowsTheSamples) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // 22050 Hz mono is converted to the device format on load; the length must not change with it.
  auto dir = std::filesystem::temp_directory_path() / ("tp_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string wav = (dir / "blip.wav").string();
  WriteWav(wav, 22050, 0.1);
  // A clip made before the device opens (the device opens after the first frame) gets its samples then.
  auto early = AudioClip::Load(wav);
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->length(), 0);

  ASSERT_TRUE(Audio::Init());
  ASSERT_NE(Audio::backend(), nullptr);
  EXPECT_GE(Audio::backend()->channelCount(), 32);
  EXPECT_NE(early->chunk(), nullptr);
  EXPECT_NEAR(early->length(), 0.1, 0.002);

  auto clip = AudioClip::Load(wav);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "blip");
  EXPECT_NEAR(clip->length(), 0.1, 0.002);

  {
    Engine engine;
    auto* s = engine.persistentRoot().CreateChild("s")->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
  }

  {
    LogCapture log;
    std::ofstream(dir / "noise.wav") << "not a sound";
    EXPECT_EQ(AudioClip::Load((dir / "noise.wav").string()), nullptr);
    EXPECT_EQ(AudioClip::Load((dir / "missing.ogg").string()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  }

  {
    // An .ogg of the same name is what loads, even where the .wav asked for is a good one.
    LogCapture log;
    WriteWav((dir / "chime.wav").string(), 22050, 0.1);
    std::ofstream(dir / "chime.ogg") << "not a sound";
    EXPECT_EQ(AudioClip::Load((dir / "chime.wav").string()), nullptr);
    EXPECT_TRUE(log.Contains("chime.ogg"));
  }

  {
    // A long loop is streamed: no samples in memory, its length read from the file, and while it plays the
    // channel it took stays its own, so one-shots go elsewhere.
    WriteWav((dir / "loop.wav").string(), 22050, 0.5);
    auto loop = AudioClip::LoadStreamed((dir / "loop.wav").string());
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->streamed());
    EXPECT_EQ(loop->chunk(), nullptr);
    EXPECT_NEAR(loop->length(), 0.5, 0.01);
    auto voice = Audio::Start(*loop, true, 1);
    ASSERT_TRUE(voice.has_value());
    EXPECT_TRUE(Audio::IsLive(*voice));
    auto blip = Audio::Start(*clip, false, 1);
    ASSERT_TRUE(blip.has_value());
    EXPECT_NE(blip->channel, voice->channel);
    Audio::PauseAll();
    EXPECT_TRUE(Audio::IsLive(*voice)) << "a paused stream still holds its channel";
    Audio::ResumeAll();
    Audio::Stop(*voice);
    EXPECT_FALSE(Audio::IsLive(*voice));
    auto next = Audio::Start(*clip, false, 1);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->channel, voice->channel) << "a stopped stream frees its channel for samples";
    Audio::Stop(*next);
    Audio::Stop(*blip);
    EXPECT_EQ(AudioClip::LoadStreamed((dir / "noise.wav").string()), nullptr);
  }

  Audio::Shutdown();
  EXPECT_EQ(Audio::backend(), nullptr);
  clip.reset();
  early.reset();
  std::filesystem::remove_all(dir);
}

TEST(AudioDevice, ARestingDeviceTakesTheNextSoundAndClosesWithoutWaitingForItsThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto dir = std::filesystem::temp_directory_path() / ("tp_audio_rest_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WriteWav((dir / "blip.wav").string(), 22050, 0.1);
  {
    Engine engine;  // as in the game, the device opens under a running engine, whose steps count the silence
    ASSERT_TRUE(Audio::Init());
    EXPECT_NE(SdlMixerBackend::FindMixerDevice(), 0u) << "without the device's id it could never rest";
    auto clip = AudioClip::Load((dir / "blip.wav").string());
    ASSERT_NE(clip, nullptr);
    engine.StepSeconds(Audio::kRestAfterSilence);
    ASSERT_TRUE(Audio::Resting());
    // The mixer's calls go on while its thread sleeps (they take the lock the rest holds).
    auto voice = Audio::Start(*clip, false, 1);
    ASSERT_TRUE(voice.has_value());
    EXPECT_FALSE(Audio::Resting());
    EXPECT_TRUE(Audio::IsLive(*voice));
    Audio::Stop(*voice);
    engine.StepSeconds(Audio::kRestAfterSilence);
    ASSERT_TRUE(Audio::Resting());
    Audio::PauseAll();
    auto held = Audio::Start(*clip, false, 0.5f);
    ASSERT_TRUE(held.has_value());
    Audio::SetVolume(*held, 1);
    EXPECT_TRUE(Audio::Resting()) << "held, it waits asleep";
    Audio::ResumeAll();
    EXPECT_FALSE(Audio::Resting());
    Audio::Stop(*held);
    engine.StepSeconds(Audio::kRestAfterSilence);
    ASSERT_TRUE(Audio::Resting());
    // Closing a device whose thread waits on the rest would wait for ever: the rest ends first.
    Audio::Shutdown();
  }
  std::filesystem::remove_all(dir);
}

// Opened late (after the first screen), the device still opens for a sound played before then, and that sound
// plays, with the samples of a clip made while it was closed.
TEST(AudioDevice, ADeviceLeftForTheFirstPlayOpensForIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto dir = std::filesystem::temp_directory_path() / ("tp_audio_late_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WriteWav((dir / "blip.wav").string(), 22050, 0.1);
  {
    Engine engine;
    Audio::OpenOnFirstPlay();
    EXPECT_FALSE(Audio::DeviceOpen());
    auto* s = engine.persistentRoot().CreateChild("s")->AddComponent<AudioSource>();
    s->clip = AudioClip::Load((dir / "blip.wav").string());
    ASSERT_NE(s->clip, nullptr);
    s->Play();
    EXPECT_TRUE(Audio::DeviceOpen());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->clip->length(), 0.1, 0.002);
    s->Stop();
    Audio::Shutdown();
    // Once closed, a play stays silent: only OpenOnFirstPlay or Init opens the device.
    s->Play();
    EXPECT_FALSE(Audio::DeviceOpen());
  }
  std::filesystem::remove_all(dir);
}

TEST(AudioDevice, NoDeviceLogsOneWarningAndRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  EXPECT_FALSE(Audio::Init());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(Audio::backend(), nullptr);

  Engine engine;
  auto* s = engine.persistentRoot().CreateChild("s")->AddComponent<AudioSource>();
  s->clip = AudioClip::Silent("theme", 1.0);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  Audio::Shutdown();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace tp
