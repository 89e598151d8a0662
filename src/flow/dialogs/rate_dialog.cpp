// RateDialog: yes opens the store page, no closes.
#include "flow/dialogs/rate_dialog.h"

#include "flow/buttons/button_rate.h"

namespace flow {

void RateDialog::OnYesClick() { ButtonRate::RateGame(); }

void RateDialog::OnNoClick() { Close(); }

}  // namespace flow
