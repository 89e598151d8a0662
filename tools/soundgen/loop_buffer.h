// A stereo buffer that wraps around: whatever rings past the end is added at the start, so a loop is seamless
// by construction rather than by cross-fading.
#pragma once

#include <cstddef>
#include <vector>

#include "clip.h"
#include "tones.h"

namespace soundgen {

class LoopBuffer {
 public:
  explicit LoopBuffer(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

  std::size_t Frames() const { return left_.size(); }
  std::vector<float>& Left() { return left_; }
  std::vector<float>& Right() { return right_; }
  const std::vector<float>& Left() const { return left_; }
  const std::vector<float>& Right() const { return right_; }

  // Adds a mono part starting at frame `at`, placed by an equal-power pan in [-1, 1].
  void AddMono(const std::vector<float>& part, std::size_t at, double gain, double pan);
  void AddStereo(const StereoNote& part, std::size_t at, double gain);
  // Adds another buffer of the same length, frame for frame.
  void AddBuffer(const LoopBuffer& other, double gain);

  // Interleaved stereo copy.
  Clip ToClip() const;

 private:
  std::vector<float> left_, right_;
};

}  // namespace soundgen
