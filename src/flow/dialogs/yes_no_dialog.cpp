// YesNoDialog: the two answers.
#include "flow/dialogs/yes_no_dialog.h"

#include "flow/buttons/my_button.h"

namespace flow {

void YesNoDialog::Start() {
  Dialog::Start();
  tp::Text* t = title.get();
  if (tp::GameObject* band = titleBand.get(); band && (!t || t->text().empty())) band->SetActive(false);
}

void YesNoDialog::OnYesClick() {
  // The listener runs while the dialog is still open, since Close comes last. With no listener
  // set, the button just clicks and closes.
  if (onYesClick) onYesClick();
  MyButton::PlayClickSound();
  Close();
}

void YesNoDialog::OnNoClick() {
  if (onNoClick) onNoClick();
  MyButton::PlayClickSound();
  Close();
}

}  // namespace flow
