// The level the frame-cost benchmarks play to the ball's run, on the desktop and in the page alike.
#pragma once

namespace app {

// Makes the last level of Classic world 4 (7x7, 28 moves: the longest route) the one the home screen's Play
// opens, unlocked. Changes the profile's progress, so only a benchmark's own profile should call it.
void PrepareBallRunLevel();

}  // namespace app
