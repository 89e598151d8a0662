// ChosenLevelPlay: on the game screen, plays the chosen level (a daily puzzle or a level from a code) in place
// of a world's level. It names the level in the header, leaves the skip button out (a daily puzzle is solved or
// not), records a daily finish in the daily record, never in the worlds' progress, and shows the finish card.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace flow::daily {

class FinishCard;

class ChosenLevelPlay : public tp::Component {
 public:
  static constexpr float kCardDelay = 0.5f;

  // Set by the layout.
  tp::Handle<tp::GameObject> skipButton;
  tp::Handle<FinishCard> finishCard;
  // The screen's back-key jump (a GotoScene), sent to the daily page instead of the level grid.
  tp::Handle<tp::GameObject> backKey;

  void Start() override;

  // "Monday 4 January" for the card and the daily page; "4 January" for the game screen's header.
  static std::string DayName(int dayNumber);
  static std::string ShortDayName(int dayNumber);

 private:
  void OnPathComplete(int moves, int stars);
  void ShowCard();

  int moves_ = 0, stars_ = 0;
};

}  // namespace flow::daily
