// ScreenFader: covers the screen before a scene change and uncovers it once the new scene has loaded,
// blocking touches from the start of the fade-out until the fade-in ends.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace tp {
class Animator;
class Image;
}  // namespace tp

namespace support {

class ScreenFader : public tp::Component {
 public:
  static inline tp::InstanceRef<ScreenFader> instance;
  static constexpr float DURATION = 0.37f;
  // The animator's covered state.
  static constexpr const char* kOutState = "ScreenFader_Out";

  // Set by the layout: the animator with the "fade_out"/"fade_in" triggers, and the full-screen image that
  // blocks touches while it is enabled.
  tp::Animator* animator = nullptr;
  tp::Image* blocker = nullptr;

  void FadeOut(std::function<void()> onComplete = nullptr);
  void FadeIn(std::function<void()> onComplete = nullptr);
  void GotoScene(int sceneIndex);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(int buildIndex);
  int listenerId_ = 0;
};

}  // namespace support
