// A sound (WAV or OGG): its samples loaded whole, or a stream over its file; late loading once the device opens.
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

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& wanted) { return Open(wanted, false); }

std::shared_ptr<AudioClip> AudioClip::LoadStreamed(const std::string& wanted) { return Open(wanted, true); }

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& wanted, bool streamed) {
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
  SDL_RWclose(rw);
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), 0, nullptr));
  clip->streamed_ = streamed;
  if (!Audio::DeviceOpen()) {
    clip->latePath_ = path;
    return clip;
  }
  if (!clip->Read(path)) return nullptr;
  return clip;
}

bool AudioClip::Read(const std::string& path) const {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    Log::Error("audio: cannot open sound " + path + ": " + SDL_GetError());
    return false;
  }
  if (streamed_) {
    // The stream keeps the file open and closes it when freed.
    stream_ = Mix_LoadMUS_RW(rw, 1);
    if (!stream_) {
      Log::Error("audio: cannot load sound " + path + ": " + Mix_GetError());
      return false;
    }
    const double seconds = Mix_MusicDuration(stream_);
    length_ = seconds > 0 ? seconds : 0;
    return true;
  }
  // We close the file ourselves: the mixer leaks it on some of its failure paths when asked to.
  chunk_ = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk_) {
    Log::Error("audio: cannot load sound " + path + ": " + Mix_GetError());
    return false;
  }
  length_ = ChunkSeconds(*chunk_);
  return true;
}

void AudioClip::LoadLate() const {
  if (latePath_.empty() || !Audio::DeviceOpen()) return;
  const std::string path = std::move(latePath_);
  latePath_.clear();
  Read(path);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double seconds) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), seconds > 0 ? seconds : 0, nullptr));
}

AudioClip::~AudioClip() {
  // Freeing also halts any channel still playing these samples, or the stream.
  if (chunk_) Mix_FreeChunk(chunk_);
  if (stream_) Mix_FreeMusic(stream_);
}

}  // namespace tp
