// The audio backend on SDL_mixer channels.
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"

namespace tp {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

bool SdlMixerBackend::Play(int channel, const AudioClip& clip, bool loop, float volume) {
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

void SdlMixerBackend::Halt(int channel) { Mix_HaltChannel(channel); }

void SdlMixerBackend::SetVolume(int channel, float volume) { Mix_Volume(channel, MixVolume(volume)); }

bool SdlMixerBackend::IsPlaying(int channel) const { return Mix_Playing(channel) != 0; }

void SdlMixerBackend::PauseAll() { Mix_Pause(-1); }

void SdlMixerBackend::ResumeAll() { Mix_Resume(-1); }

}  // namespace tp
