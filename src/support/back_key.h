// Who answers the back key first: the pop-up pages drawn over every screen (the registry of support/popup_page.h),
// then the screen's own cards and its navigation. The back key closes the topmost open page as its close,
// "No thanks" or Stay button would, never as a claim or a paid action; a page whose only ways out are claims, or
// whose close button has not come in yet, keeps the key and stays.
#pragma once

namespace back_key {

// This frame's answer: closes the topmost open pop-up page when its way out is there, and says whether one was
// up (the screen beneath then leaves the key alone). Asked again in the same frame it gives the same result and
// closes nothing more, so every listener may ask.
bool OverlayTookIt();

}  // namespace back_key
