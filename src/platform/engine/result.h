// Status and Result<T>: the answer of an operation that can fail, where the failure is a message for whoever
// reports it ("Classic/World_0/Level_3.json: size 12 is outside 2..10"). The operation says what went wrong;
// the caller decides how to tell it (a log line, the editor's message line, a harness answer). Plain values:
// the pure rules use them too.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tp {

// A failure on its way into a Status or a Result: `return tp::Fail("why");`.
struct Failure {
  std::string message;
};
inline Failure Fail(std::string message) { return {std::move(message)}; }

// Success, or a failure with its message.
class Status {
 public:
  Status() = default;  // success
  // Implicit, so `return tp::Fail(...)` reads as the failure it is.
  Status(Failure failure) : error_(std::move(failure.message)) {}
  static Status Ok() { return {}; }

  bool ok() const { return !error_.has_value(); }
  // Why it failed; empty on success.
  const std::string& error() const { return error_ ? *error_ : kNone; }

 private:
  static inline const std::string kNone;
  std::optional<std::string> error_;
};

// A value, or a failure with its message.
template <typename T>
class Result {
 public:
  // Implicit both: `return value;` and `return tp::Fail(...);`.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.message)) {}

  bool ok() const { return state_.index() == 0; }
  // The value; only when ok().
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // Why it failed; empty on success.
  const std::string& error() const { return ok() ? kNone : std::get<1>(state_); }
  // Success or the failure, without the value.
  Status status() const { return ok() ? Status::Ok() : Status(Fail(error())); }

 private:
  static inline const std::string kNone;
  std::variant<T, std::string> state_;
};

}  // namespace tp
