// Saves sprite lists into the output folder tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sprite.h"

namespace artgen {

// Pictures of at least this many pixels are also written as QOI next to their PNG.
constexpr int kQoiMinPixels = 256 * 1024;

// Creates dir if needed and writes every sprite as dir/name. Returns the first error, if any.
std::optional<std::string> WriteSprites(const std::filesystem::path& dir, const SpriteList& sprites);

// Writes text to path (used for the slice table). Returns an error message on failure.
std::optional<std::string> WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace artgen
