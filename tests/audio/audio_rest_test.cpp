// The audio device's rest under the fixed-step clock: it rests after half a second in which nothing was heard,
// never while a sound plays, and wakes before the next sound starts or a held one goes on.
#include <gtest/gtest.h>

#include "audio/fake_audio_backend.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace tp {
namespace {

using testing::FakeAudioBackend;

constexpr int kRestSteps = 30;  // Audio::kRestAfterSilence in steps

class AudioRestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::InstallBackend(std::make_unique<FakeAudioBackend>(4, &channels, &device));
    source = engine.persistentRoot().CreateChild("Sound")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    while (Audio::Paused()) Audio::ResumeAll();
    Audio::InstallBackend(nullptr);
  }
  // Steps while the device stays awake; false as soon as it rests.
  bool AwakeFor(int steps) {
    for (int i = 0; i < steps; ++i) {
      engine.Step();
      if (device.resting) return false;
    }
    return true;
  }

  std::vector<FakeAudioBackend::Channel> channels;
  FakeAudioBackend::Device device;
  Engine engine;
  AudioSource* source = nullptr;
};

TEST_F(AudioRestTest, RestsAfterHalfASecondOfSilenceAndNeverWhileASoundPlays) {
  static_assert(kRestSteps == static_cast<int>(Audio::kRestAfterSilence / Time::kStep + 0.5));
  EXPECT_TRUE(AwakeFor(kRestSteps - 1));
  engine.Step();
  EXPECT_TRUE(device.resting) << "nothing played since the start";
  EXPECT_TRUE(Audio::Resting());

  // A one-shot of 0.3 s: the device wakes before it starts, stays awake while it plays and for the half second
  // after, then rests again.
  source->PlayOneShot(AudioClip::Silent("click", 0.3));
  EXPECT_FALSE(device.resting);
  EXPECT_TRUE(AwakeFor(18));
  channels[0].playing = false;  // the clip ran out
  EXPECT_TRUE(AwakeFor(kRestSteps - 1));
  engine.Step();
  EXPECT_TRUE(device.resting);

  // A loop keeps it awake for as long as it plays; once halted, the device rests again.
  source->clip = AudioClip::Silent("theme", 2.0);
  source->loop = true;
  source->Play();
  EXPECT_TRUE(AwakeFor(60 * 60));
  source->Stop();
  EXPECT_FALSE(AwakeFor(kRestSteps));
  EXPECT_EQ(device.rests, 3);
  EXPECT_TRUE(device.unheard.empty()) << device.unheard.front();
}

TEST_F(AudioRestTest, HeldSoundRestsTheDeviceAndWakesItToGoOnWhereItWas) {
  source->clip = AudioClip::Silent("theme", 2.0);
  source->loop = true;
  source->Play();
  Audio::PauseAll();  // a full-screen ad covers the game
  EXPECT_FALSE(AwakeFor(kRestSteps)) << "nothing is heard while everything is held";

  // A sound started under the pause waits with the rest, asleep.
  source->PlayOneShot(AudioClip::Silent("click", 0.1));
  EXPECT_TRUE(device.resting);
  Audio::ResumeAll();
  EXPECT_FALSE(device.resting) << "awake before the held sounds go on";
  EXPECT_TRUE(AwakeFor(kRestSteps * 4));
  EXPECT_TRUE(device.unheard.empty()) << device.unheard.front();

  // A pause with nothing playing: the resume finds nothing to wake for.
  source->Stop();
  ASSERT_FALSE(AwakeFor(kRestSteps));
  Audio::PauseAll();
  Audio::ResumeAll();
  EXPECT_TRUE(device.resting);
}

}  // namespace
}  // namespace tp
