// CurrencyBallance: writes the balance into the text on its own object.
#include "flow/currency/currency_ballance.h"

#include <string>

#include "flow/currency/currency_controller.h"
#include "platform/engine/game_object.h"
#include "support/c_extension.h"

using support::CExtension;

namespace flow {

// Writes the stored balance into the text of the component's own object at start and again at each
// onBalanceChanged notice. OnDestroy must remove the listener, because its callback holds a bare
// `this`.
void CurrencyBallance::Start() {
  UpdateBalance();
  listenerId_ = CurrencyController::onBalanceChanged.AddListener([this] { UpdateBalance(); });
}

void CurrencyBallance::OnDestroy() {
  // An id of 0 means no listener is held.
  if (listenerId_) CurrencyController::onBalanceChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
}

void CurrencyBallance::UpdateBalance() {
  CExtension::SetText(gameObject(), std::to_string(CurrencyController::GetBalance()));
}

}  // namespace flow
