// flow::SetMusic: the background track of the home and game screens, alternating between the two
// tracks when more than 30 seconds have passed since the last choice.
#pragma once

namespace flow {

// Game time (seconds since launch) of the last choice, and the track chosen then (0 before the first choice,
// then 1 or 2). They live for the process.
inline double lastMusicTime = 0;
inline int lastMusicIndex = 0;
inline constexpr double kMusicKeepSeconds = 30;

// First call: one of the two tracks at random. Later: the other track once more than kMusicKeepSeconds have
// passed since the last choice, else nothing at all (the time is not renewed either).
void SetMusic();

}  // namespace flow
