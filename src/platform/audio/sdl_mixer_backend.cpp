// The audio backend on SDL_mixer channels, and its one music stream for streamed clips.
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tp {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

#ifdef __EMSCRIPTEN__
// A page's audio context runs on while the mixer is paused, its clock and the mixing waking the CPU for silence:
// it is held as well, and goes on at the resume only if it ran before (the first gesture still starts it). The
// page's own gesture listener leaves a held context alone.
EM_JS(void, HoldPageAudio, (bool hold), {
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  Module.tilepathSoundHeld = hold;
  if (!audio) return;
  if (hold && audio.state === 'running') {
    Module.tilepathSoundWasRunning = true;
    audio.suspend();
  } else if (!hold && Module.tilepathSoundWasRunning) {
    Module.tilepathSoundWasRunning = false;
    audio.resume();
  }
});
#else
void HoldPageAudio(bool) {}
#endif

}  // namespace

bool SdlMixerBackend::Play(int channel, const AudioClip& clip, bool loop, float volume) {
  if (clip.streamed()) {
    Mix_Music* stream = clip.stream();
    if (!stream) return false;
    // One stream at a time: a new one replaces the one before, whichever channel stood for it.
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(stream, loop ? -1 : 1) < 0) {
      Log::Warning("audio: cannot play " + clip.name() + ": " + Mix_GetError());
      streamChannel_ = -1;
      return false;
    }
    streamChannel_ = channel;
    return true;
  }
  if (Streaming(channel)) streamChannel_ = -1;  // the stream ended; the channel plays samples again
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return false;
  // Volume first, so the first samples already play at the right level.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("audio: cannot play " + clip.name() + ": " + Mix_GetError());
    return false;
  }
  return true;
}

void SdlMixerBackend::Halt(int channel) {
  if (Streaming(channel)) Mix_HaltMusic();
  else Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetVolume(int channel, float volume) {
  if (Streaming(channel)) Mix_VolumeMusic(MixVolume(volume));
  else Mix_Volume(channel, MixVolume(volume));
}

bool SdlMixerBackend::IsPlaying(int channel) const {
  // A paused stream still counts as playing, as a paused channel does.
  if (Streaming(channel)) return Mix_PlayingMusic() != 0;
  return Mix_Playing(channel) != 0;
}

void SdlMixerBackend::PauseAll() {
  Mix_Pause(-1);
  Mix_PauseMusic();
  HoldPageAudio(true);
}

void SdlMixerBackend::ResumeAll() {
  HoldPageAudio(false);
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

unsigned SdlMixerBackend::FindMixerDevice() {
  // SDL_mixer keeps its device's id to itself. Ids from 2 up are the devices opened by id, and the mixer's is the
  // only one this program opens: the first that is not stopped (the mixer leaves it playing).
  constexpr SDL_AudioDeviceID kFirstOpenedById = 2, kLast = 16;
  for (SDL_AudioDeviceID id = kFirstOpenedById; id <= kLast; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

// Pausing the device is not enough: a paused SDL device still wakes for every buffer to play silence. Holding its
// lock stops the audio thread where it would start mixing the next buffer, until the lock is let go: the buffers
// before were silence, so the device runs dry quietly, and the next sound is mixed from its first sample. The
// lock is SDL's own, taken by every mixer call, and this thread may take it again while it holds it. (A music fade
// would wait on the sleeping thread in SDL_mixer: the game uses none.)
void SdlMixerBackend::Rest() {
#ifndef __EMSCRIPTEN__  // a page has no audio thread; its audio context is held as a whole by PauseAll
  if (resting_ || device_ == 0) return;
  SDL_LockAudioDevice(device_);
  resting_ = true;
#endif
}

void SdlMixerBackend::Wake() {
  if (!resting_) return;
  SDL_UnlockAudioDevice(device_);
  resting_ = false;
}

}  // namespace tp
