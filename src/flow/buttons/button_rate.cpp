// ButtonRate: the store page.
#include "flow/buttons/button_rate.h"

#include "flow/c_player_prefs.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "support/job_worker.h"

using support::JobWorker;

namespace flow {

std::string ButtonRate::StorePageUrl() {
  return "market://details?id=" + tp::services::Os::ApplicationId();
}

void ButtonRate::RateGame() {
  // A missing JobWorker costs only the notice; the page still opens and the flag is still stored.
  if (JobWorker::instance) JobWorker::instance->onLink2Store.Invoke();
  else tp::Log::Warning("Rate: no JobWorker, so nobody hears of the store link");
  tp::services::Os::OpenURL(StorePageUrl());
  // Set whether or not the player rates, since nothing here learns the outcome.
  CPlayerPrefs::SetBool(kRatedKey, true);
}

void ButtonRate::OnButtonClick() {
  MyButton::OnButtonClick();
  RateGame();
}

}  // namespace flow
