// The audio backend on SDL_mixer channels, and its one music stream for streamed clips.
#pragma once

#include "platform/audio/audio_backend.h"

namespace tp {

// Assumes the mixer device is open for as long as the backend lives (Audio::Init/Shutdown see to that).
class SdlMixerBackend : public AudioBackend {
 public:
  // `device`: the SDL audio device the mixer opened (FindMixerDevice), 0 if unknown (it then never rests).
  SdlMixerBackend(int channels, unsigned device) : channels_(channels), device_(device) {}
  ~SdlMixerBackend() override { Wake(); }

  // The SDL audio device SDL_mixer opened and plays on; 0 when none is open.
  static unsigned FindMixerDevice();

  int channelCount() const override { return channels_; }
  bool Play(int channel, const AudioClip& clip, bool loop, float volume) override;
  void Halt(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void PauseAll() override;
  void ResumeAll() override;
  void Rest() override;
  void Wake() override;

 private:
  // A streamed clip plays on the mixer's music stream; the channel its play took stands for it meanwhile.
  bool Streaming(int channel) const { return channel == streamChannel_; }

  int channels_;
  unsigned device_;
  bool resting_ = false;
  int streamChannel_ = -1;
};

}  // namespace tp
