// The daily puzzle's pieces on other screens: the home screen's entry, and on the game screen what plays a
// chosen level (a daily puzzle, a level from a code) with its finish card.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vec.h"

namespace scenes::prefabs {

// "DailyButton" under `home`: a pill with the calendar icon, "Daily puzzle" and a line about today's.
void AddDailyEntry(tp::GameObject* home, tp::Vec2 at);

// "ChosenLevel" under `game` and its "FinishCard" over `canvas`; the skip button is left out and the back key
// (the GotoScene on `backKey`) leads to the daily page while a chosen level plays.
void AddChosenLevelPlay(tp::GameObject* game, tp::GameObject* canvas, tp::GameObject* skipButton, tp::GameObject* backKey);

}  // namespace scenes::prefabs
