// Layouts of the pieces every screen shares: the screen fader (on the persistent object) and the toast panel.
#pragma once

#include <memory>

#include "platform/engine/game_object.h"

namespace prefabs {

// A full-canvas cover with a ScreenFader, its animator and its touch-blocking image.
std::unique_ptr<tp::GameObject> MakeScreenFader();

// A toast panel near the bottom of the screen (children inactive until a message shows).
std::unique_ptr<tp::GameObject> MakeToast();

}  // namespace prefabs
