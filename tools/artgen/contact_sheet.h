// A contact sheet: a mock game screen, the dialogs and controls, the icons and a full tile set on one PNG.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace artgen {

// Renders the sprites in memory and writes the sheet. Returns an error message on failure.
std::optional<std::string> WriteContactSheet(const std::filesystem::path& path);

}  // namespace artgen
