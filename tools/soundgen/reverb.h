// A small, dark room reverb (parallel damped combs into all-passes) that runs around a loop.
#pragma once

#include "loop_buffer.h"

namespace soundgen {

// Returns the room's answer to `send`, treating the buffer as endlessly repeating: it runs the loop twice and
// keeps the second pass, so the tail of the end rings on into the start and the state at the seam is continuous.
LoopBuffer LoopReverb(const LoopBuffer& send);

}  // namespace soundgen
