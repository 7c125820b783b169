#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vigil::calendar {

// The calendar's claim notification: any number of listeners, each told the claimed day
// (from 1). Raised on the main thread; a listener may subscribe or unsubscribe while it runs.
class ClaimEvent {
 public:
  using Handler = std::function<void(int day)>;

  // Returns the id to unsubscribe with.
  int subscribe(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  bool empty() const { return handlers_.empty(); }

  void raise(int day) const {
    const auto handlers = handlers_;
    for (const auto& h : handlers) h.second(day);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace vigil::calendar
