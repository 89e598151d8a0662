// Autoplay: plays the first levels of the continue mode through the real input path — the solver picks the
// moves, the harness drags the tiles, the ball runs, a pop-up the win offers is declined, and the win dialog's
// next button is tapped.
#pragma once

#include <functional>
#include <string>

#include "app/harness.h"

namespace app {

struct AutoplayLevel {
  std::string mode;
  int world = 0, level = 0, moves = 0, stars = 0;
};

class Autoplay {
 public:
  explicit Autoplay(Harness& harness, App& game) : harness_(harness), game_(game) {}

  // Plays `levels` levels from the home screen's play button; tells `report` after each one. "" when all were
  // completed, else what went wrong.
  std::string Run(int levels, const std::function<void(const AutoplayLevel&)>& report);

  static std::string Describe(const AutoplayLevel& l);

 private:
  // Runs frames until `ready` holds; false after `seconds` of game time.
  bool WaitFor(const std::function<bool()>& ready, double seconds);
  std::string PlayCurrentLevel(AutoplayLevel& result);
  // Closes the pop-ups a win offered (rating, sharing, gift box, watch to unlock) with their decline buttons.
  std::string DeclinePages();
  tp::GameObject* FindActive(tp::GameObject* root, const std::string& name);

  Harness& harness_;
  App& game_;
};

}  // namespace app
