// FinishCard: the card over the game screen when a daily puzzle or a level from a code is finished: the stars
// one after another, the moves against the fewest possible, and for the daily puzzle the streak. Its buttons
// play the level again or go back to the daily page.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"
#include "platform/ui/text.h"

namespace flow::daily {

class FinishCard : public tp::Component {
 public:
  static constexpr double kFirstStarDelay = 0.5;
  static constexpr double kStarStep = 0.3;

  // Set by the layout: the card's root (shown by Show), its texts and the three star pictures.
  tp::Handle<tp::GameObject> panel, card;
  tp::Handle<tp::Text> title, subtitle, result, streak;
  std::vector<tp::Handle<tp::GameObject>> stars;

  struct Content {
    std::string title, subtitle, result, streak;
    int stars = 0;
  };
  void Show(const Content& content);
  bool Showing() const;

  // "6 moves: the fewest possible" or "8 moves; the fewest possible is 6".
  static std::string ResultLine(int moves, int target);
  // "Streak: 3 days in a row" (a first day reads "Streak: 1 day"), with the best when it is longer.
  static std::string StreakLine(int streak, int best);

  void OnReplayClick();
  void OnDoneClick();

 private:
  tp::Sequence RevealStars(int count);
  bool leaving_ = false;
};

}  // namespace flow::daily
