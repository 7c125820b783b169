#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "render/Material.h"

namespace vigil {

// Materials asked for by name while the game runs (the looks of rigs name theirs), found
// through a source the program sets to the content's material files. Each name is looked up
// once; a missing one logs one error and draws in the fallback material.
class MaterialNames {
 public:
  using Source =
      std::function<std::shared_ptr<const Material>(const std::string& name, std::string& error)>;
  static void setSource(Source source);
  static const Material& find(const std::string& name);

 private:
  struct State {
    Source source;
    std::unordered_map<std::string, std::shared_ptr<const Material>> found;
  };
  static State& state();
};

}  // namespace vigil
