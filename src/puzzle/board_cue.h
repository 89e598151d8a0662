// BoardCue: the moments a board wants a sound for; the screen that shows the board plays them.
#pragma once

namespace puzzle {

enum class BoardCue { Slide, StarPickUp, BallEnd, HintButton };

}  // namespace puzzle
