/*
 * Keeps handlers in order of subscription, each under an id that counts up from 1.
 */
#include "cameras/CameraSpawnEvent.h"

namespace vigil::game {

int CameraSpawnEvent::subscribe(Handler handler) {
  handlers_.emplace_back(++lastId_, std::move(handler));
  return lastId_;
}

void CameraSpawnEvent::unsubscribe(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void CameraSpawnEvent::raise(GameObject& rig) const {
  // Looping over a copy keeps the iteration valid when a handler changes the list; one removed
  // midway is still called this time.
  const std::vector<std::pair<int, Handler>> handlers = handlers_;
  for (const auto& h : handlers) h.second(rig);
}

}  // namespace vigil::game
