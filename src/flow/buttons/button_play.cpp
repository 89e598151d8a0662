// ButtonPlay: the scene jump.
#include "flow/buttons/button_play.h"

#include "support/c_utils.h"

using support::CUtils;

namespace flow {

void ButtonPlay::OnButtonClick() {
  MyButton::OnButtonClick();
  CUtils::LoadScene(gotoIndex, useScreenFader);
}

}  // namespace flow
