// The music and sound switches: the stored state in both directions, for both widget kinds.
#include "flow/screens/audio_switches.h"

#include "flow/c_player_prefs.h"
#include "flow/music.h"
#include "flow/sound.h"
#include "platform/engine/game_object.h"
#include "platform/ui/toggle.h"

namespace flow {

void AudioToggle::Start() {
  tp::Toggle* toggle = GetComponent<tp::Toggle>();
  toggle_ = toggle;
  if (!toggle) return;
  toggle->SetIsOn(Stored(), false);
  listenerId_ = toggle->onValueChanged.AddListener([this](bool on) { Apply(on); });
}

void AudioToggle::OnDestroy() {
  if (tp::Toggle* toggle = toggle_.get(); toggle && listenerId_) toggle->onValueChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
}

void AudioButtonToggle::Start() {
  MyButton::Start();
  SetIsOn(Stored());
}

void AudioButtonToggle::OnButtonClick() {
  TButton::OnButtonClick();  // the click sound starts before the new state is applied
  Apply(isOn);
}

namespace {

// Without a player the choice is still kept.
void ApplyMusic(bool on) {
  if (Music::instance) Music::instance->SetEnabled(on, true);
  else CPlayerPrefs::SetBool(Music::kEnabledKey, on);
}

void ApplySound(bool on) {
  if (Sound::instance) Sound::instance->SetEnabled(on);
  else CPlayerPrefs::SetBool(Sound::kEnabledKey, on);
}

}  // namespace

bool ToggleMusic::Stored() const { return Music::IsEnabled(); }
void ToggleMusic::Apply(bool on) { ApplyMusic(on); }
bool ToggleSound::Stored() const { return Sound::IsEnabled(); }
void ToggleSound::Apply(bool on) { ApplySound(on); }
bool ButtonMusicToggle::Stored() const { return Music::IsEnabled(); }
void ButtonMusicToggle::Apply(bool on) { ApplyMusic(on); }
bool ButtonSoundToggle::Stored() const { return Sound::IsEnabled(); }
void ButtonSoundToggle::Apply(bool on) { ApplySound(on); }

}  // namespace flow
