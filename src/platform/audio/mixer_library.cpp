// SDL_mixer loaded when the game first asks for it: the desktop game does not link the library, these functions
// of the same names (the ones the game calls) open it on first use and call through. The mixer brings a dozen
// libraries of its own (MIDI synthesis, trackers, JACK and more) whose loading and relocation is a large share of
// a start-up, and the first frame needs no sound. Where the library cannot be opened, every call answers as the
// mixer does without a sound device, so the game plays silent. The page links the mixer in and has none of this.
#ifndef __EMSCRIPTEN__

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/late_library.h"

namespace tp {
namespace {

#define TP_MIXER_FUNCTIONS(X)                                                                    \
  X(int, Init, (int flags), (flags), 0)                                                          \
  X(void, Quit, (void), (), )                                                                    \
  X(int, OpenAudioDevice,                                                                        \
    (int frequency, Uint16 format, int channels, int chunksize, const char* device, int changes), \
    (frequency, format, channels, chunksize, device, changes), -1)                               \
  X(void, CloseAudio, (void), (), )                                                              \
  X(int, AllocateChannels, (int count), (count), 0)                                              \
  X(Mix_Chunk*, LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)             \
  X(Mix_Music*, LoadMUS_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)             \
  X(void, FreeChunk, (Mix_Chunk * chunk), (chunk), )                                             \
  X(void, FreeMusic, (Mix_Music * music), (music), )                                             \
  X(double, MusicDuration, (Mix_Music * music), (music), -1)                                     \
  X(int, PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)   \
  X(int, PlayChannelTimed, (int channel, Mix_Chunk* chunk, int loops, int ticks),                \
    (channel, chunk, loops, ticks), -1)                                                          \
  X(int, PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)                          \
  X(int, Volume, (int channel, int volume), (channel, volume), 0)                                \
  X(int, VolumeMusic, (int volume), (volume), 0)                                                 \
  X(int, HaltChannel, (int channel), (channel), 0)                                               \
  X(int, HaltMusic, (void), (), 0)                                                               \
  X(void, Pause, (int channel), (channel), )                                                     \
  X(void, Resume, (int channel), (channel), )                                                    \
  X(void, PauseMusic, (void), (), )                                                              \
  X(void, ResumeMusic, (void), (), )                                                             \
  X(int, Playing, (int channel), (channel), 0)                                                   \
  X(int, PlayingMusic, (void), (), 0)

LateLibrary& Mixer() {
  static LateLibrary library("SDL_mixer (the game plays without sound)", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
  return library;
}

}  // namespace
}  // namespace tp

extern "C" {
// Each function looks its target up once; where it is missing it answers as the mixer does without a device.
#define TP_MIXER_FORWARD(ret, name, params, args, fallback)                                     \
  ret SDLCALL Mix_##name params {                                                               \
    using Function = ret(SDLCALL*) params;                                                      \
    static const Function target = reinterpret_cast<Function>(tp::Mixer().Find("Mix_" #name)); \
    if (!target) return fallback;                                                               \
    return target args;                                                                         \
  }
TP_MIXER_FUNCTIONS(TP_MIXER_FORWARD)
#undef TP_MIXER_FORWARD
}

#endif  // __EMSCRIPTEN__
