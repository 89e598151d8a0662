// A notice: listeners added and removed by id; raising it with no listener does nothing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tp {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    for (auto& entry : listeners_)
      if (entry.first == id) entry.second = nullptr;  // erased after the current Invoke finishes
    dirty_ = true;
    if (invoking_ == 0) Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : listeners_) entry.second = nullptr;
    dirty_ = true;
    if (invoking_ == 0) Compact();
  }
  bool empty() const {
    for (auto& entry : listeners_)
      if (entry.second) return false;
    return true;
  }

  // Listeners may add or remove listeners while being told; added ones are first told next time.
  void Invoke(Args... args) {
    ++invoking_;
    size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      Listener fn = listeners_[i].second;
      if (fn) fn(args...);
    }
    --invoking_;
    if (invoking_ == 0 && dirty_) Compact();
  }

 private:
  void Compact() {
    std::vector<std::pair<int, Listener>> kept;
    for (auto& entry : listeners_)
      if (entry.second) kept.push_back(std::move(entry));
    listeners_ = std::move(kept);
    dirty_ = false;
  }

  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
  int invoking_ = 0;
  bool dirty_ = false;
};

}  // namespace tp
