// DialogType and DialogShow: which dialog (its value indexes the controller's templates) and the show policy.
#pragma once

#include <cstdint>

namespace flow {

enum class DialogType : std::int32_t {
  PromoteQuit = 0,
  PromotePopup = 1,
  QuitGame = 2,
  Pause = 3,
  Settings = 4,
  YesNo = 5,
  Ok = 6,
  // 7 is reserved.
  InviteFriends = 8,
  RateGame = 9,
  Win = 10,
  // 11 is reserved.
  SkipLevel = 12,
};

// What happens to the dialog on screen when another one is shown.
enum class DialogShow : std::int32_t {
  DONT_SHOW_IF_OTHERS_SHOWING = 0,
  REPLACE_CURRENT = 1,
  STACK = 2,
  SHOW_PREVIOUS = 3,
  OVER_CURRENT = 4,
};

}  // namespace flow
