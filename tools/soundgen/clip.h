// A rendered sound in memory: interleaved float samples in [-1, 1] at the game's mixer rate.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

struct Clip {
  int channels = 1;
  std::vector<float> samples;  // interleaved, frame after frame

  static Clip Silence(int channels, std::size_t frames) {
    return Clip{channels, std::vector<float>(frames * std::size_t(channels), 0.0f)};
  }
  std::size_t Frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
  double Seconds() const { return double(Frames()) / kRate; }
  float& At(std::size_t frame, int channel) { return samples[frame * std::size_t(channels) + std::size_t(channel)]; }
  float At(std::size_t frame, int channel) const {
    return samples[frame * std::size_t(channels) + std::size_t(channel)];
  }
};

}  // namespace soundgen
