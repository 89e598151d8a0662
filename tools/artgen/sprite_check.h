// Checks a rendered sprite folder against the names, sizes and opacity rules the game relies on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Returns one message per problem found; empty when the folder is complete and sound.
std::vector<std::string> CheckSpriteFolder(const std::filesystem::path& dir);

// Checks a folder of art at `density` against the 1x folder `base`: every picture of the one is a picture of the
// other, `density` times its size, except the soft backdrops the denser art leaves out.
std::vector<std::string> CheckDenseFolder(const std::filesystem::path& base, const std::filesystem::path& dense,
                                          int density);

// Renders one board's sprites twice and reports any pixel that differs between the runs.
std::vector<std::string> CheckDeterminism();

}  // namespace artgen
