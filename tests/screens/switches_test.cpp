// The music and sound switches in both widget kinds: the stored state shows when they start, and a change is
// stored through CPlayerPrefs and applied to the player at once.
#include <gtest/gtest.h>

#include <functional>

#include "audio/fake_audio_backend.h"
#include "flow/c_player_prefs.h"
#include "flow/music.h"
#include "flow/screens/audio_switches.h"
#include "flow/sound.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "platform/ui/toggle.h"

using flow::ButtonMusicToggle;
using flow::ButtonSoundToggle;
using flow::CPlayerPrefs;
using flow::Music;
using flow::Sound;
using flow::ToggleMusic;
using flow::ToggleSound;

namespace screens_test {
namespace {

// Runs the four switch components against a real Music and Sound over a recording audio backend.
// SetUp leaves background1 already looping, so switching music off shows as a channel that stops.
// The test describes each widget kind as a Kind record and puts all of them through one loop:
// store a state, build the widget, compare, tap, then compare the widget, the stored value and the
// player.
class SwitchesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    tp::Audio::InstallBackend(std::make_unique<tp::testing::FakeAudioBackend>(8, &channels));
    tp::GameObject* m = engine.persistentRoot().CreateChild("Music");
    music = m->AddComponent<Music>();
    music->audioSource = m->AddComponent<tp::AudioSource>();
    // Type::Background1 plays the clip in slot 1, so slot 0 is filled with null to keep the
    // positions.
    music->musicClips = {nullptr, tp::AudioClip::Silent("background1", 40)};
    tp::GameObject* s = engine.persistentRoot().CreateChild("Sound");
    sound = s->AddComponent<Sound>();
    sound->audioSource = s->AddComponent<tp::AudioSource>();
    sound->loopAudioSource = s->AddComponent<tp::AudioSource>();
    sound->buttonClips = {tp::AudioClip::Silent("button_default", 0.2)};
    engine.StepFrames(1);
    music->Play(Music::Type::Background1);
    // Switching tracks fades over about half a second; a full second leaves background1 sounding
    // before the test body begins.
    engine.StepSeconds(1);
  }
  // The backend writes through a pointer to `channels`, so it is removed here, before the
  // fixture's members are destroyed.
  void TearDown() override { tp::Audio::InstallBackend(nullptr); }

  bool MusicSounding() const {
    for (const auto& c : channels)
      if (c.playing && c.clip == "background1") return true;
    return false;
  }

  std::vector<tp::testing::FakeAudioBackend::Channel> channels;
  tp::Engine engine;
  Music* music = nullptr;
  Sound* sound = nullptr;
};

// One widget kind: how to make it, tap it and read it.
struct Kind {
  const char* name;
  const char* key;
  std::function<void(tp::GameObject*)> make;
  std::function<void(tp::GameObject*)> tap;
  // Reads the state from the widget itself, not from the preferences, so the test can compare the
  // two.
  std::function<bool(tp::GameObject*)> shown;
};

// The tap flips only the Toggle and never touches T, so the stored value changes only if T reacts
// to the Toggle beside it.
template <class T>
Kind ToggleKind(const char* name, const char* key) {
  return {name, key,
          [](tp::GameObject* o) {
            o->AddComponent<tp::Toggle>();
            o->AddComponent<T>();
          },
          [](tp::GameObject* o) {
            auto* t = o->GetComponent<tp::Toggle>();
            t->SetIsOn(!t->isOn());  // what a tap does
          },
          [](tp::GameObject* o) { return o->GetComponent<tp::Toggle>()->isOn(); }};
}

// Here T holds the state and the Button only delivers the click. Every read also compares the
// picture with the state, so a sprite that lags behind fails before and after the tap.
template <class T>
Kind ButtonKind(const char* name, const char* key) {
  return {name, key,
          [](tp::GameObject* o) {
            o->AddComponent<tp::Image>();
            o->AddComponent<tp::Button>();
            auto* b = o->AddComponent<T>();
            b->on = tp::Resources::LoadSprite("ui/icon_music");
            b->off = tp::Resources::LoadSprite("ui/icon_close");
          },
          [](tp::GameObject* o) { o->GetComponent<tp::Button>()->onClick.Invoke(); },
          [](tp::GameObject* o) {
            auto* b = o->GetComponent<T>();
            EXPECT_EQ(o->GetComponent<tp::Image>()->sprite(), b->IsOn() ? b->on : b->off) << "picture and state agree";
            return b->IsOn();
          }};
}

TEST_F(SwitchesTest, BothKindsShowTheStoredStateAndStoreAndApplyEveryChange) {
  const Kind kinds[] = {ToggleKind<ToggleMusic>("ToggleMusic", Music::kEnabledKey),
                        ToggleKind<ToggleSound>("ToggleSound", Sound::kEnabledKey),
                        ButtonKind<ButtonMusicToggle>("ButtonMusicToggle", Music::kEnabledKey),
                        ButtonKind<ButtonSoundToggle>("ButtonSoundToggle", Sound::kEnabledKey)};
  // Matched to `kinds` by index: a new kind needs an entry in both arrays and a higher loop bound.
  const bool isMusic[] = {true, false, true, false};
  for (int k = 0; k < 4; ++k) {
    const Kind& kind = kinds[k];
    for (bool stored : {false, true}) {
      CPlayerPrefs::SetBool(kind.key, stored);
      // SetBool writes the preference without telling the players, so both have to read it again
      // before the widget is built.
      music->UpdateSetting();
      sound->UpdateSetting();
      engine.StepSeconds(1);
      tp::GameObject* o = engine.persistentRoot().CreateChild(kind.name);
      kind.make(o);
      engine.StepFrames(1);
      EXPECT_EQ(kind.shown(o), stored) << kind.name << " stored " << stored;

      kind.tap(o);
      engine.StepSeconds(1);
      // The fallback is the old value, so a key that was never written fails too.
      EXPECT_EQ(CPlayerPrefs::GetBool(kind.key, stored), !stored) << kind.name;
      EXPECT_EQ(kind.shown(o), !stored) << kind.name;
      // Mute is the opposite of enabled. With stored true the tap switches off: no music sounds
      // and mute is true, which equals `stored`. With stored false the music sounds and mute is
      // false.
      if (isMusic[k]) EXPECT_EQ(MusicSounding(), !stored) << kind.name;
      else EXPECT_EQ(sound->audioSource->mute(), stored) << kind.name;
      tp::Destroy(o);
      engine.StepFrames(1);
    }
  }
}

}  // namespace
}  // namespace screens_test
