// Sound: the one player of button clicks and game-event sounds, muted by the player's sound switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace flow {

class Sound : public tp::Component {
 public:
  enum class Button { Default = 0 };
  enum class Others { Slide = 0, Win = 1, GetStar = 2, BallEnd = 3, Star1 = 4, Star2 = 5, Star3 = 6 };

  static inline tp::InstanceRef<Sound> instance;

  // The settings key of the switch (true when absent).
  static constexpr const char* kEnabledKey = "sound_enabled";

  tp::Handle<tp::AudioSource> audioSource;
  tp::Handle<tp::AudioSource> loopAudioSource;
  // Indexed by the enumeration values. Left empty, they are filled from <assets>/sounds: each clip when it is
  // first played (a page fetches the game screen's sounds after its first screens).
  std::vector<std::shared_ptr<tp::AudioClip>> buttonClips;
  std::vector<std::shared_ptr<tp::AudioClip>> otherClips;

  static bool IsEnabled();
  static bool IsMuted() { return !IsEnabled(); }
  // Stores the switch and mutes or unmutes both players at once.
  void SetEnabled(bool enabled);
  void UpdateSetting();

  void PlayButton(Button type);
  void Play(Others type, float volume);
  void Play(const std::shared_ptr<tp::AudioClip>& clip);
  // Starts the given player, only when sound is on.
  void Play(tp::AudioSource* source);
  void PlayLooping(Others type, float volume);
  void StopLooping();

  // The file name (without folder) of each clip: "button_default.wav", "slide.wav", "get_star.wav" ...
  static std::string ClipFileName(Button type);
  static std::string ClipFileName(Others type);
  // Takes the clips of both enumerations from `soundsDir`, each loaded when first played; a missing file
  // leaves its slot empty (logged once).
  void LoadClips(const std::string& soundsDir);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The clip in slot `i`, loaded from `fileName` on its first use when the slot is empty.
  std::shared_ptr<tp::AudioClip> ClipAt(std::vector<std::shared_ptr<tp::AudioClip>>& clips,
                                        std::vector<bool>& tried, int i, const std::string& fileName);

  std::string soundsDir_;  // where empty slots load from; empty when the clips were given
  std::vector<bool> buttonTried_, otherTried_;
};

}  // namespace flow
