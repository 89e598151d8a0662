// The mixer: opening the device, the installed backend, and which play owns which channel.
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/stderr_to_log.h"
#include "platform/engine/time.h"

namespace tp {
namespace {

struct MixerState {
  std::unique_ptr<AudioBackend> backend;
  std::vector<unsigned long long> owner;  // per channel: serial of the play that last took it
  unsigned long long nextSerial = 1;
  bool deviceOpen = false;
  bool subsystemUp = false;
  std::optional<bool> openOnPlay;  // set: the first play opens the device (silent or not)
  int pauseDepth = 0;
  bool resting = false;
  double silentFor = 0;  // seconds of steps in which nothing was heard
  // The engine whose steps count the silence, and the token its step system holds (gone with that engine).
  Engine* watchedEngine = nullptr;
  std::weak_ptr<int> watch;
};

MixerState& State() {
  static MixerState state;
  return state;
}

// std::clamp would return NaN unchanged, so NaN becomes silence first.
float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

bool Audible(const MixerState& s) {
  if (!s.backend || s.pauseDepth > 0) return false;
  for (int c = 0; c < s.backend->channelCount(); ++c)
    if (s.backend->IsPlaying(c)) return true;
  return false;
}

void Wake(MixerState& s) {
  s.silentFor = 0;
  if (!s.resting) return;
  s.resting = false;
  if (s.backend) s.backend->Wake();
}

// One engine step: the device rests once nothing has been heard for long enough (the last buffers it played
// were silence, so it stops without a click).
void CountSilence() {
  MixerState& s = State();
  if (!s.backend || s.resting) return;
  if (Audible(s)) {
    s.silentFor = 0;
    return;
  }
  s.silentFor += Time::kStep;
  if (s.silentFor + 1e-9 < Audio::kRestAfterSilence) return;
  s.backend->Rest();
  s.resting = true;
}

// The running engine's steps count the silence, from the first play or backend on it.
void WatchSilence() {
  MixerState& s = State();
  Engine* engine = Engine::current();
  if (!engine || (engine == s.watchedEngine && !s.watch.expired())) return;
  auto token = std::make_shared<int>(0);
  engine->AddSystem(FramePhase::AfterUpdate, [token] { CountSilence(); });
  s.watchedEngine = engine;
  s.watch = token;
}

void UseBackend(std::unique_ptr<AudioBackend> backend) {
  MixerState& s = State();
  Wake(s);  // a backend lets go of its device awake
  if (s.backend)
    for (int c = 0; c < s.backend->channelCount(); ++c) s.backend->Halt(c);
  s.backend = std::move(backend);
  s.owner.assign(s.backend ? static_cast<size_t>(s.backend->channelCount()) : 0, 0);
  if (s.backend) WatchSilence();
}

}  // namespace

bool Audio::Init(bool silentDevice) {
  MixerState& s = State();
  s.openOnPlay.reset();
  if (s.deviceOpen) return true;
  if (silentDevice) SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  bool subsystemUp = false;
  bool deviceOpen = false;
  std::string oggTrouble;
  {
    StderrToLog chatter("audio library");  // ALSA prints a dozen lines when it finds no card
    subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemUp) {
      if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) oggTrouble = Mix_GetError();
      // No allowed changes: SDL converts to the hardware, and clip lengths can be read off the chunk sizes.
      deviceOpen = Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    }
  }
  if (!subsystemUp || !deviceOpen) {
    // One line of our own for the player; what the libraries said is in the debug log.
    Log::Warning(std::string("No sound device found: playing without sound (") +
                 (subsystemUp ? Mix_GetError() : SDL_GetError()) + ")");
    UseBackend(nullptr);
    if (!subsystemUp) return false;
    s.subsystemUp = true;
    // The audio subsystem stays up until Shutdown: stopping it here would wait on ALSA's device watcher
    // (about 100 ms) in the middle of start-up.
    Mix_Quit();
    return false;
  }
  s.subsystemUp = true;
  if (!oggTrouble.empty()) Log::Info("audio: no separate OGG decoder: " + oggTrouble);
  int channels = Mix_AllocateChannels(kChannels);
  s.deviceOpen = true;
  UseBackend(std::make_unique<SdlMixerBackend>(channels, SdlMixerBackend::FindMixerDevice()));
  return true;
}

