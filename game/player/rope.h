#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "render/LineRenderer.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A rope drawn as a line from its anchor to the weight hanging on it, following both as they
// move. With `hasParent` the line's points are in the rope object's own space (its line
// renderer must then draw in local space), else in the world's.
class rope : public Component {
 public:
  Ref<GameObject> bob;
  Ref<GameObject> target1;
  Ref<GameObject> curTarget;
  bool hasParent = false;
  Ref<LineRenderer> lr;

  static void reflect(ClassBuilder& c);
  void start() override;
  void update() override;

 private:
  void draw();
  Vec3 point(const GameObject& end) const;
};

}  // namespace vigil::game
