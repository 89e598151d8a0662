// PopUpBackKey: one question a frame.
#include "retention/popup_back_key.h"

#include "support/back_key.h"

void PopUpBackKey::Update() { back_key::OverlayTookIt(); }
