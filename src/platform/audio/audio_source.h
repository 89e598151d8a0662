// AudioSource: a component that plays clips on mixer channels, with volume and mute applied at once.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace tp {

class AudioSource : public Component {
 public:
  // Read at the next Play.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  // Play `clip` as soon as the source becomes active.
  bool playOnAwake = false;

  ~AudioSource() override;

  float volume() const { return volume_; }
  // 0..1 (clamped; NaN is ignored); applies at once to everything this source is playing.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  // A muted source keeps playing, silently.
  void SetMute(bool mute);

  // Plays `clip` from the start on a fresh channel, replacing what Play started before.
  void Play();
  // Plays `oneShot` once on another free channel, on top of anything playing; Stop halts it too.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Halts everything this source is playing.
  void Stop();
  // The clip started by Play is still sounding (one-shots do not count).
  bool isPlaying() const;
  // Seconds of the current clip played so far (within the current loop); 0 when not playing.
  double time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    Audio::Voice voice;
    float scale;
    std::shared_ptr<AudioClip> clip;  // keeps the samples alive while they play
  };

  float Level(float scale = 1) const { return mute_ ? 0.f : volume_ * scale; }
  void ApplyVolume();
  void PruneOneShots();

  float volume_ = 1;
  bool mute_ = false;
  std::optional<Audio::Voice> voice_;
  std::shared_ptr<AudioClip> playing_;
  bool playingLoops_ = false;
  double startedAt_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace tp
