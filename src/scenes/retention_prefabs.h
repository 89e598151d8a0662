// Layouts of the reward and retention pop-ups, with each page's fields set as the scene editor would. The home
// screen adds its set with AddHomeRewardPages; the start-up scene places the framework's with AddFrameworkPages.
#pragma once

#include <memory>

#include "platform/engine/game_object.h"

namespace scenes::prefabs {

// The reward clock (one per scene that offers time-based rewards).
std::unique_ptr<tp::GameObject> MakeDateController();
std::unique_ptr<tp::GameObject> MakeDailyGiftPage();
std::unique_ptr<tp::GameObject> MakeOfflineEarningsPage();

// The framework's pop-ups (they live on the framework's canvas, over every screen).
std::unique_ptr<tp::GameObject> MakeWelcomeGiftPage();
std::unique_ptr<tp::GameObject> MakeGiftBoxPopUp();
std::unique_ptr<tp::GameObject> MakeCoinsAddedPopUp();
// Offers the items 3, 5 and 8: three tile finishes.
std::unique_ptr<tp::GameObject> MakeWatchToUnlockPopUp();
std::unique_ptr<tp::GameObject> MakeRatePage();
std::unique_ptr<tp::GameObject> MakeSharePage();
// The one-at-a-time social button, for a screen corner.
std::unique_ptr<tp::GameObject> MakeSocialButtons();
std::unique_ptr<tp::GameObject> MakeMenuAdPage();
// The more-games button: one promoted game's tile at a time, the next at each appearance.
std::unique_ptr<tp::GameObject> MakeMoreGamesPanel();
// The back key's exit pop-up, for the home screen.
std::unique_ptr<tp::GameObject> MakeExitPopUp();
// The welcome gift, gift box, coins-added, watch-to-unlock, rate, share and menu ad pages, in drawing order,
// onto `canvas`.
void AddFrameworkPages(tp::GameObject* canvas);

// The reminder series with the game's texts; it reschedules every time its scene loads.
std::unique_ptr<tp::GameObject> MakeNotificationHandler();
// The comeback bonus watcher, once per run on the persistent objects.
void EnsureNotificationController();
// The pop-ups' back key, once per run on the persistent objects.
void EnsurePopUpBackKey();

// The social button and the more-games button in the home screen's top corners, onto the home screen's own
// object (so its settings panel, added after them, dims them with the rest).
void AddHomeCornerButtons(tp::GameObject* home);
// The clock, the daily gift and offline earnings pages, the check that offers one of them, the exit pop-up, the
// reminders and the comeback bonus; add before the toast so the claim's message draws over the page.
void AddHomeRewardPages(tp::GameObject* canvas);

}  // namespace scenes::prefabs
