// The board tray and the board frame on it.
#include "scenes/board_layout.h"

#include "scenes/layout_kit.h"

namespace scenes {

tp::Image* MakeBoardTray(tp::GameObject* parent) {
  return layout::Picture(parent, "BoardTray", "ui/board_tray", {kTraySide, kTraySide}, {0, kTrayY}, true);
}

tp::GameObject* MakeBoardFrame(tp::Image* tray) {
  tp::GameObject* board = tray->gameObject()->CreateChild("Board");
  board->SetSize({kBoardSide, kBoardSide});
  board->SetPivot({0, 0});
  board->SetLocalPosition({-kBoardSide / 2, -kBoardSide / 2, 0});
  return board;
}

}  // namespace scenes
