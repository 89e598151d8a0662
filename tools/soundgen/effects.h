// The game's short sounds: the button click and the board and win-dialog events (mono).
#pragma once

#include "clip.h"

namespace soundgen {

Clip ButtonDefault();  // soft marimba pluck
Clip Slide();          // short felt "shh"
Clip Win();            // three-note rising arpeggio
Clip GetStar();        // bright bell
Clip BallEnd();        // rounded wooden "tok"
Clip Star1();          // win-dialog stars: three bell-plucks a third apart
Clip Star2();
Clip Star3();

}  // namespace soundgen
