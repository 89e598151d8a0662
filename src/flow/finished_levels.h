// FinishedLevels: how many levels the player has finished (passed or skipped), over both modes and every world,
// read from the progress store. The ad layer holds its first full-screen ads back until a new player has
// finished a few.
#pragma once

namespace flow {

int FinishedLevels();

}  // namespace flow
