// Lifetime tokens and checked weak handles: a handle reads as empty once its target is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tp {

// Base of everything a handle can point at. The token dies with the object.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;

  std::weak_ptr<const void> LifeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = target->LifeToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Handle(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

// The static `instance` field of a once-per-scene component: published on activation, and it reads as empty
// as soon as that component is destroyed, so it can never dangle.
template <class T>
class InstanceRef {
 public:
  void Publish(T* component) { handle_ = Handle<T>(component); }
  // Clears only when the given component is the published one.
  void Withdraw(const T* component) {
    if (handle_.get() == component) handle_.reset();
  }
  T* get() const { return handle_.get(); }
  T* operator->() const { return handle_.get(); }
  explicit operator bool() const { return handle_.get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  Handle<T> handle_;
};

// A callback for `object` that does nothing once the object is gone: timers, listeners and SDK callbacks may fire
// after their owner was destroyed. `body` is a member function of T or a callable taking T& first; the
// callback's own arguments follow. A callback that answers something answers a default value when the object
// is gone.
template <class T, class Body>
auto WhileAlive(T* object, Body body) {
  return [self = Handle<T>(object), body = std::move(body)](auto&&... args) {
    using Result = std::invoke_result_t<const Body&, T&, decltype(args)...>;
    T* alive = self.get();
    if constexpr (std::is_void_v<Result>) {
      if (alive) std::invoke(body, *alive, std::forward<decltype(args)>(args)...);
    } else {
      return alive ? std::invoke(body, *alive, std::forward<decltype(args)>(args)...) : Result{};
    }
  };
}

}  // namespace tp
