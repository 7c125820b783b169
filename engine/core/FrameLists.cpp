#include "core/FrameLists.h"

#include "core/Component.h"

namespace vigil {
namespace {

constexpr Hook hookOf[FrameLists::Count] = {Hook::Update, Hook::LateUpdate, Hook::FixedUpdate};

}  // namespace

void FrameLists::add(Component& c) {
  for (int l = 0; l < Count; ++l) {
    if (!c.hooks(hookOf[l]) || c.listIndex_[l] >= 0) continue;
    c.listIndex_[l] = static_cast<int>(lists_[l].items.size());
    lists_[l].items.push_back(&c);
  }
}

void FrameLists::remove(Component& c) {
  for (int l = 0; l < Count; ++l) {
    const int index = c.listIndex_[l];
    if (index < 0) continue;
    lists_[l].items[static_cast<size_t>(index)] = nullptr;
    lists_[l].holes = true;
    c.listIndex_[l] = -1;
  }
}

void FrameLists::run(List list) {
  Entries& e = lists_[list];
  if (e.holes && e.running == 0) compact(list);
  ++e.running;
  const size_t count = e.items.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = e.items[i];
    if (!c) continue;
    switch (list) {
      case Update:
        c->update();
        break;
      case LateUpdate:
        c->lateUpdate();
        break;
      case FixedUpdate:
        c->fixedUpdate();
        break;
      case Count:
        break;
    }
  }
  --e.running;
}

void FrameLists::compact(List list) {
  auto& items = lists_[list].items;
  size_t out = 0;
  for (Component* c : items) {
    if (!c) continue;
    c->listIndex_[list] = static_cast<int>(out);
    items[out++] = c;
  }
  items.resize(out);
  lists_[list].holes = false;
}

}  // namespace vigil
