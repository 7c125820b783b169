#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "anim/BoneShape.h"
#include "core/Asset.h"
#include "math/Types.h"

namespace vigil {

// An articulated figure: bones with their rest pose relative to their parent and the shape
// each is drawn as. A bone's shape names a material slot ("skin", "top", ...); a look maps
// every slot to a material, so characters built from one rig can look different.
class Rig : public Asset {
 public:
  static constexpr const char* kind = "rig";

  struct Bone {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1: below the rig's own object
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    ShapeKind shape = ShapeKind::Box;
    Vec3 size{0.1f, 0.1f, 0.1f};
    Vec3 offset{0, 0, 0};
    std::string slot;
  };
  using Look = std::map<std::string, std::string, std::less<>>;  // slot -> material

  Rig(std::vector<Bone> bones, std::map<std::string, Look, std::less<>> looks)
      : bones_(std::move(bones)), looks_(std::move(looks)) {}

  const std::vector<Bone>& bones() const { return bones_; }
  const std::map<std::string, Look, std::less<>>& looks() const { return looks_; }
  // Null when the rig has no look of that name.
  const Look* findLook(std::string_view name) const {
    const auto it = looks_.find(name);
    return it == looks_.end() ? nullptr : &it->second;
  }

 private:
  std::vector<Bone> bones_;
  std::map<std::string, Look, std::less<>> looks_;
};

}  // namespace vigil
