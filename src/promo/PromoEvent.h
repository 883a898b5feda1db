#pragma once
// A notification without arguments: listeners are added and removed by the
// game; each notification reaches the listeners present at that moment.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace powderline {

class PromoEvent {
 public:
  using Listener = std::function<void()>;

  // Returns the id that removes this listener again.
  int Add(Listener listener) {
    listeners_.emplace_back(next_, std::move(listener));
    return next_++;
  }
  void Remove(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
  }
  void Clear() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke() const {
    // A copy: listeners may add or remove listeners while being notified.
    auto now = listeners_;
    for (auto& [id, fn] : now)
      if (fn) fn();
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

}  // namespace powderline
