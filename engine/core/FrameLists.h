#pragma once

#include <cstddef>
#include <vector>

#include "core/Hook.h"

namespace vigil {

class Component;

// The components that receive update, lateUpdate and fixedUpdate: enabled, active and started
// ones whose class overrides the hook. Removal leaves a hole that the next pass closes, so
// components may come and go while a pass runs; newcomers wait for the next pass.
class FrameLists {
 public:
  enum List { Update, LateUpdate, FixedUpdate, Count };

  void add(Component& c);
  void remove(Component& c);
  void run(List list);
  size_t size(List list) const { return lists_[list].items.size(); }

 private:
  struct Entries {
    std::vector<Component*> items;
    bool holes = false;
    int running = 0;
  };
  void compact(List list);

  Entries lists_[Count];
};

}  // namespace vigil
