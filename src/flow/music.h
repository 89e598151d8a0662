// Music: the one background-music player; fades the old track out before it switches, and follows the
// player's music switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace flow {

class Music : public tp::Component {
 public:
  enum class Type : int { None = 0, Background1 = 1, Background2 = 2 };

  static inline tp::InstanceRef<Music> instance;

  // The settings key of the switch (true when absent).
  static constexpr const char* kEnabledKey = "music_enabled";
  // The fade before a switch: the volume drops by kFadeStep every kFadeInterval seconds while it is at least
  // kFadeFloor.
  static constexpr float kFadeStep = 0.2f;
  static constexpr float kFadeInterval = 0.1f;
  static constexpr float kFadeFloor = 0.1f;

  tp::Handle<tp::AudioSource> audioSource;
  // Indexed by Type; slot 0 (None) stays empty. Left empty, they are filled from <assets>/sounds on Awake.
  std::vector<std::shared_ptr<tp::AudioClip>> musicClips;
  Type currentType = Type::None;

  static bool IsEnabled();
  static bool IsMuted() { return !IsEnabled(); }
  // Stores the switch; with `updateMusic` it is applied at once (UpdateSetting).
  void SetEnabled(bool enabled, bool updateMusic);
  // Music on: plays currentType (a no-op when it already plays). Music off: stops the player.
  void UpdateSetting();

  // Switches to `type` after fading the current track out; None is ignored, and so is the track that is
  // already playing or already being switched to. The new clip starts only while music is on.
  void Play(Type type);
  void Play() { Play(currentType); }
  void Stop();

  // True from a Play that fades until the new clip is in place.
  bool switching() const { return switching_; }

  static std::string ClipFileName(Type type);  // "background1.wav" ...; "" for None
  // Where the tracks are read from; each is opened the first time it plays, and streamed from its file as it
  // plays (the loops are megabytes of samples).
  void LoadClips(const std::string& soundsDir);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  tp::Sequence Switch(Type type);
  std::shared_ptr<tp::AudioClip> ClipFor(Type type);
  std::string soundsDir_;
  bool switching_ = false;
  Type switchingTo_ = Type::None;
};

}  // namespace flow
