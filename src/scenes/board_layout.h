// The board on its tray, laid out alike on the game screen and in the level editor.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace scenes {

inline constexpr float kBoardSide = 660, kTraySide = 680, kTrayY = -20;

// "BoardTray": the tray picture under `parent`, a little below the canvas centre.
tp::Image* MakeBoardTray(tp::GameObject* parent);

// "Board" on the tray: the board frame, kBoardSide a side, with the origin at its lower-left corner.
tp::GameObject* MakeBoardFrame(tp::Image* tray);

}  // namespace scenes
