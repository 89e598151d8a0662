// Music through the recording audio backend: the fade-out switch, the same-track, None and disabled-music
// rules, the switch setting, and SetMusic's 30-second alternation.
#include <gtest/gtest.h>

#include "audio/fake_audio_backend.h"
#include "flow/c_player_prefs.h"
#include "flow/marlune_utils.h"
#include "flow/music.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/store/player_prefs.h"

using flow::CPlayerPrefs;
using flow::Music;

namespace screens_test {
namespace {

using Type = Music::Type;

// Counts every clip start, so a restart of the same track shows.
class CountingBackend : public tp::testing::FakeAudioBackend {
 public:
  CountingBackend(std::vector<Channel>* record, int* starts) : FakeAudioBackend(8, record), starts_(starts) {}
  bool Play(int channel, const tp::AudioClip& clip, bool loop, float volume) override {
    ++*starts_;
    return FakeAudioBackend::Play(channel, clip, loop, volume);
  }

 private:
  int* starts_;
};

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::Audio::InstallBackend(std::make_unique<CountingBackend>(&channels, &starts));
    flow::lastMusicIndex = 0;
    flow::lastMusicTime = 0;
    tp::GameObject* o = engine.persistentRoot().CreateChild("Music");
    music = o->AddComponent<Music>();
    music->musicClips = {nullptr, tp::AudioClip::Silent("background1", 40), tp::AudioClip::Silent("background2", 50)};
    music->audioSource = o->AddComponent<tp::AudioSource>();
    engine.StepFrames(1);
  }
  void TearDown() override { tp::Audio::InstallBackend(nullptr); }

  // The looping clip now sounding, or "" when none.
  std::string Sounding() const {
    for (const auto& c : channels)
      if (c.playing && c.loop) return c.clip;
    return "";
  }
  // Plays and lets the whole fade and switch run.
  void PlayAndSettle(Type type) {
    music->Play(type);
    engine.StepSeconds(1);
  }
  float volume() const { return music->audioSource->volume(); }

  std::vector<tp::testing::FakeAudioBackend::Channel> channels;
  int starts = 0;
  tp::Engine engine;
  Music* music = nullptr;
};

TEST_F(MusicTest, ASwitchFadesTheOldTrackOutThenStartsTheNewOneAtFullVolume) {
  PlayAndSettle(Type::Background1);
  ASSERT_EQ(Sounding(), "background1");
  music->Play(Type::Background2);
  // 0.2 lower at once and every 0.1 s while at least 0.1: 0.8, 0.6, 0.4, 0.2, 0.
  EXPECT_NEAR(volume(), 0.8f, 1e-5);
  EXPECT_TRUE(music->switching());
  engine.StepSeconds(0.25);
  EXPECT_NEAR(volume(), 0.4f, 1e-5);
  EXPECT_EQ(Sounding(), "background1") << "the old track plays on while it fades";
  engine.StepSeconds(0.3);
  EXPECT_EQ(Sounding(), "background2");
  EXPECT_FLOAT_EQ(volume(), 1);
  EXPECT_EQ(music->currentType, Type::Background2);
  EXPECT_FALSE(music->switching());
}

TEST_F(MusicTest, TheTrackPlayingAndNoneChangeNothing) {
  PlayAndSettle(Type::Background1);
  const int before = starts;
  for (Type t : {Type::Background1, Type::None}) {
    music->Play(t);
    EXPECT_FLOAT_EQ(volume(), 1) << static_cast<int>(t);
    EXPECT_FALSE(music->switching());
    engine.StepSeconds(1);
    EXPECT_EQ(music->currentType, Type::Background1);
  }
  music->Play();  // replays currentType: the same track again
  engine.StepSeconds(1);
  EXPECT_EQ(starts, before) << "not restarted";
  EXPECT_EQ(Sounding(), "background1");
}

TEST_F(MusicTest, TheLastTrackAskedForWinsASwitchInProgress) {
  PlayAndSettle(Type::Background1);
  music->Play(Type::Background2);
  engine.StepSeconds(0.15);
  music->Play(Type::Background2);  // the same switch again: it carries on
  music->Play(Type::Background1);
  engine.StepSeconds(1);
  EXPECT_EQ(Sounding(), "background1");
  EXPECT_EQ(music->currentType, Type::Background1);
  EXPECT_FLOAT_EQ(volume(), 1);
}

TEST_F(MusicTest, DisabledMusicStillSwitchesButStartsNothing) {
  PlayAndSettle(Type::Background1);
  music->SetEnabled(false, true);
  EXPECT_FALSE(CPlayerPrefs::GetBool(Music::kEnabledKey, true));
  EXPECT_TRUE(Music::IsMuted());
  EXPECT_EQ(Sounding(), "");

  music->Play(Type::Background2);
  EXPECT_TRUE(music->switching()) << "the fade runs all the same";
  engine.StepSeconds(1);
  EXPECT_EQ(music->currentType, Type::Background2);
  EXPECT_EQ(Sounding(), "");
  EXPECT_FLOAT_EQ(volume(), 1);

  music->SetEnabled(true, false);  // stored only
  engine.StepSeconds(1);
  EXPECT_EQ(Sounding(), "");
  music->SetEnabled(true, true);
  engine.StepSeconds(1);
  EXPECT_EQ(Sounding(), "background2");
}

TEST_F(MusicTest, SetMusicAlternatesOnlyAfterThirtySeconds) {
  const unsigned seed = 11;
  tp::Random::Seed(seed);
  flow::SetMusic();
  const int first = flow::lastMusicIndex;
  ASSERT_TRUE(first == 1 || first == 2) << "seed " << seed;
  engine.StepSeconds(1);
  EXPECT_EQ(static_cast<int>(music->currentType), first);

  // (seconds since the previous call, track expected after the call); the time only renews on a switch, so
  // 20 + 11 s after a switch alternates again.
  struct Step {
    double after;
    int expected;
  };
  for (Step s : {Step{10, first}, Step{21, 3 - first}, Step{20, 3 - first}, Step{11, first}, Step{31, 3 - first}}) {
    engine.StepSeconds(s.after - 1);
    flow::SetMusic();
    engine.StepSeconds(1);
    EXPECT_EQ(flow::lastMusicIndex, s.expected) << "after " << s.after << " s";
    EXPECT_EQ(static_cast<int>(music->currentType), s.expected) << "after " << s.after << " s";
  }
}

TEST_F(MusicTest, SetMusicKeepsATrackThatTheScreenPlayedWithinThirtySeconds) {
  flow::SetMusic();
  const int chosen = flow::lastMusicIndex;
  engine.StepSeconds(5);
  PlayAndSettle(static_cast<Type>(3 - chosen));  // a screen with its own music type
  flow::SetMusic();
  engine.StepSeconds(1);
  EXPECT_EQ(static_cast<int>(music->currentType), 3 - chosen);
}

}  // namespace
}  // namespace screens_test
