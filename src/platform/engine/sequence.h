// Timed sequences: C++20 coroutines owned by a component (co_await Wait(s), NextFrame(), WaitUnscaled(s)).
#pragma once

#include "platform/web/coroutine.h"
#include <exception>
#include <functional>
#include <string>

namespace tp {

// What a suspended sequence waits for before it may resume.
struct WaitCondition {
  enum class Kind { NextFrame, GameTime, UnscaledTime, Until };
  Kind kind = Kind::NextFrame;
  long long afterFrame = 0;  // never resume in the frame the wait began: a wait of 0 means "next frame"
  double until = 0;
  std::function<bool()> predicate;

  bool Ready() const;
};

class Sequence {
 public:
  struct promise_type {
    WaitCondition wait;
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Awaitables. Each stores its condition in the promise and suspends.
struct WaitAwaiter {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(condition); }
  void await_resume() const noexcept {}
};

WaitAwaiter Wait(double seconds);          // game (scaled) time
WaitAwaiter WaitUnscaled(double seconds);  // real time, ignores the time scale
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Resumes one sequence once; returns false when it has finished (or failed, which is logged with `owner`).
bool ResumeSequence(Sequence::Handle h, const std::string& owner);

}  // namespace tp
