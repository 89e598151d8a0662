// The mixer: opening the device, the installed backend, and which play owns which channel.
#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_backend.h"

namespace tp {

class AudioClip;

class Audio {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 32;

  // Opens the mixer device (44100 Hz stereo, kChannels channels) and plays through SDL_mixer. Without a
  // device it logs one warning and runs silent: every play then does nothing. True when the device is open.
  // `silentDevice` (headless runs) opens a device that plays nowhere, unless the environment names one.
  static bool Init(bool silentDevice = false);
  // Leaves the device closed until the first play (or Init) asks for it: the first screens need no sound, and
  // that play starts once the device is open, from its first sample.
  static void OpenOnFirstPlay(bool silentDevice = false);
  // Halts everything and closes the device.
  static void Shutdown();
  // Halts everything without closing the device, which then plays silence: for the end of the process, where
  // closing would wait for SDL's audio thread to drain (and for ALSA's device watcher to stop).
  static void Silence();
  // The SDL_mixer device is open (clips then load their samples).
  static bool DeviceOpen();
  // What the device is playing now: its busy channels and its music stream (a paused one counts); 0 without a
  // device.
  static int PlayingCount();

  // Plays through `backend` from now on (tests install a fake); nullptr runs silent.
  static void InstallBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend* backend();

  // One play on one channel. A channel is reused once its sound has ended, so a voice carries the serial
  // of its play and reads as stale after that; stale voices are left alone.
  struct Voice {
    int channel = -1;
    unsigned long long serial = 0;
  };
  // Starts `clip` on a free channel; nullopt when silent, when every channel is busy, or when the play fails.
  static std::optional<Voice> Start(const AudioClip& clip, bool loop, float volume);
  static bool IsLive(const Voice& voice);
  static void Stop(const Voice& voice);
  static void SetVolume(const Voice& voice, float volume);
  // Holds all sound where it is (something covers the game, as a full-screen ad does) and resumes it. Calls
  // nest: the sound goes on at the last Resume.
  static void PauseAll();
  static void ResumeAll();
  static bool Paused();

  // While nothing has been heard for kRestAfterSilence (nothing plays, or everything is held), the device rests:
  // its thread sleeps instead of mixing silence. The next sound, or the resume of a held one, wakes it first.
  // Silence is counted in the running engine's steps (the first play or backend installs the count there).
  static constexpr double kRestAfterSilence = 0.5;
  static bool Resting();
};

}  // namespace tp
