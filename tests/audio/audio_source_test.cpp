// AudioSource through the recording backend: channels, looping, one-shots, stop and volume/mute.
#include <gtest/gtest.h>

#include "audio/fake_audio_backend.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace tp {
namespace {

using testing::FakeAudioBackend;

// Runs AudioSource against a fake four-channel mixer and reads back what reached each channel. A
// call on the source goes through Audio to the installed backend, which writes into the channel
// vector the fixture owns, so the tests check plain data rather than sound. The fake never ends a
// clip by itself: a test clears the playing flag to imitate that, and steps the engine to move
// playback time. The last test uses no fixture and covers the case with no backend.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake's constructor resets the vector to four blank entries, so indexes 0 to 3 are valid
    // in each test.
    Audio::InstallBackend(std::make_unique<FakeAudioBackend>(4, &channels));
    source = engine.persistentRoot().CreateChild("Music")->AddComponent<AudioSource>();
    source->clip = AudioClip::Silent("theme", 2.0);
  }
  // The backend keeps a raw pointer to the vector, so it is taken out before the fixture's members
  // are destroyed.
  void TearDown() override { Audio::InstallBackend(nullptr); }

  // Channels now sounding, by clip name.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> out;
    // A halted entry keeps its clip name, so only the playing flag tells whether it still sounds.
    // Names come out in channel order.
    for (const auto& c : channels)
      if (c.playing) out.push_back(c.clip);
    return out;
  }

  std::vector<FakeAudioBackend::Channel> channels;
  Engine engine;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayLoopsOnItsOwnChannelAndReplaysFromStart) {
  source->loop = true;
  source->SetVolume(0.5f);
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  EXPECT_TRUE(channels[0].loop);
  EXPECT_FLOAT_EQ(channels[0].volume, 0.5f);

  engine.StepSeconds(2.5);  // 150 frames into a 2 s loop
  // Time wraps at the clip's length: 2.5 s into a 2 s loop is 0.5 s.
  EXPECT_NEAR(source->time(), 0.5, 1e-9);

  source->Play();  // a second Play restarts instead of stacking
  EXPECT_EQ(Sounding(), std::vector<std::string>{"theme"});
  EXPECT_DOUBLE_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, OneShotsTakeFreeChannelsAndDoNotCountAsPlaying) {
  source->Play();
  auto click = AudioClip::Silent("click", 0.1);
  source->PlayOneShot(click, 0.5f);
  source->PlayOneShot(click, 1.0f);
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"theme", "click", "click"}));
  EXPECT_FLOAT_EQ(channels[1].volume, 0.5f);
  EXPECT_FALSE(channels[1].loop);

  // Stop also halts the one-shots this source started, not just its main clip.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Sounding().empty());

  source->PlayOneShot(click);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyAtOnceToEverythingPlaying) {
  source->loop = true;
  source->Play();
  source->PlayOneShot(AudioClip::Silent("click", 0.1), 0.5f);

  source->SetVolume(0.8f);
  EXPECT_FLOAT_EQ(channels[0].volume, 0.8f);
  // A one-shot's own scale stays in force when the source's volume changes: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(channels[1].volume, 0.4f);

  source->SetMute(true);
  EXPECT_FLOAT_EQ(channels[0].volume, 0.f);
  EXPECT_FLOAT_EQ(channels[1].volume, 0.f);
  EXPECT_TRUE(source->isPlaying());  // muted, not stopped

  source->SetMute(false);
  source->SetVolume(2.f);  // clamped
  EXPECT_FLOAT_EQ(channels[0].volume, 1.f);
}

TEST_F(AudioSourceTest, EndedSoundFreesItsChannelWithoutLettingTheOldSourceTouchIt) {
  source->Play();
  channels[0].playing = false;  // the clip ran out
  EXPECT_FALSE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0);

  auto* other = engine.persistentRoot().CreateChild("Sfx")->AddComponent<AudioSource>();
  other->clip = AudioClip::Silent("coin", 1.0);
  other->Play();
  ASSERT_EQ(channels[0].clip, "coin");

  // Channel 0 now belongs to the other source, so neither call may reach it: it must still play at
  // volume 1.
  source->SetVolume(0.1f);
  source->Stop();
  EXPECT_TRUE(channels[0].playing);
  EXPECT_FLOAT_EQ(channels[0].volume, 1.f);
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheSourceHaltsItsChannels) {
  source->Play();
  source->PlayOneShot(AudioClip::Silent("click", 0.1));
  source->gameObject()->SetActive(false);
  EXPECT_TRUE(Sounding().empty());

  source->gameObject()->SetActive(true);
  source->Play();
  Destroy(source->gameObject());
  // The channels are checked only after a step, which gives the destruction a frame to take
  // effect.
  engine.Step();
  EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioSourceTest, AllChannelsBusyLeavesTheSourceQuiet) {
  auto click = AudioClip::Silent("click", 0.1);
  // Four one-shots fill all four channels; Play must then give up rather than take one from them.
  for (int i = 0; i < 4; ++i) source->PlayOneShot(click);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSilent, WithoutABackendEveryCallDoesNothing) {
  Audio::InstallBackend(nullptr);
  Engine engine;
  auto* s = engine.persistentRoot().CreateChild("s")->AddComponent<AudioSource>();
  s->clip = AudioClip::Silent("theme", 1.0);
  s->Play();
  s->PlayOneShot(s->clip);
  s->SetVolume(0.3f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_DOUBLE_EQ(s->time(), 0);
}

}  // namespace
}  // namespace tp
