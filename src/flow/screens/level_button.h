// LevelButton: one square of the level grid: passed (with its stars), current, or locked by the frontier.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LevelButton : public tp::Component {
 public:
  enum class State { Passed, Current, Locked };

  // The current level's gentle pulse: its scale swings to kPulseScale and back, each way kPulseTime, until the
  // player leaves the grid alone for a few seconds.
  static constexpr float kPulseScale = 1.06f;
  static constexpr float kPulseTime = 0.8f;

  tp::Handle<tp::Text> levelName;
  tp::Handle<tp::Image> background;
  tp::SpritePtr passed, current, locked;
  tp::Handle<tp::Button> button;
  tp::Handle<tp::GameObject> star1, star2, star3, starsBack, stars;
  // The padlock shown on a locked level (may be left empty).
  tp::Handle<tp::GameObject> lockIcon;
  // The button's index among its siblings, taken when it starts.
  int level = 0;

  // Where a level stands against the frontier u: below it passed, at it current, above it locked.
  static State StateFor(int level, int unlockedLevel);
  State state() const { return state_; }

  void Start() override;
  // The level becomes current and the game screen opens; a level that cannot be found opens the world list.
  void OnClick();

 private:
  State state_ = State::Locked;
};
