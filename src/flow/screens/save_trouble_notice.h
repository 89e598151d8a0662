// SaveTroubleNotice: tells the player, in a toast, when the settings store cannot save progress right now.
#pragma once

#include "platform/engine/component.h"

namespace tp {
class Engine;
}

namespace flow {

class SaveTroubleNotice : public tp::Component {
 public:
  static constexpr const char* kMessage = "Progress cannot be saved right now";
  static constexpr float kSeconds = 4;

  // Adds the one notice of the run under the engine's persistent root, so it outlives every scene.
  static void Install(tp::Engine& engine);

  // Takes the store's notice each frame; a screen without a toast (start-up) keeps it for the next one, and a
  // screen left while it shows passes the rest of its time to the next.
  void Update() override;

 private:
  double remaining_ = 0;          // seconds of showing still owed to the player
  const void* shownOn_ = nullptr;  // the toast it shows on now
  double shownAt_ = 0;
};

}  // namespace flow
