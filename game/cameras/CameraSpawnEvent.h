#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vigil {
class GameObject;
}

namespace vigil::game {

// Tells whoever subscribed that a camera rig came into play, with the rig's object. Main thread
// only; a handler may subscribe or unsubscribe while it runs.
class CameraSpawnEvent {
 public:
  using Handler = std::function<void(GameObject&)>;

  // Returns the id to unsubscribe with.
  int subscribe(Handler handler);
  void unsubscribe(int id);
  void raise(GameObject& rig) const;

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace vigil::game
