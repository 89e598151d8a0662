// Sound: clips by enumeration, one-shot plays on the shared player, and the mute switch.
#include "flow/sound.h"

#include "flow/c_player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/resources.h"

namespace flow {

namespace {

// Plays clips through two sources, one for one-shots and one for loops. Clips sit in slots indexed
// by enumeration value, and ClipAt loads an empty slot on first use from the folder LoadClips
// recorded. The stored switch acts as a mute on both sources, so playing code need not check it
// for them.
constexpr Sound::Button kButtons[] = {Sound::Button::Default};
// LoadClips uses only the length of this list: seven entries give slots 0 to 6. A new value left
// out here would get index 7, which ClipAt turns away, so it would stay silent.
constexpr Sound::Others kOthers[] = {Sound::Others::Slide,  Sound::Others::Win,   Sound::Others::GetStar,
                                     Sound::Others::BallEnd, Sound::Others::Star1, Sound::Others::Star2,
                                     Sound::Others::Star3};

}  // namespace

bool Sound::IsEnabled() { return CPlayerPrefs::GetBool(kEnabledKey, true); }

void Sound::SetEnabled(bool enabled) {
  // The switch is stored first because UpdateSetting reads it back from the store.
  CPlayerPrefs::SetBool(kEnabledKey, enabled);
  UpdateSetting();
}

void Sound::UpdateSetting() {
  const bool mute = IsMuted();
  if (auto* s = audioSource.get()) s->SetMute(mute);
  if (auto* s = loopAudioSource.get()) s->SetMute(mute);
}

std::shared_ptr<tp::AudioClip> Sound::ClipAt(std::vector<std::shared_ptr<tp::AudioClip>>& clips,
                                             std::vector<bool>& tried, int i, const std::string& fileName) {
  if (i < 0 || i >= static_cast<int>(clips.size())) return nullptr;
  const auto slot = static_cast<size_t>(i);
  if (!clips[slot] && !soundsDir_.empty() && slot < tried.size() && !tried[slot]) {
    // Marked before the load, so a file that fails to load is not tried again on each play.
    tried[slot] = true;
    clips[slot] = tp::AudioClip::Load(soundsDir_ + "/" + fileName);
  }
  return clips[slot];
}

void Sound::PlayButton(Button type) {
  auto* source = audioSource.get();
  if (!source) return;
  if (auto clip = ClipAt(buttonClips, buttonTried_, static_cast<int>(type), ClipFileName(type)))
    source->PlayOneShot(clip);
}

void Sound::Play(Others type, float volume) {
  auto* source = audioSource.get();
  if (!source) return;
  source->SetVolume(volume);
  if (auto clip = ClipAt(otherClips, otherTried_, static_cast<int>(type), ClipFileName(type)))
    source->PlayOneShot(clip);
}

void Sound::Play(const std::shared_ptr<tp::AudioClip>& clip) {
  if (auto* source = audioSource.get(); source && clip) source->PlayOneShot(clip);
}

void Sound::Play(tp::AudioSource* source) {
  // The given source need not be one of the two that UpdateSetting mutes, so the switch is checked
  // here.
  if (source && IsEnabled()) source->Play();
}

void Sound::PlayLooping(Others type, float volume) {
  auto* source = loopAudioSource.get();
  if (!source) return;
  source->SetVolume(volume);
  source->clip = ClipAt(otherClips, otherTried_, static_cast<int>(type), ClipFileName(type));
  // Without a clip the loop source is not started.
  if (source->clip) source->Play();
}

void Sound::StopLooping() {
  if (auto* source = loopAudioSource.get()) source->Stop();
}

std::string Sound::ClipFileName(Button type) {
  switch (type) {
    case Button::Default: break;
  }
  return "button_default.wav";
}

std::string Sound::ClipFileName(Others type) {
  switch (type) {
    case Others::Slide: return "slide.wav";
    case Others::Win: return "win.wav";
    case Others::GetStar: return "get_star.wav";
    case Others::BallEnd: return "ball_end.wav";
    case Others::Star1: return "star1.wav";
    case Others::Star2: return "star2.wav";
    case Others::Star3: return "star3.wav";
  }
  return "";
}

// Loads nothing itself. It empties the slots and clears the tried marks, so a second call lets
// each clip load afresh from the new folder.
void Sound::LoadClips(const std::string& soundsDir) {
  soundsDir_ = soundsDir;
  buttonClips.assign(std::size(kButtons), nullptr);
  otherClips.assign(std::size(kOthers), nullptr);
  buttonTried_.assign(std::size(kButtons), false);
  otherTried_.assign(std::size(kOthers), false);
}

void Sound::Awake() {
  // If either list was filled beforehand, no folder is set, and ClipAt then returns the slots as
  // they were given.
  if (buttonClips.empty() && otherClips.empty()) LoadClips(tp::Resources::AssetsDir() + "/sounds");
}

void Sound::OnEnable() { instance.Publish(this); }

void Sound::Start() { UpdateSetting(); }

void Sound::OnDestroy() { instance.Withdraw(this); }

}  // namespace flow
