#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/Field.h"
#include "math/Color.h"
#include "math/Types.h"

namespace vigil {

class AssetLibrary;
class Component;
class ContentErrors;
class GameObject;

// Writes the values of a file into component fields. Numbers, strings, vectors, colours,
// rotations, enums and assets are set at once; object and component references wait until
// every object of the file exists (they may point forward) and are then resolved by path.
class FieldReader {
 public:
  FieldReader(AssetLibrary& assets, ContentErrors& errors) : assets_(assets), errors_(errors) {}

  void read(Component& component, const Field& field, const nlohmann::json& value);
  // Resolves the waiting references with `find`, which maps a path of the file to its object.
  template <class Find>
  void resolve(const Find& find) {
    for (const Pending& ref : pending_) resolveOne(ref, find(ref.path));
    pending_.clear();
  }

  // The plain values a file writes, shared with the object keys; false when `value` has
  // another shape.
  static bool readVec2(const nlohmann::json& value, Vec2& out);
  static bool readVec3(const nlohmann::json& value, Vec3& out);
  static bool readColor(const nlohmann::json& value, Color& out);
  static bool readInt(const nlohmann::json& value, int& out);
  static bool readFloat(const nlohmann::json& value, float& out);

 private:
  struct Pending {
    Component* component;
    const Field* field;
    std::vector<uint32_t> indices;  // into lists, outermost first
    std::string path;
    std::string className;  // a component reference's class; empty: the first that fits
  };

  void readValue(const FieldType& type, void* at, const nlohmann::json& value);
  void defer(const FieldType& type, const nlohmann::json& value);
  void resolveOne(const Pending& ref, GameObject* target);
  void fail(const std::string& problem);
  std::string label() const;

  AssetLibrary& assets_;
  ContentErrors& errors_;
  std::vector<Pending> pending_;
  // What is being read, for messages and for references that wait.
  Component* component_ = nullptr;
  const Field* field_ = nullptr;
  std::vector<uint32_t> indices_;
};

}  // namespace vigil
