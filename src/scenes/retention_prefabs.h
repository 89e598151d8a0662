// Layouts of the reward and retention pop-ups, with each page's fields set as the scene editor would. The home
// screen adds its set with AddHomeRewardPages; the start-up scene places the framework's pages with the makers.
#pragma once

#include <memory>

#include "platform/engine/game_object.h"

namespace prefabs {

// The reward clock (one per scene that offers time-based rewards).
std::unique_ptr<tp::GameObject> MakeDateController();
std::unique_ptr<tp::GameObject> MakeDailyGiftPage();
std::unique_ptr<tp::GameObject> MakeOfflineEarningsPage();

// The clock, the daily gift and offline earnings pages and the check that offers one of them; add before the
// toast so the claim's message draws over the page.
void AddHomeRewardPages(tp::GameObject* canvas);

}  // namespace prefabs
