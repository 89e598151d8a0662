/*
 * Waits holdSeconds after Start, then loads the scene numbered nextScene.
 */
#include "flow/splash_controller.h"

#include "support/c_utils.h"
#include "support/timer.h"

void SplashController::Start() {
  Timer::Schedule(this, holdSeconds, [this] { CUtils::LoadScene(nextScene, true); });
}
