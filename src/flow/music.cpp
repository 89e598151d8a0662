// Music: the fade-out switch between tracks, the clip set and the music switch.
#include "flow/music.h"

#include <iterator>

#include "flow/c_player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/ui/resources.h"

namespace flow {

namespace {

constexpr Music::Type kTracks[] = {Music::Type::Background1, Music::Type::Background2};

}  // namespace

bool Music::IsEnabled() { return CPlayerPrefs::GetBool(kEnabledKey, true); }

void Music::SetEnabled(bool enabled, bool updateMusic) {
  CPlayerPrefs::SetBool(kEnabledKey, enabled);
  if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
  tp::AudioSource* source = audioSource.get();
  if (!source) return;
  if (IsEnabled()) {
    Play(currentType);
  } else {
    // A switch still fading finishes on its own and, music being off by then, starts nothing.
    source->Stop();
  }
}

void Music::Play(Type type) {
  if (type == Type::None) return;
  tp::AudioSource* source = audioSource.get();
  if (!source) {
    currentType = type;
    return;
  }
  if (switching_ ? switchingTo_ == type : (type == currentType && source->isPlaying())) return;
  // A newer choice replaces a switch still fading: the last track asked for is the one that plays.
  StopAllSequences();
  switching_ = true;
  switchingTo_ = type;
  StartSequence(Switch(type));
}

void Music::Stop() {
  if (tp::AudioSource* source = audioSource.get()) source->Stop();
}

tp::Sequence Music::Switch(Type type) {
  // Unscaled waits, so a paused game (time scale 0) still finishes the switch.
  while (tp::AudioSource* source = audioSource.get()) {
    if (source->volume() < kFadeFloor) break;
    source->SetVolume(source->volume() - kFadeStep);
    co_await tp::WaitUnscaled(kFadeInterval);
  }
  switching_ = false;
  currentType = type;
  tp::AudioSource* source = audioSource.get();
  if (!source) co_return;
  source->Stop();
  source->clip = ClipFor(type);
  source->loop = true;
  if (source->clip && IsEnabled()) source->Play();
  source->SetVolume(1);
}

std::string Music::ClipFileName(Type type) {
  switch (type) {
    case Type::None: return "";
    case Type::Background1: return "background1.wav";
    case Type::Background2: return "background2.wav";
  }
  return "";
}

void Music::LoadClips(const std::string& soundsDir) {
  soundsDir_ = soundsDir;
  musicClips.assign(std::size(kTracks) + 1, nullptr);
}

std::shared_ptr<tp::AudioClip> Music::ClipFor(Type type) {
  const auto index = static_cast<size_t>(type);
  if (index >= musicClips.size() || type == Type::None) return nullptr;
  if (!musicClips[index] && !soundsDir_.empty())
    musicClips[index] = tp::AudioClip::LoadStreamed(soundsDir_ + "/" + ClipFileName(type));
  return musicClips[index];
}

void Music::Awake() {
  if (musicClips.empty()) LoadClips(tp::Resources::AssetsDir() + "/sounds");
}

void Music::OnEnable() { instance.Publish(this); }

void Music::OnDestroy() { instance.Withdraw(this); }

}  // namespace flow
