// PopUpBackKey: one question a frame.
#include "retention/popup_back_key.h"

#include "support/back_key.h"

namespace back_key = support::back_key;

namespace retention {

void PopUpBackKey::Update() { back_key::OverlayTookIt(); }

}  // namespace retention
