// SkipLevelDialog: offers to skip the level for the configured price in rubies.
#pragma once

#include <string>

#include "flow/dialogs/dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace flow {

class SkipLevelDialog : public Dialog {
 public:
  static constexpr const char* kNotEnoughRubies = "You don't have enough rubies";
  static constexpr float kToastSeconds = 2;

  // Its layout text is a format with "{0}" where the price goes.
  tp::Handle<tp::Text> message;
  // Answers only while the game has rewarded videos (dimmed otherwise).
  tp::Handle<tp::Button> videoButton;

  // `format` with every "{0}" replaced by `price`.
  static std::string FormatPrice(const std::string& format, int price);

  void Start() override;
  // Pays the price and completes the level; with too few rubies, says so and stays open.
  void OnYes();
  // The rewarded-video path of the game screen (the win dialog then takes this one's place).
  void OnWatchVideo();
};

}  // namespace flow
