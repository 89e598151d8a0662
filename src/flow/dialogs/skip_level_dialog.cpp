// SkipLevelDialog: the price in the message, and paying it.
#include "flow/dialogs/skip_level_dialog.h"

#include <string_view>

#include "ads/ad_manager.h"
#include "flow/buttons/my_button.h"
#include "flow/currency/currency_controller.h"
#include "flow/game_config.h"
#include "flow/main_controller.h"
#include "platform/engine/log.h"
#include "support/toast.h"

using support::Toast;
using ads::AdManager;

namespace flow {

// Searches `format`, never the output, so inserted digits are not scanned again. With "Pay {0}
// now" and 50, the match at 4 appends "Pay " and "50", `from` becomes 7, and the tail " now"
// completes "Pay 50 now". Text without a placeholder comes back unchanged.
std::string SkipLevelDialog::FormatPrice(const std::string& format, int price) {
  static constexpr std::string_view kPlaceholder = "{0}";
  const std::string value = std::to_string(price);
  std::string out;
  size_t from = 0;
  for (size_t at = format.find(kPlaceholder); at != std::string::npos; at = format.find(kPlaceholder, from)) {
    out.append(format, from, at - from).append(value);
    from = at + kPlaceholder.size();
  }
  return out.append(format, from, std::string::npos);
}

void SkipLevelDialog::Start() {
  Dialog::Start();
  const GameConfig* config = ConfigController::Config();
  // The label's own text serves as the format and is then overwritten, placeholder included, so
  // the price can be filled in only once.
  if (tp::Text* t = message.get(); t && config) t->SetText(FormatPrice(t->text(), config->skipLevelCost));
  if (tp::Button* video = videoButton.get()) video->SetInteractable(static_cast<bool>(AdManager::instance));
}

void SkipLevelDialog::OnWatchVideo() {
  if (MainController::instance) MainController::instance->SkipLevel();
}

// The debit comes after every check that can refuse, and right before the completion, so a refused
// skip costs nothing. A missing or negative price, or too small a balance, returns without
// closing; a price of 0 is accepted.
void SkipLevelDialog::OnYes() {
  MyButton::PlayClickSound();
  MainController* game = MainController::instance.get();
  if (!game || game->isComplete || !game->HasLevel()) {
    // Nothing to skip: the level is already won, no level is loaded, or this is no game screen. Nobody pays.
    if (game && !game->HasLevel()) tp::Log::Error("SkipLevel: no level is loaded; there is nothing to skip");
    Close();
    return;
  }
  const GameConfig* config = ConfigController::Config();
  if (!config || config->skipLevelCost < 0) {
    tp::Log::Error(config ? "SkipLevel: the price " + std::to_string(config->skipLevelCost) + " is not a price"
                          : "SkipLevel: no ConfigController, so no price; nothing is taken");
    return;
  }
  if (!CurrencyController::DebitBalance(config->skipLevelCost)) {
    Toast::Show(kNotEnoughRubies, kToastSeconds);
    return;
  }
  game->CompleteBySkip();
  Close();
}

}  // namespace flow
