// The audio backend on SDL_mixer channels.
#pragma once

#include "platform/audio/audio_backend.h"

namespace tp {

// Assumes the mixer device is open for as long as the backend lives (Audio::Init/Shutdown see to that).
class SdlMixerBackend : public AudioBackend {
 public:
  explicit SdlMixerBackend(int channels) : channels_(channels) {}

  int channelCount() const override { return channels_; }
  bool Play(int channel, const AudioClip& clip, bool loop, float volume) override;
  void Halt(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void PauseAll() override;
  void ResumeAll() override;

 private:
  int channels_;
};

}  // namespace tp
