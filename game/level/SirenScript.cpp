/*
 * Runs a loop of four steps, each setting the lights and scheduling the next by name after 0.1 s;
 * start enters it at first.
 */
#include "level/SirenScript.h"

#include <array>

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/SceneSwitches.h"

namespace vigil::game {

void SirenScript::reflect(ClassBuilder& c) {
  c.field("siren", &SirenScript::siren)
      .method("first", &SirenScript::first)
      .method("second", &SirenScript::second)
      .method("third", &SirenScript::third)
      .method("fourth", &SirenScript::fourth);
}

void SirenScript::start() {
  first();
}

void SirenScript::first() {
  show(true, false, false, false, "second");
}

void SirenScript::second() {
  show(true, true, false, false, "third");
}

void SirenScript::third() {
  show(false, false, true, false, "fourth");
}

void SirenScript::fourth() {
  show(false, false, true, true, "first");
}

// Over one round light 0 is on for the first two steps, light 1 for the second, light 2 for the
// last two and light 3 for the fourth. A shorter list just lacks its later lights.
void SirenScript::show(bool a, bool b, bool c, bool d, const char* next) {
  const std::array<bool, 4> lights = {a, b, c, d};
  for (size_t i = 0; i < lights.size(); ++i) {
    if (i < siren.size()) setActive(siren[i], lights[i]);
  }
  invoke(next, 0.1f);
}

}  // namespace vigil::game
