// Layouts of the pieces every screen shares: the screen fader (on the persistent object), the toast panel and
// the ruby counter.
#pragma once

#include <memory>

#include "platform/engine/game_object.h"

namespace scenes::prefabs {

// A full-canvas cover with a ScreenFader, its animator and its touch-blocking image.
std::unique_ptr<tp::GameObject> MakeScreenFader();

// A toast panel near the bottom of the screen (children inactive until a message shows).
std::unique_ptr<tp::GameObject> MakeToast();

// "Rubies": the ruby balance in a small recessed box, the ruby before the number ("Balance"), which follows
// every change of the balance.
std::unique_ptr<tp::GameObject> MakeRubyCounter();

}  // namespace scenes::prefabs
