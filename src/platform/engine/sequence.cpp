#include "platform/engine/sequence.h"

#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace tp {

bool WaitCondition::Ready() const {
  if (Time::frameCount() <= afterFrame) return false;
  switch (kind) {
    case Kind::NextFrame: return true;
    case Kind::GameTime: return Time::time() >= until;
    case Kind::UnscaledTime: return Time::unscaledTime() >= until;
    case Kind::Until: return !predicate || predicate();
  }
  return true;
}

WaitAwaiter Wait(double seconds) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::GameTime;
  c.afterFrame = Time::frameCount();
  // A microsecond of slack absorbs rounding (0.1f is a little over 0.1), so a 0.1 s wait under a 1/60 s step
  // ends on frame 6 and a 0.3 s wait on frame 18.
  c.until = Time::time() + seconds - 1e-6;
  return {std::move(c)};
}

WaitAwaiter WaitUnscaled(double seconds) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::UnscaledTime;
  c.afterFrame = Time::frameCount();
  c.until = Time::unscaledTime() + seconds - 1e-6;
  return {std::move(c)};
}

WaitAwaiter NextFrame() {
  WaitCondition c;
  c.kind = WaitCondition::Kind::NextFrame;
  c.afterFrame = Time::frameCount();
  return {std::move(c)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::Until;
  c.afterFrame = Time::frameCount() - 1;  // may already hold in this frame
  c.predicate = std::move(predicate);
  return {std::move(c)};
}

bool ResumeSequence(Sequence::Handle h, const std::string& owner) {
  h.resume();
  if (h.promise().failure) {
    try {
      std::rethrow_exception(h.promise().failure);
    } catch (const std::exception& e) {
      Log::Error("sequence on " + owner + " ended by an error: " + e.what());
    } catch (...) {
      Log::Error("sequence on " + owner + " ended by an error");
    }
    return false;
  }
  return !h.done();
}

}  // namespace tp
