// Checks a rendered sprite folder against the names, sizes and opacity rules the game relies on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Returns one message per problem found; empty when the folder is complete and sound.
std::vector<std::string> CheckSpriteFolder(const std::filesystem::path& dir);

// Renders one board's sprites twice and reports any pixel that differs between the runs.
std::vector<std::string> CheckDeterminism();

}  // namespace artgen
