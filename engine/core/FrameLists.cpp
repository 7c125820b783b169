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

namespace {

// Indexes the vector afresh on every step: a component joining during the pass may move it.
template <void (Component::*Hook)()>
void callAll(const std::vector<Component*>& items, size_t count) {
  // Components sit far apart in memory; fetching a few ahead hides most of the misses.
  constexpr size_t ahead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + ahead < count && items[i + ahead]) __builtin_prefetch(items[i + ahead]);
    if (Component* c = items[i]) (c->*Hook)();
  }
}

}  // namespace

void FrameLists::run(List list) {
  Entries& e = lists_[list];
  if (e.holes && e.running == 0) compact(list);
  ++e.running;
  // The count is taken now: components that join during the pass wait for the next one.
  const size_t count = e.items.size();
  switch (list) {
    case Update:
      callAll<&Component::update>(e.items, count);
      break;
    case LateUpdate:
      callAll<&Component::lateUpdate>(e.items, count);
      break;
    case FixedUpdate:
      callAll<&Component::fixedUpdate>(e.items, count);
      break;
    case Count:
      break;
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
