/*
 * Looks materials up by name through a replaceable source and remembers the answers, failures
 * included.
 */
#include "render/MaterialNames.h"

#include "core/Log.h"

namespace vigil {

MaterialNames::State& MaterialNames::state() {
  static State s;
  return s;
}

void MaterialNames::setSource(Source source) {
  State& s = state();
  s.source = std::move(source);
  // Names, also those missed before, are asked of the new source. References returned by find may
  // dangle from here on.
  s.found.clear();
}

const Material& MaterialNames::find(const std::string& name) {
  State& s = state();
  auto it = s.found.find(name);
  if (it == s.found.end()) {
    // This text stands when no source is set; otherwise the source can replace it.
    std::string error = "no material source";
    std::shared_ptr<const Material> material = s.source ? s.source(name, error) : nullptr;
    if (!material) Log::error("cannot draw in material '" + name + "': " + error);
    it = s.found.emplace(name, std::move(material)).first;
  }
  return it->second ? *it->second : Material::fallback();
}

}  // namespace vigil
