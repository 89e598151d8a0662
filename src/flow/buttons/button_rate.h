// ButtonRate: opens the game's store page to rate it, and remembers that the player went there.
#pragma once

#include <string>

#include "flow/buttons/my_button.h"

namespace flow {

class ButtonRate : public MyButton {
 public:
  // The encrypted bool stored once the player was sent to rate.
  static constexpr const char* kRatedKey = "rate_game";

  // The store's details page of this application.
  static std::string StorePageUrl();
  // Tells the store-link notice, opens the page and stores "rate_game" = true.
  static void RateGame();

  void OnButtonClick() override;
};

}  // namespace flow
