// The audio backend on SDL_mixer channels, and its one music stream for streamed clips.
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
  // A streamed clip plays on the mixer's music stream; the channel its play took stands for it meanwhile.
  bool Streaming(int channel) const { return channel == streamChannel_; }

  int channels_;
  int streamChannel_ = -1;
};

}  // namespace tp
