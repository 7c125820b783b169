/*
 * Writes JSON values into component fields, guided by each field's type description. read notes
 * the component and field, then readValue stores the value, calling itself for list elements.
 * References to objects and components are queued by defer, and resolveOne fills them in once a
 * target has been looked up. component_, field_ and indices_ describe the current spot throughout,
 * and fail builds its message from them. A value of the wrong form is reported and leaves its slot
 * as it was, and reading goes on.
 */
#include "scene_io/FieldReader.h"

#include <cfloat>
#include <climits>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/GameObject.h"
#include "math/Rotation.h"
#include "scene_io/AssetLibrary.h"
#include "scene_io/ContentErrors.h"
#include "scene_io/SceneFormat.h"

namespace vigil {
namespace {

using nlohmann::json;

// Words the expected form for error messages. An enum with values A and B gives: one of "A", "B".
std::string expected(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::Int:
      return "an int";
    case FieldKind::Float:
      return "a number";
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vector2:
      return "[x, y]";
    case FieldKind::Vector3:
      return "[x, y, z]";
    case FieldKind::Colour:
      return "[r, g, b] or [r, g, b, a]";
    case FieldKind::Orientation:
      return "[x, y, z] in degrees";
    case FieldKind::Enum: {
      std::string names;
      for (const auto& [name, value] : type.enumValues) {
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
      }
      return "one of " + names;
    }
    case FieldKind::ObjectRef:
      return "an object path or null";
    case FieldKind::ComponentRef:
      return "an object path, {\"path\": ..., \"class\": ...} or null";
    case FieldKind::AssetLink:
      return "the name of a " + type.assetKind + " asset or null";
    case FieldKind::List:
      return "a list";
  }
  return "a value";
}

// A failure part way leaves the earlier numbers already written, so callers read into a scratch
// array and copy it only on success.
bool readNumbers(const json& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!FieldReader::readFloat(value[i], out[i])) return false;
  }
  return true;
}

}  // namespace

