/*
 * Turns a delayed call into a coroutine sequence started on the given component.
 */
#include "support/timer.h"

#include "platform/engine/log.h"
#include "platform/engine/sequence.h"

namespace support {

namespace {

// The task is taken by value so that the coroutine still owns it after Schedule has returned.
tp::Sequence RunAfter(float delay, Timer::Task task) {
  co_await tp::Wait(delay);
  if (task) task();
}

}  // namespace

void Timer::Schedule(tp::Component* _behaviour, float delay, Task task) {
  if (!_behaviour) {
    tp::Log::Error("Timer.Schedule without a component: the task is dropped");
    return;
  }
  behaviour = _behaviour;
  _behaviour->StartSequence(RunAfter(delay, std::move(task)));
}

}  // namespace support
