// The persistent GameMaster's template: the screen fader and the one music and one sound player.
#pragma once

#include <memory>

#include "platform/engine/game_object.h"

namespace scenes::prefabs {

// "GameMaster" with its GameMaster component and the children ScreenFader, Music and Sound.
std::unique_ptr<tp::GameObject> MakeGameMaster();

}  // namespace scenes::prefabs
