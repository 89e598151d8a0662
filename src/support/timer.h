// Timer: run a task once after a delay of game time, as a sequence owned by a component.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace support {

class Timer {
 public:
  using Task = std::function<void()>;

  // The component on which the most recent task was scheduled.
  static inline tp::Handle<tp::Component> behaviour;

  // Runs `task` `delay` seconds of game time later (0: on the next frame, never at once). The task is dropped
  // when `_behaviour`'s object is deactivated or destroyed first.
  static void Schedule(tp::Component* _behaviour, float delay, Task task);
};

}  // namespace support
