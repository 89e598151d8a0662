// OkDialog: the ok button.
#include "flow/dialogs/ok_dialog.h"

#include "flow/buttons/my_button.h"

namespace flow {

void OkDialog::Start() {
  Dialog::Start();
  tp::Text* t = title.get();
  // The title is read once, here: text set after Start does not bring a hidden band back.
  if (tp::GameObject* band = titleBand.get(); band && (!t || t->text().empty())) band->SetActive(false);
}

void OkDialog::OnOkClick() {
  MyButton::PlayClickSound();
  if (onOkClick) onOkClick();
  MyButton::PlayClickSound();
  Close();
}

}  // namespace flow
