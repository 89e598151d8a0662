// AudioSource: a component that plays clips on mixer channels, with volume and mute applied at once.
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace tp {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) {
    Log::Warning("audio: " + name() + ": volume NaN ignored");
    return;
  }
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  // volume_ is left alone, so unmuting brings the old level back.
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warning("audio: " + name() + ": Play without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: " + name() + ": cannot play on an inactive source");
    return;
  }
  // Halting first frees the old channel, so a replay can find one even with all the others busy.
  if (voice_) Audio::Stop(*voice_);
  voice_ = Audio::Start(*clip, loop, Level());
  // Holds the sounding clip, so changing `clip` meanwhile neither frees its samples nor alters the
  // length time() uses.
  playing_ = voice_ ? clip : nullptr;
  playingLoops_ = loop;
  startedAt_ = Time::unscaledTime();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("audio: " + name() + ": PlayOneShot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: " + name() + ": cannot play on an inactive source");
    return;
  }
  // Drops finished one-shots, so the list and the clips it keeps alive do not pile up.
  PruneOneShots();
  // The scale is stored with the voice so ApplyVolume can work out the level again later: volume
  // 0.5 and scale 0.5 give 0.25. A NaN scale counts as 1.
  float scale = std::isnan(volumeScale) ? 1.f : std::clamp(volumeScale, 0.f, 1.f);
  if (auto v = Audio::Start(*oneShot, false, Level(scale))) oneShots_.push_back({*v, scale, oneShot});
}

void AudioSource::Stop() {
  // Channels are halted before the references that keep their samples alive are dropped.
  if (voice_) Audio::Stop(*voice_);
  voice_.reset();
  playing_.reset();
  for (const OneShot& s : oneShots_) Audio::Stop(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ && Audio::IsLive(*voice_); }

double AudioSource::time() const {
  if (!isPlaying() || !playing_) return 0;
  double elapsed = std::max(0.0, Time::unscaledTime() - startedAt_);
  double length = playing_->length();
  // A length of 0 means it is not known, and fmod by 0 would give NaN.
  if (length <= 0) return elapsed;
  // At 3.1 seconds into a 3-second clip, a loop reads 0.1 and a single play reads 3.
  return playingLoops_ ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::ApplyVolume() {
  if (voice_) Audio::SetVolume(*voice_, Level());
  PruneOneShots();
  for (const OneShot& s : oneShots_) Audio::SetVolume(s.voice, Level(s.scale));
}

void AudioSource::PruneOneShots() {
  std::erase_if(oneShots_, [](const OneShot& s) { return !Audio::IsLive(s.voice); });
}

}  // namespace tp