void Audio::Shutdown() {
  MixerState& s = State();
  // Goes first, because halting channels needs the device still open.
  UseBackend(nullptr);
  if (s.deviceOpen) {
    Mix_CloseAudio();
    Mix_Quit();
    s.deviceOpen = false;
  }
  if (s.subsystemUp) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.subsystemUp = false;
  }
}

void Audio::Silence() {
  MixerState& s = State();
  // deviceOpen stays true, but without a backend Start returns nullopt until another is installed.
  UseBackend(nullptr);
  if (s.deviceOpen) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
}

bool Audio::DeviceOpen() { return State().deviceOpen; }

int Audio::PlayingCount() { return DeviceOpen() ? Mix_Playing(-1) + Mix_PlayingMusic() : 0; }

void Audio::OpenOnFirstPlay(bool silentDevice) {
  if (!State().deviceOpen) State().openOnPlay = silentDevice;
}

void Audio::InstallBackend(std::unique_ptr<AudioBackend> backend) {
  State().openOnPlay.reset();
  UseBackend(std::move(backend));
}

AudioBackend* Audio::backend() { return State().backend.get(); }

std::optional<Audio::Voice> Audio::Start(const AudioClip& clip, bool loop, float volume) {
  MixerState& s = State();
  if (!s.backend && s.openOnPlay) Init(*s.openOnPlay);
  if (!s.backend) return std::nullopt;
  WatchSilence();
  // Awake before the sound starts, so it is mixed from its first sample; under a pause it waits with the rest.
  if (s.pauseDepth == 0) Wake(s);
  for (int c = 0; c < static_cast<int>(s.owner.size()); ++c) {
    if (s.backend->IsPlaying(c)) continue;
    if (!s.backend->Play(c, clip, loop, Clamp01(volume))) return std::nullopt;
    if (s.pauseDepth > 0) s.backend->PauseAll();  // started under a pause: it waits with the rest
    Voice v{c, s.nextSerial++};
    s.owner[static_cast<size_t>(c)] = v.serial;
    return v;
  }
  Log::Warning("audio: all " + std::to_string(s.owner.size()) + " channels busy, " + clip.name() + " not played");
  return std::nullopt;
}

bool Audio::IsLive(const Voice& voice) {
  MixerState& s = State();
  if (!s.backend || voice.channel < 0 || voice.channel >= static_cast<int>(s.owner.size())) return false;
  // If serial 5 ended on channel 0 and serial 6 took it over, voice {0, 5} fails the first test;
  // if nothing took it over, it fails the second.
  return s.owner[static_cast<size_t>(voice.channel)] == voice.serial && s.backend->IsPlaying(voice.channel);
}

void Audio::Stop(const Voice& voice) {
  if (IsLive(voice)) State().backend->Halt(voice.channel);
}

void Audio::SetVolume(const Voice& voice, float volume) {
  if (IsLive(voice)) State().backend->SetVolume(voice.channel, Clamp01(volume));
}

void Audio::PauseAll() {
  MixerState& s = State();
  // The depth counts even without a backend, so a sound started later under this pause is still
  // held.
  if (s.pauseDepth++ == 0 && s.backend) s.backend->PauseAll();
}

void Audio::ResumeAll() {
  MixerState& s = State();
  if (s.pauseDepth == 0) return;
  if (--s.pauseDepth > 0 || !s.backend) return;
  if (Audible(s)) Wake(s);  // what was held goes on from where it was
  s.backend->ResumeAll();
}

bool Audio::Paused() { return State().pauseDepth > 0; }

bool Audio::Resting() { return State().resting; }

}  // namespace tp
