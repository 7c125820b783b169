#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace vigil::sdk {

// A notification an SDK raises, with any number of subscribers. Subscribing happens on the main
// thread and raising on the SDK's worker thread, so the list is locked; subscribers run
// outside the lock and may subscribe or unsubscribe.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns an id for unsubscribe.
  int subscribe(Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void unsubscribe(int id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  bool empty() const {
    const std::lock_guard lock(mutex_);
    return handlers_.empty();
  }

  void raise(const Args&... args) const {
    std::vector<std::pair<int, Handler>> handlers;
    {
      const std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (const auto& h : handlers) h.second(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace vigil::sdk
