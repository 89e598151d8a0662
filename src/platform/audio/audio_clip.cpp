// A sound loaded into memory (WAV or OGG): its name, its length in seconds and its samples.
#include "platform/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/engine/log.h"

namespace tp {
namespace {

// The device is opened without allowed changes, so every chunk is in exactly that format (16-bit stereo).
double ChunkSeconds(const Mix_Chunk& chunk) {
  constexpr double kBytesPerSecond = double(Audio::kFrequency) * 2 /*channels*/ * 2 /*bytes per sample*/;
  return chunk.alen / kBytesPerSecond;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& wanted) {
  std::string name = std::filesystem::path(wanted).stem().string();
  // A sound may ship as Ogg Vorbis under the same name (the browser build's smaller download); it serves first.
  std::string path = wanted;
  if (std::filesystem::path ogg = std::filesystem::path(wanted).replace_extension(".ogg");
      ogg.string() != wanted && std::filesystem::exists(ogg))
    path = ogg.string();
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    Log::Error("audio: cannot open sound " + path + ": " + SDL_GetError());
    return nullptr;
  }
  if (!Audio::DeviceOpen()) {
    SDL_RWclose(rw);
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), 0, nullptr));
    clip->latePath_ = path;
    return clip;
  }
  // We close the file ourselves: the mixer leaks it on some of its failure paths when asked to.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) {
    Log::Error("audio: cannot load sound " + path + ": " + Mix_GetError());
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), ChunkSeconds(*chunk), chunk));
}

void AudioClip::LoadLate() const {
  if (latePath_.empty() || !Audio::DeviceOpen()) return;
  const std::string path = std::move(latePath_);
  latePath_.clear();
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;  // closed here, as in Load
  if (rw) SDL_RWclose(rw);
  if (chunk) {
    chunk_ = chunk;
    length_ = ChunkSeconds(*chunk);
  } else {
    Log::Error("audio: cannot load sound " + path + ": " + Mix_GetError());
  }
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double seconds) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), seconds > 0 ? seconds : 0, nullptr));
}

AudioClip::~AudioClip() {
  // Freeing also halts any channel still playing these samples.
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace tp
