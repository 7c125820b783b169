#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "math/Types.h"

namespace vigil {

// One entry of an animation content file being read, with its place for messages
// ("clips/walk.json: bones.hips.rotation[2]"). Every read checks the shape of the value and
// throws AnimContentError naming file, entry and problem when it does not fit.
class AnimJson {
 public:
  // The text as JSON; text that is not JSON throws with the parser's line and column.
  static nlohmann::json parse(std::string_view text, const std::string& file);

  AnimJson(const nlohmann::json& value, const std::string& file, std::string entry = {})
      : value_(&value), file_(&file), entry_(std::move(entry)) {}

  const std::string& entry() const { return entry_; }

  // Members of an object: a required one, an optional one, and all of them in key order.
  AnimJson operator[](std::string_view key) const;
  std::optional<AnimJson> optional(std::string_view key) const;
  std::vector<std::pair<std::string, AnimJson>> members() const;
  // Fails on a member not in the list, the usual sign of a misspelt key.
  void allowOnly(std::initializer_list<std::string_view> keys) const;

  // Elements of an array.
  std::vector<AnimJson> elements() const;
  bool isArray() const { return value_->is_array(); }
  bool isString() const { return value_->is_string(); }

  float number() const;
  float numberIn(float lo, float hi) const;
  bool boolean() const;
  std::string string() const;
  std::string name() const;  // a string that is not empty
  Vec3 vec3() const;

  [[noreturn]] void fail(std::string_view problem) const;

 private:
  void expectObject() const;
  AnimJson child(const nlohmann::json& value, std::string entry) const {
    return AnimJson(value, *file_, std::move(entry));
  }

  const nlohmann::json* value_;
  const std::string* file_;
  std::string entry_;
};

}  // namespace vigil
