// A stereo buffer that wraps around: whatever rings past the end is added at the start, so a loop is seamless
// by construction rather than by cross-fading.
#include "loop_buffer.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace soundgen {

void LoopBuffer::AddMono(const std::vector<float>& part, std::size_t at, double gain, double pan) {
  const std::size_t n = Frames();
  // An empty buffer would make the modulo below divide by zero.
  if (n == 0) return;
  // Pan -1..1 maps to an angle of 0..pi/2. At the centre both cosine and sine times sqrt(2) are 1,
  // so the gain is unchanged; hard left gives sqrt(2) and 0.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  const double gl = gain * std::cos(angle) * std::sqrt(2.0), gr = gain * std::sin(angle) * std::sqrt(2.0);
  for (std::size_t i = 0; i < part.size(); ++i) {
    // With n = 100 and at = 95, sample 7 lands on frame 2. A part longer than the loop wraps
    // repeatedly.
    const std::size_t k = (at + i) % n;
    left_[k] += float(part[i] * gl);
    right_[k] += float(part[i] * gr);
  }
}

void LoopBuffer::AddStereo(const StereoNote& part, std::size_t at, double gain) {
  const std::size_t n = Frames();
  if (n == 0) return;
  // If the channels differ in length, the extra tail of the longer one is left out.
  const std::size_t len = std::min(part.left.size(), part.right.size());
  for (std::size_t i = 0; i < len; ++i) {
    const std::size_t k = (at + i) % n;
    left_[k] += float(part.left[i] * gain);
    right_[k] += float(part.right[i] * gain);
  }
}

void LoopBuffer::AddBuffer(const LoopBuffer& other, double gain) {
  // Nothing wraps here: only the frames both buffers have are added.
  const std::size_t n = std::min(Frames(), other.Frames());
  for (std::size_t i = 0; i < n; ++i) {
    left_[i] += float(other.left_[i] * gain);
    right_[i] += float(other.right_[i] * gain);
  }
}

Clip LoopBuffer::ToClip() const {
  Clip clip = Clip::Silence(2, Frames());
  for (std::size_t i = 0; i < Frames(); ++i) {
    clip.At(i, 0) = left_[i];
    clip.At(i, 1) = right_[i];
  }
  return clip;
}

}  // namespace soundgen
