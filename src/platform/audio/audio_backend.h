// The seam between audio sources and the mixer: channels that play, stop and change volume.
#pragma once

namespace tp {

class AudioClip;

// SDL_mixer in the game, a recording fake in tests. Channels are numbered 0..channelCount()-1.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual int channelCount() const = 0;
  // Starts `clip` on `channel` at `volume` (0..1), looping until halted when `loop` is set; false on failure.
  virtual bool Play(int channel, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Halt(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  // Holds every channel where it is (a paused channel still counts as playing) and lets it go on again.
  virtual void PauseAll() {}
  virtual void ResumeAll() {}
  // While nothing is heard the device may rest: the mixer stops waking to mix silence. Every call above still
  // works while it rests; Wake comes before the next sound is started or let go on.
  virtual void Rest() {}
  virtual void Wake() {}
};

}  // namespace tp
