// Who answers the back key first: the pop-ups drawn over every screen, then the screen's own cards and its
// navigation. The layer that owns the pop-ups fills the answer in; the screens below only ask.
#pragma once

#include <functional>

namespace support::back_key {

// Answers this frame's back key for the pop-ups (closing the topmost one when it can be closed) and says
// whether one was up; the same frame asked again gives the same result and closes nothing more.
using OverlayAnswer = std::function<bool()>;

void SetOverlayAnswer(OverlayAnswer answer);

// True when this frame's back key belongs to a pop-up over the screen, which then leaves it alone.
bool OverlayTookIt();

}  // namespace support::back_key
