// A sound loaded into memory (WAV or OGG): its name, its length in seconds and its samples.
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace tp {

class AudioClip {
 public:
  // Loads the file at `path`, or the .ogg of the same name beside it when there is one; nullptr (after an
  // error in the log) when it is missing or not a sound. While the mixer device is closed (silent runs) the
  // clip has no samples and its length is 0.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // A clip without samples that lasts `seconds`: what tests play through a fake backend.
  static std::shared_ptr<AudioClip> Silent(std::string name, double seconds);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder and extension.
  const std::string& name() const { return name_; }
  double length() const { return length_; }
  // The samples in the device's format, or nullptr.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip(std::string name, double length, Mix_Chunk* chunk)
      : name_(std::move(name)), length_(length), chunk_(chunk) {}

  std::string name_;
  double length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace tp
