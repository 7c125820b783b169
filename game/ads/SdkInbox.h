#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "sdkkit/Event.h"

namespace vigil::game {

// Where a component's SDK notifications wait for the main thread. The SDKs raise them on their
// worker threads; the handlers subscribed through here only queue the work, with copies of its
// arguments, and the component runs it when it drains the inbox once per frame. A copy of an
// inbox starts empty and subscribed to nothing.
class SdkInbox {
 public:
  SdkInbox() = default;
  SdkInbox(const SdkInbox& /*other*/) : SdkInbox() {}
  SdkInbox& operator=(const SdkInbox&) = delete;

  // Subscribes for as long as the SDK lives or until unsubscribeAll.
  template <class... Args, class Handler>
  void subscribe(sdk::Event<Args...>& event, Handler handler) {
    const int id = event.subscribe(forward<Args...>(std::move(handler)));
    unsubscribers_.push_back([&event, id] { event.unsubscribe(id); });
  }
  // A callable for an SDK's callback or for an event of an object that dies with its events
  // (a loaded ad): calling it from any thread queues `handler` with the arguments.
  template <class... Args, class Handler>
  std::function<void(Args...)> forward(Handler handler) {
    return [queue = queue_, handler = std::move(handler)](Args... args) {
      queue->post([handler, arguments = std::make_tuple(std::move(args)...)] {
        std::apply(handler, arguments);
      });
    };
  }

  // Main thread: runs what was queued before this call, in the order it came.
  void drain();
  void unsubscribeAll();

 private:
  struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    void post(std::function<void()> task);
  };

  // Shared with the handlers, which may outlive the inbox inside the SDK.
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace vigil::game
