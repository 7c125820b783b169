/*
 * Reads and rewrites material lists for two kinds of renderer behind one interface. A mesh
 * renderer's list is copied out and in directly. A figure has no stored list, so figureOf matches
 * the rig's bones to child objects, slots fixes the order of the entries, and get and set
 * translate between those entries and the material names held by the bone shapes. The dress method
 * checks the choice and reads every object before it writes to the first one.
 */
#include "shop/RendererMaterials.h"

#include <algorithm>
#include <memory>

#include "anim/BoneShape.h"
#include "anim/Rig.h"
#include "anim/RigBody.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "render/MaterialNames.h"
#include "render/MeshRenderer.h"
#include "render/RigRenderer.h"

namespace vigil::game {
namespace {

// A built figure: its rig and the shape of every bone, in the rig's bone order.
struct Figure {
  // Borrowed from the RigBody, not owned: a Figure is meant for use within one call, not for
  // keeping.
  const Rig* rig = nullptr;
  // Entry i belongs to bone i of the rig; get and set index both lists together.
  std::vector<BoneShape*> shapes;
};

// Looks at direct children only and returns the first match, so siblings sharing a bone's name
// hide one another.
GameObject* childNamed(const GameObject& parent, const std::string& name) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i).name() == name) return &parent.child(i);
  }
  return nullptr;
}

// Null unless every bone of the figure's rig is there with its shape.
std::optional<Figure> figureOf(const GameObject& object) {
  const auto* body = object.getComponent<RigBody>();
  if (!body || !body->rig() || !object.getComponent<RigRenderer>()) return std::nullopt;
  Figure figure{body->rig().get(), {}};
  std::vector<const GameObject*> bones;
  for (const Rig::Bone& bone : figure.rig->bones()) {
    // A negative parent means the bone hangs on the object itself. Otherwise the parent is looked
    // up among the bones already found, so the rig must list each parent before its children.
    const GameObject& parent = bone.parent < 0 ? object : *bones[static_cast<size_t>(bone.parent)];
    const GameObject* found = childNamed(parent, bone.name);
    BoneShape* shape = found ? found->getComponent<BoneShape>() : nullptr;
    if (!shape) return std::nullopt;
    bones.push_back(found);
    figure.shapes.push_back(shape);
  }
  return figure;
}

// Gives slots.size() for an unknown slot. The callers pass names taken from the same rig, so their
// lookups stay in range.
size_t slotIndex(const std::vector<std::string>& slots, const std::string& slot) {
  return static_cast<size_t>(std::find(slots.begin(), slots.end(), slot) - slots.begin());
}

}  // namespace

std::vector<std::string> RendererMaterials::slots(const Rig& rig) {
  std::vector<std::string> out;
  for (const Rig::Bone& bone : rig.bones()) {
    // Bones with slots a, b, a give the list a, b: a repeated slot keeps its first position.
    if (std::find(out.begin(), out.end(), bone.slot) == out.end()) out.push_back(bone.slot);
  }
  return out;
}

std::optional<MaterialList> RendererMaterials::get(const GameObject& object, bool skinned) {
  if (!skinned) {
    const auto* renderer = object.getComponent<MeshRenderer>();
    if (!renderer) return std::nullopt;
    return renderer->materials;
  }
  const std::optional<Figure> figure = figureOf(object);
  if (!figure) return std::nullopt;
  const std::vector<std::string> names = slots(*figure->rig);
  MaterialList list(names.size());
  const auto& bones = figure->rig->bones();
  for (size_t i = 0; i < bones.size(); ++i) {
    AssetRef<Material>& entry = list[slotIndex(names, bones[i].slot)];
    // The first bone of a slot decides its entry; later bones of that slot are not consulted, even
    // if their shapes name another material.
    if (entry) continue;
    // A figure's bones name their materials; the entry carries what that name draws.
    const std::string& name = figure->shapes[i]->material();
    // A new Material is made for each entry, so renaming it leaves the one found by name alone.
    // The name must be kept, as set writes only names back to the bones.
    auto material = std::make_shared<Material>(MaterialNames::find(name));
    material->setName(name);
    entry = AssetRef<Material>(std::move(material));
  }
  return list;
}

bool RendererMaterials::set(const GameObject& object, bool skinned, const MaterialList& materials) {
  if (!skinned) {
    auto* renderer = object.getComponent<MeshRenderer>();
    if (!renderer) return false;
    renderer->materials = materials;
    return true;
  }
  const std::optional<Figure> figure = figureOf(object);
  if (!figure) return false;
  const std::vector<std::string> names = slots(*figure->rig);
  const auto& bones = figure->rig->bones();
  for (size_t i = 0; i < bones.size(); ++i) {
    const size_t slot = slotIndex(names, bones[i].slot);
    // A list shorter than the slots is allowed: with two entries, bones of the third slot keep
    // their material.
    if (slot >= materials.size() || !materials[slot]) continue;
    BoneShape& shape = *figure->shapes[i];
    // Shape, size and offset are passed back unchanged; only the material name differs.
    shape.set(shape.shape(), shape.size(), shape.offset(), materials[slot]->name());
  }
  return true;
}

bool RendererMaterials::dress(std::string_view who, const std::vector<const GameObject*>& objects,
                              bool skinned, int slot, const MaterialList& choices, int choice,
                              MaterialList& mats) {
  const auto warn = [who](const std::string& problem) {
    Log::warning(std::string(who) + ": " + problem + "; the scene's materials stay");
  };
  const char* kind = skinned ? "figure" : "mesh renderer";
  // The choice counts from 1: with two choices, 2 takes entry 1, while 0, 3 or an empty entry ends
  // here with a warning.
  if (choice < 1 || static_cast<size_t>(choice) > choices.size() ||
      !choices[static_cast<size_t>(choice - 1)]) {
    warn("no material for character " + std::to_string(choice) + " (materialToRender has " +
         std::to_string(choices.size()) + ")");
    return false;
  }
  if (objects.empty()) {
    warn("no object to dress");
    return false;
  }
  MaterialList list;
  // Every object is read before one is written, so a failure halfway leaves them all as they were.
  // Each pass overwrites the list, which is why the last object's survives.
  for (const GameObject* object : objects) {
    std::optional<MaterialList> found =
        object ? get(*object, skinned) : std::optional<MaterialList>{};
    if (!found) {
      warn((object ? "'" + object->path() + "'" : std::string("an empty entry")) + " has no " +
           kind);
      return false;
    }
    list = std::move(*found);
  }
  if (slot < 0 || static_cast<size_t>(slot) >= list.size()) {
    warn("slot " + std::to_string(slot) + " is outside the material list of '" +
         objects.back()->path() + "' (" + std::to_string(list.size()) + " slots)");
    return false;
  }
  list[static_cast<size_t>(slot)] = choices[static_cast<size_t>(choice - 1)];
  // Assigned only once all checks have passed; after a refusal the caller's list still holds its
  // earlier contents.
  mats = list;
  for (const GameObject* object : objects) set(*object, skinned, mats);
  return true;
}

}  // namespace vigil::game
