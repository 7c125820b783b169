/*
 * Tasks cross threads under the queue's mutex, which drain holds only while swapping the list out,
 * so a running task can post again without deadlock.
 */
#include "ads/SdkInbox.h"

namespace vigil::game {

void SdkInbox::Queue::post(std::function<void()> task) {
  const std::lock_guard lock(mutex);
  tasks.push_back(std::move(task));
}

void SdkInbox::drain() {
  std::vector<std::function<void()>> tasks;
  {
    const std::lock_guard lock(queue_->mutex);
    tasks.swap(queue_->tasks);
  }
  for (auto& task : tasks) task();
}

void SdkInbox::unsubscribeAll() {
  for (auto& unsubscribe : unsubscribers_) unsubscribe();
  unsubscribers_.clear();
}

}  // namespace vigil::game
