/*
 * Runs a scene change in three steps: GotoScene fades out, a timer then loads the scene, and the
 * scene-loaded listener fades in again. The fader must stay active throughout, because
 * deactivating it drops the pending timer task and removes the listener.
 */
#include "support/screen_fader.h"

#include "platform/engine/engine.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "support/c_utils.h"
#include "support/timer.h"

namespace support {

void ScreenFader::Awake() {
  if (!animator) animator = GetComponent<tp::Animator>();
  if (!blocker) blocker = GetComponent<tp::Image>();
}

void ScreenFader::OnEnable() {
  instance.Publish(this);
  if (tp::Engine* e = tp::Engine::current())
    listenerId_ = e->scenes().AddSceneLoadedListener([this](int index) { OnSceneLoaded(index); });
}

void ScreenFader::OnDisable() {
  // An id of 0 means that no listener was registered, as when no engine was running in OnEnable.
  if (tp::Engine* e = tp::Engine::current(); e && listenerId_) e->scenes().RemoveSceneLoadedListener(listenerId_);
  listenerId_ = 0;
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
  if (animator) animator->SetTrigger("fade_out");
  if (blocker) blocker->SetEnabled(true);
  Timer::Schedule(this, DURATION, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
  if (animator) animator->SetTrigger("fade_in");
  Timer::Schedule(this, DURATION, [this, onComplete = std::move(onComplete)] {
    // The blocker is released only when the fade-in time is over, so touches cannot reach a
    // half-covered screen.
    if (blocker) blocker->SetEnabled(false);
    if (onComplete) onComplete();
  });
}

void ScreenFader::GotoScene(int sceneIndex) {
  // The load passes false because asking for a fade here would lead straight back to GotoScene.
  FadeOut([sceneIndex] { CUtils::LoadScene(sceneIndex, false); });
}

void ScreenFader::OnSceneLoaded(int /*buildIndex*/) {
  // Only a faded load leaves the screen covered; a plain load stays uncovered.
  if (animator && animator->currentStateName() == kOutState) FadeIn();
}

}  // namespace support