bool FieldReader::readInt(const json& value, int& out) {
  if (value.is_number_unsigned()) {
    // Unsigned values are checked in their own type first: read as int64_t, 18446744073709551615
    // would turn into -1 and pass the range check below.
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(v);
    return true;
  }
  // A number with a fraction part, even 1.0, is a float in the JSON library and is refused.
  if (!value.is_number_integer()) return false;
  const auto v = value.get<int64_t>();
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool FieldReader::readFloat(const json& value, float& out) {
  if (!value.is_number()) return false;
  const auto v = value.get<double>();
  // Checked as a double, because converting one beyond float's range is undefined. Whole numbers
  // are accepted too.
  if (v < -static_cast<double>(FLT_MAX) || v > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(v);
  return true;
}

bool FieldReader::readVec2(const json& value, Vec2& out) {
  float v[2];
  if (!readNumbers(value, v, 2)) return false;
  out = Vec2(v[0], v[1]);
  return true;
}

bool FieldReader::readVec3(const json& value, Vec3& out) {
  float v[3];
  if (!readNumbers(value, v, 3)) return false;
  out = Vec3(v[0], v[1], v[2]);
  return true;
}

bool FieldReader::readColor(const json& value, Color& out) {
  float v[4] = {1, 1, 1, 1};
  // The sizes exclude each other, so at most one of these calls writes anything. With three
  // numbers, alpha keeps its starting 1.
  if (!readNumbers(value, v, 3) && !readNumbers(value, v, 4)) return false;
  out = Color{v[0], v[1], v[2], v[3]};
  return true;
}

void FieldReader::read(Component& component, const Field& field, const json& value) {
  component_ = &component;
  field_ = &field;
  indices_.clear();
  readValue(*field.type, field.address(&component), value);
}

void FieldReader::readValue(const FieldType& type, void* at, const json& value) {
  bool ok = true;
  switch (type.kind) {
    case FieldKind::Int:
      ok = readInt(value, *static_cast<int*>(at));
      break;
    case FieldKind::Float:
      ok = readFloat(value, *static_cast<float*>(at));
      break;
    case FieldKind::Bool:
      ok = value.is_boolean();
      if (ok) *static_cast<bool*>(at) = value.get<bool>();
      break;
    case FieldKind::String:
      ok = value.is_string();
      if (ok) *static_cast<std::string*>(at) = value.get<std::string>();
      break;
    case FieldKind::Vector2:
      ok = readVec2(value, *static_cast<Vec2*>(at));
      break;
    case FieldKind::Vector3:
      ok = readVec3(value, *static_cast<Vec3*>(at));
      break;
    case FieldKind::Colour:
      ok = readColor(value, *static_cast<Color*>(at));
      break;
    case FieldKind::Orientation: {
      // Read into a local first, so a bad value leaves the stored rotation alone.
      Vec3 degrees(0.0f);
      ok = readVec3(value, degrees);
      if (ok) *static_cast<Quat*>(at) = Rotation::fromEuler(degrees);
      break;
    }
    case FieldKind::Enum: {
      // Stays false unless a name matches exactly, so a value that is not a string and an unknown
      // name both reach the shared message at the end.
      ok = false;
      if (!value.is_string()) break;
      const auto& name = value.get_ref<const std::string&>();
      for (const auto& [valueName, number] : type.enumValues) {
        if (valueName == name) {
          type.setEnum(at, number);
          ok = true;
          break;
        }
      }
      break;
    }
    // Null can be stored at once, but a path waits for resolveOne. This returns early because
    // defer reports its own errors.
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      if (value.is_null()) {
        type.setRef(at, nullptr);
      } else {
        defer(type, value);
      }
      return;
    case FieldKind::AssetLink: {
      if (value.is_null()) {
        type.setAsset(at, nullptr);
        return;
      }
      ok = value.is_string();
      if (!ok) break;
      std::string problem;
      const auto asset = assets_.find(type.assetKind, value.get_ref<const std::string&>(), problem);
      // Two different failures: the library has no such asset, or it has one whose class the field
      // cannot hold.
      if (!asset) {
        fail(problem);
      } else if (!type.setAsset(at, asset)) {
        fail("'" + asset->name() + "' is not an asset of the class this field holds");
      }
      return;
    }
    case FieldKind::List: {
      ok = value.is_array();
      if (!ok) break;
      // Sized first so that every slot exists before its element is read. A bad element is
      // reported alone and the rest are still read.
      type.listResize(at, value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        // The index path grows with nesting, so an error in the first item of the second inner
        // list is labelled [1][0]. Popping it restores the path for the next element.
        indices_.push_back(static_cast<uint32_t>(i));
        readValue(*type.element, type.listAt(at, i), value[i]);
        indices_.pop_back();
      }
      return;
    }
  }
  if (!ok) fail("expected " + expected(type) + ", got " + SceneFormat::describe(value));
}

void FieldReader::defer(const FieldType& type, const json& value) {
  // The index path is copied, as indices_ changes with the next element read.
  Pending ref{component_, field_, indices_, {}, {}};
  if (value.is_string()) {
    ref.path = value.get<std::string>();
  } else if (type.kind == FieldKind::ComponentRef && value.is_object() && value.size() == 2 &&
             value.contains("path") && value["path"].is_string() && value.contains("class") &&
             value["class"].is_string()) {
    ref.path = value["path"].get<std::string>();
    ref.className = value["class"].get<std::string>();
  } else {
    fail("expected " + expected(type) + ", got " + SceneFormat::describe(value));
    return;
  }
  pending_.push_back(std::move(ref));
}

void FieldReader::resolveOne(const Pending& ref, GameObject* target) {
  // Puts back the spot the reference was read from, so fail names the right field long after read
  // has moved on.
  component_ = ref.component;
  field_ = ref.field;
  indices_ = ref.indices;
  if (!target) {
    fail("no object at path '" + ref.path + "'");
    return;
  }
  // The list may have been written again since; a reference whose slot is gone is dropped.
  const FieldType* type = ref.field->type.get();
  void* at = ref.field->address(ref.component);
  // Walks from the field again by index because resizing a list can move its elements, which would
  // leave a saved address dangling. Indices {2, 0} mean the third element, then the first one
  // inside it.
  for (const uint32_t index : ref.indices) {
    if (index >= type->listSize(at)) return;
    at = type->listAt(at, index);
    type = type->element.get();
  }
  if (type->kind == FieldKind::ObjectRef) {
    type->setRef(at, target);
    return;
  }
  // The first component that fits wins. A class name, if given, must match exactly; setRef then
  // refuses a component the field cannot hold, and the search goes on.
  for (const auto& candidate : target->components()) {
    if (!ref.className.empty() && candidate->type().name != ref.className) continue;
    if (type->setRef(at, candidate.get())) return;
  }
  const std::string wanted = ref.className.empty() ? "component" : ref.className;
  fail("no " + wanted + " on '" + ref.path + "' fits this field");
}

void FieldReader::fail(const std::string& problem) {
  errors_.add(component_->gameObject().path(), label(), problem);
}

// Gives the type's name, the field and the index path: type Door, field targets and index 1 make
// Door.targets[1].
std::string FieldReader::label() const {
  std::string text = component_->type().name + "." + field_->name;
  for (const uint32_t index : indices_) text.append("[").append(std::to_string(index)).append("]");
  return text;
}

}  // namespace vigil
