/*
 * Parses a rig file into a Rig and rejects what later code could not use. Bones are read in file
 * order, each checked against those before it, then the looks are checked against the material
 * slots the bones use. The helpers report a problem by throwing from fail(), which carries it past
 * all of them to read(), where it becomes a null result and an error text.
 */
#include "anim/RigReader.h"

#include <algorithm>
#include <set>
#include <vector>

#include "anim/AnimContentError.h"
#include "anim/AnimJson.h"
#include "math/Rotation.h"

namespace vigil {
namespace {

constexpr float kMaxExtent = 1000.0f;

ShapeKind readShape(const AnimJson& at) {
  const std::string text = at.string();
  if (text == "box") return ShapeKind::Box;
  if (text == "capsule") return ShapeKind::Capsule;
  if (text == "sphere") return ShapeKind::Sphere;
  at.fail("must be \"box\", \"capsule\" or \"sphere\"");
}

// All three sides must be above 0 and at most kMaxExtent: 1000 passes, 0 does not.
Vec3 readSize(const AnimJson& at) {
  const Vec3 size = at.vec3();
  if (std::min({size.x, size.y, size.z}) <= 0 || std::max({size.x, size.y, size.z}) > kMaxExtent) {
    at.fail("must be three lengths above 0");
  }
  return size;
}

// `earlier` holds the bones already read, in the order of their final indices.
Rig::Bone readBone(const AnimJson& at, const std::vector<Rig::Bone>& earlier) {
  at.allowOnly({"name", "parent", "position", "rotation", "shape", "size", "offset", "material"});
  Rig::Bone bone;
  const AnimJson name = at["name"];
  bone.name = name.name();
  for (const Rig::Bone& other : earlier) {
    if (other.name == bone.name) name.fail("a second bone named '" + bone.name + "'");
  }
  if (const auto parent = at.optional("parent")) {
    const std::string text = parent->name();
    // Searching only earlier bones rules out cycles and a bone being its own parent. With hips
    // read first, a spine naming it gets parent 0.
    const auto it = std::find_if(earlier.begin(), earlier.end(),
                                 [&text](const Rig::Bone& b) { return b.name == text; });
    if (it == earlier.end()) parent->fail("no earlier bone named '" + text + "'");
    bone.parent = static_cast<int>(it - earlier.begin());
  }
  bone.position = at["position"].vec3();
  if (const auto rotation = at.optional("rotation")) {
    bone.rotation = Rotation::fromEuler(rotation->vec3());
  }
  bone.shape = readShape(at["shape"]);
  bone.size = readSize(at["size"]);
  if (const auto offset = at.optional("offset")) bone.offset = offset->vec3();
  bone.slot = at["material"].name();
  return bone;
}

std::shared_ptr<const Rig> readRig(const std::string& name, const AnimJson& root) {
  root.allowOnly({"bones", "looks"});
  std::vector<Rig::Bone> bones;
  for (const AnimJson& b : root["bones"].elements()) bones.push_back(readBone(b, bones));
  if (bones.empty()) root["bones"].fail("needs at least one bone");

  // A look must match this set exactly: the first loop below refuses slots no bone uses, the
  // second refuses a look that misses one.
  std::set<std::string, std::less<>> slots;
  for (const Rig::Bone& b : bones) slots.insert(b.slot);
  std::map<std::string, Rig::Look, std::less<>> looks;
  if (const auto list = root.optional("looks")) {
    for (const auto& [lookName, entries] : list->members()) {
      Rig::Look look;
      for (const auto& [slot, material] : entries.members()) {
        if (!slots.contains(slot)) material.fail("no bone uses the material slot '" + slot + "'");
        look[slot] = material.name();
      }
      for (const std::string& slot : slots) {
        if (!look.contains(slot)) entries.fail("names no material for the slot '" + slot + "'");
      }
      looks[lookName] = std::move(look);
    }
  }
  auto rig = std::make_shared<Rig>(std::move(bones), std::move(looks));
  rig->setName(name);
  return rig;
}

}  // namespace

std::shared_ptr<const Rig> RigReader::read(const std::string& name, std::string_view text,
                                           const std::string& file, std::string& error) {
  // Only content errors become a null result; other exceptions pass through to the caller.
  try {
    const nlohmann::json json = AnimJson::parse(text, file);
    return readRig(name, AnimJson(json, file));
  } catch (const AnimContentError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace vigil
