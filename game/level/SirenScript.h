#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Flashes four siren lights in a fixed pattern that repeats every 0.4 s.
class SirenScript : public Component {
 public:
  static void reflect(ClassBuilder& c);

  std::vector<Ref<GameObject>> siren;  // at least four lights

  void start() override;

  void first();
  void second();
  void third();
  void fourth();

 private:
  void show(bool a, bool b, bool c, bool d, const char* next);
};

}  // namespace vigil::game
