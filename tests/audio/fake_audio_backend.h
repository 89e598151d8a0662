// A recording audio backend for tests: remembers every play, halt and volume change per channel, and whether the
// device rests.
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

  // The device's rest, as SDL's audio thread would take it.
  struct Device {
    bool resting = false;
    int rests = 0;
    // Sounds started or let go on while the device slept (and nothing held them): they would lose their start.
    std::vector<std::string> unheard;
  };

  FakeAudioBackend(int channels, std::vector<Channel>* record, Device* device = nullptr)
      : record_(record), device_(device) {
    record_->assign(static_cast<size_t>(channels), {});
  }

  int channelCount() const override { return static_cast<int>(record_->size()); }
  bool Play(int channel, const AudioClip& clip, bool loop, float volume) override {
    (*record_)[static_cast<size_t>(channel)] = {true, loop, volume, clip.name()};
    if (device_ && device_->resting && !held_) device_->unheard.push_back(clip.name());
    return true;
  }
  void Halt(int channel) override { (*record_)[static_cast<size_t>(channel)].playing = false; }
  void SetVolume(int channel, float volume) override { (*record_)[static_cast<size_t>(channel)].volume = volume; }
  bool IsPlaying(int channel) const override { return (*record_)[static_cast<size_t>(channel)].playing; }
  void PauseAll() override { held_ = true; }
  void ResumeAll() override {
    held_ = false;
    if (device_ && device_->resting)
      for (const Channel& c : *record_)
        if (c.playing) device_->unheard.push_back(c.clip + " (resumed)");
  }
  void Rest() override {
    if (!device_) return;
    device_->resting = true;
    ++device_->rests;
  }
  void Wake() override {
    if (device_) device_->resting = false;
  }

 private:
  std::vector<Channel>* record_;  // owned by the test, so it stays readable after the backend is replaced
  Device* device_;
  bool held_ = false;
};

}  // namespace tp::testing
