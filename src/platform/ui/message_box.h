// A message box the system draws, for the one moment the game cannot draw its own: it cannot start.
#pragma once

#include <string>

namespace tp {

// Blocks until the player closes it; false when no box could be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace tp
