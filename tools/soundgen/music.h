// The two background music loops (stereo): gentle pentatonic arpeggios over a warm pad and a soft bass.
#pragma once

#include "clip.h"

namespace soundgen {

Clip Background1();  // C major pentatonic, 90 bpm, 16 bars
Clip Background2();  // D major pentatonic, 84 bpm, 12 bars, darker and slower

}  // namespace soundgen
