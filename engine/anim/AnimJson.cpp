/*
 * Reads a parsed JSON tree through small views, each pointing at one value and carrying the path
 * that led to it. Stepping to a member or element makes a new view with a longer path, and the
 * typed reads check the value before converting it. Every mismatch ends in fail, which throws.
 * Views only point at the JSON value and the file name, so both must outlive them.
 */
#include "anim/AnimJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "anim/AnimContentError.h"
#include "math/Format.h"

namespace vigil {

nlohmann::json AnimJson::parse(std::string_view text, const std::string& file) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // The library's text starts with its own tag; the rest says where and what.
    std::string what = e.what();
    if (const size_t at = what.find("parse error"); at != std::string::npos) what.erase(0, at);
    throw AnimContentError(file + ": not valid JSON: " + what);
  }
}

// For entry "bones.hips" in walk.json this gives "walk.json: bones.hips: must be an object"; at
// the root the entry is empty and its part is left out.
void AnimJson::fail(std::string_view problem) const {
  std::string text = *file_;
  if (!entry_.empty()) text += ": " + entry_;
  text += ": ";
  text += problem;
  throw AnimContentError(text);
}

void AnimJson::expectObject() const {
  if (!value_->is_object()) fail("must be an object");
}

AnimJson AnimJson::operator[](std::string_view key) const {
  if (auto member = optional(key)) return *member;
  fail("missing '" + std::string(key) + "'");
}

// Only an absent key gives nullopt. A key whose value is null counts as present and fails later,
// in the typed read.
std::optional<AnimJson> AnimJson::optional(std::string_view key) const {
  expectObject();
  const auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return child(*it, entry_.empty() ? std::string(key) : entry_ + "." + std::string(key));
}

std::vector<std::pair<std::string, AnimJson>> AnimJson::members() const {
  expectObject();
  std::vector<std::pair<std::string, AnimJson>> out;
  for (const auto& [key, value] : value_->items()) {
    out.emplace_back(key, child(value, entry_.empty() ? key : entry_ + "." + key));
  }
  return out;
}

void AnimJson::allowOnly(std::initializer_list<std::string_view> keys) const {
  expectObject();
  for (const auto& [key, value] : value_->items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      fail("unknown entry '" + key + "'");
    }
  }
}

std::vector<AnimJson> AnimJson::elements() const {
  if (!value_->is_array()) fail("must be a list");
  std::vector<AnimJson> out;
  for (size_t i = 0; i < value_->size(); ++i) {
    // Element 2 of "rotation" becomes "rotation[2]"; in a list at the root it is just "[2]".
    out.push_back(child((*value_)[i], entry_ + "[" + std::to_string(i) + "]"));
  }
  return out;
}

float AnimJson::number() const {
  if (!value_->is_number()) fail("must be a number");
  const double v = value_->get<double>();
  // Tested as a double, before the cast, because converting a value beyond float's range is
  // undefined: 1e38 passes, 1e39 fails.
  if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    fail("is out of range");
  }
  return static_cast<float>(v);
}

float AnimJson::numberIn(float lo, float hi) const {
  const float v = number();
  // Both ends are allowed, and NaN cannot get here since number() refuses it.
  if (v < lo || v > hi) {
    fail("must lie between " + Format::shortest(lo) + " and " + Format::shortest(hi));
  }
  return v;
}

bool AnimJson::boolean() const {
  if (!value_->is_boolean()) fail("must be true or false");
  return value_->get<bool>();
}

std::string AnimJson::string() const {
  if (!value_->is_string()) fail("must be a string");
  return value_->get<std::string>();
}

std::string AnimJson::name() const {
  std::string s = string();
  if (s.empty()) fail("must not be empty");
  return s;
}

Vec3 AnimJson::vec3() const {
  const auto parts = elements();
  if (parts.size() != 3) fail("must be a list of three numbers");
  return {parts[0].number(), parts[1].number(), parts[2].number()};
}

}  // namespace vigil
