// The sound player a screen brings for itself while no persistent one exists.
#pragma once

#include "platform/engine/game_object.h"

namespace scenes {

// Adds a "Sound" object with its two audio sources under `parent`, unless a sound player lives on the
// persistent root. (A scene change builds the new scene while the old one, with its player, is still alive:
// only a persistent player counts.)
void AddSceneSound(tp::GameObject* parent);

}  // namespace scenes
