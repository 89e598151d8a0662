// A recording audio backend for tests: remembers every play, halt and volume change per channel.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"

namespace tp::testing {

class FakeAudioBackend : public AudioBackend {
 public:
  struct Channel {
    bool playing = false;
    bool loop = false;
    float volume = 0;
    std::string clip;
  };

  explicit FakeAudioBackend(int channels, std::vector<Channel>* record) : record_(record) {
    record_->assign(static_cast<size_t>(channels), {});
  }

  int channelCount() const override { return static_cast<int>(record_->size()); }
  bool Play(int channel, const AudioClip& clip, bool loop, float volume) override {
    (*record_)[static_cast<size_t>(channel)] = {true, loop, volume, clip.name()};
    return true;
  }
  void Halt(int channel) override { (*record_)[static_cast<size_t>(channel)].playing = false; }
  void SetVolume(int channel, float volume) override { (*record_)[static_cast<size_t>(channel)].volume = volume; }
  bool IsPlaying(int channel) const override { return (*record_)[static_cast<size_t>(channel)].playing; }

 private:
  std::vector<Channel>* record_;  // owned by the test, so it stays readable after the backend is replaced
};

}  // namespace tp::testing
