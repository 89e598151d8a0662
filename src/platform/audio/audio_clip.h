// A sound (WAV or OGG): its name, its length in seconds and its samples, in memory or read from its file.
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tp {

class AudioClip {
 public:
  // Loads the file at `path`, or the .ogg of the same name beside it when there is one; nullptr (after an
  // error in the log) when it is missing or not a sound. Made while the mixer device is still closed (it opens
  // after the first frame), the clip reads its samples when first used once the device is open; until then,
  // and in silent runs, it has no samples and its length is 0.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // The same, but the samples are read from the file as they play, a little at a time: for a long music loop,
  // which would otherwise hold megabytes of samples. The mixer plays one such clip at a time.
  static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);
  // A clip without samples that lasts `seconds`: what tests play through a fake backend.
  static std::shared_ptr<AudioClip> Silent(std::string name, double seconds);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder and extension.
  const std::string& name() const { return name_; }
  double length() const {
    LoadLate();
    return length_;
  }
  // The samples in the device's format, or nullptr (always for a streamed clip).
  Mix_Chunk* chunk() const {
    LoadLate();
    return chunk_;
  }
  bool streamed() const { return streamed_; }
  // A streamed clip's player over its file, or nullptr.
  Mix_Music* stream() const {
    LoadLate();
    return stream_;
  }

 private:
  AudioClip(std::string name, double length, Mix_Chunk* chunk)
      : name_(std::move(name)), length_(length), chunk_(chunk) {}
  static std::shared_ptr<AudioClip> Open(const std::string& path, bool streamed);
  // Reads the samples, or opens the stream, of `path`; false (after an error in the log) on failure.
  bool Read(const std::string& path) const;
  // Reads the samples of a clip made before the device opened, once it is open (one try).
  void LoadLate() const;

  std::string name_;
  mutable double length_ = 0;
  mutable Mix_Chunk* chunk_ = nullptr;
  bool streamed_ = false;
  mutable Mix_Music* stream_ = nullptr;
  mutable std::string latePath_;  // set while the samples wait for the device
};

}  // namespace tp
