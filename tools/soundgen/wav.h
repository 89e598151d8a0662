// 16-bit PCM WAV: writing rendered clips and reading them back for the check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "clip.h"

namespace soundgen {

// Rounds to 16 bits (clamped) and wraps the samples in a RIFF/WAVE file image.
std::vector<std::uint8_t> EncodeWav(const Clip& clip);

struct WavResult {
  std::optional<Clip> clip;  // samples scaled back to [-1, 1]
  int sampleRate = 0;
  std::string error;  // set when clip is empty
};

// Accepts only what the game ships: uncompressed 16-bit PCM, one or two channels. Unknown chunks are skipped.
WavResult DecodeWav(const std::vector<std::uint8_t>& bytes);

std::optional<std::string> WriteWav(const std::filesystem::path& path, const Clip& clip);
WavResult ReadWav(const std::filesystem::path& path);

// The 16-bit value a float sample is stored as; the check compares fresh renders through it.
std::int16_t ToPcm16(float sample);

}  // namespace soundgen
