/*
 * Reads scene and prefab JSON and checks its outer shape, reporting failures to a ContentErrors
 * instead of letting parser exceptions out. load reads a file's bytes and hands them to parse;
 * roots then takes the parsed document and returns pointers to the entries to build from. Those
 * pointers lead into the caller's document, which must outlive them unchanged. An empty result
 * from roots can follow a reported error, but an empty scene list gives one too, with nothing
 * reported.
 */
#include "scene_io/SceneFormat.h"

#include <algorithm>
#include <fstream>

#include "scene_io/ContentErrors.h"

namespace vigil {

namespace {

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1, column 2:
// syntax error ..."; what follows the first ": " is the part worth showing.
std::string detail(const nlohmann::json::exception& e) {
  const std::string what = e.what();
  const size_t colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

void reportAt(std::string_view text, size_t offset, const std::string& problem,
              ContentErrors& errors) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  const size_t column =
      lineStart == std::string_view::npos ? before.size() + 1 : before.size() - lineStart;
  errors.addAt(line, column, "malformed JSON: " + problem);
}

}  // namespace

std::optional<nlohmann::json> SceneFormat::parse(std::string_view text, ContentErrors& errors) {
  // The parse_error handler must come first: it is a kind of json::exception, so the general
  // handler would otherwise take it and lose its byte position.
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts from 1 and points at the character that broke the parse.
    reportAt(text, e.byte == 0 ? 0 : e.byte - 1, detail(e), errors);
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double; nlohmann names the token but not where it stands.
    const std::string message = detail(e);
    // The message is expected to end with the quoted token, as in "... parsing '1e999'", so taking
    // 2 off the length drops both quotes.
    const size_t quote = message.find('\'');
    const std::string token =
        quote == std::string::npos ? "" : message.substr(quote + 1, message.size() - quote - 2);
    const size_t at = token.empty() ? std::string_view::npos : text.find(token);
    reportAt(text, at == std::string_view::npos ? 0 : at, message, errors);
  }
  return std::nullopt;
}

std::optional<nlohmann::json> SceneFormat::load(const std::filesystem::path& file,
                                                ContentErrors& errors) {
  // Binary mode keeps the bytes read equal to file_size; newline translation on Windows would make
  // the read come up short.
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  std::string text(ec ? 0 : size, '\0');
  // A read shorter than the size taken above fails too. An empty file passes this test, and parse
  // then reports it as malformed.
  if (!in.is_open() || ec || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    errors.add("", "", "cannot be read");
    return std::nullopt;
  }
  return parse(text, errors);
}

std::vector<const nlohmann::json*> SceneFormat::roots(const nlohmann::json& document, bool prefab,
                                                      ContentErrors& errors) {
  const char* key = prefab ? prefabRoot : sceneRoots;
  const char* shape = prefab ? "{\"object\": {...}}" : "{\"objects\": [...]}";
  if (!document.is_object()) {
    errors.add("", "", std::string("expected ") + shape + ", got " + describe(document));
    return {};
  }
  // An unknown key is reported without stopping, so the roots can still be returned beside errors.
  for (const auto& [name, value] : document.items()) {
    if (name != key) errors.add("", name, std::string("not a key of this file; expected ") + shape);
  }
  const auto it = document.find(key);
  if (it == document.end()) {
    errors.add("", key, "missing");
    return {};
  }
  if (prefab) {
    if (!it->is_object()) {
      errors.add("", key, "expected an object, got " + describe(*it));
      return {};
    }
    return {&*it};
  }
  if (!it->is_array()) {
    errors.add("", key, "expected a list of objects, got " + describe(*it));
    return {};
  }
  std::vector<const nlohmann::json*> out;
  out.reserve(it->size());
  // Entries are passed on whatever their type; only the list itself is checked here.
  for (const auto& entry : *it) out.push_back(&entry);
  return out;
}

std::string SceneFormat::describe(const nlohmann::json& value) {
  std::string text = value.dump();
  // Keeps the rendering to 40 bytes: a text of 41 becomes its first 37 and three dots.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      return "an object " + text;
    case nlohmann::json::value_t::array:
      return "a list " + text;
    case nlohmann::json::value_t::string:
      return "the string " + text;
    case nlohmann::json::value_t::boolean:
      return text;
    case nlohmann::json::value_t::null:
      return "null";
    // Signed, unsigned and floating-point numbers are separate types in nlohmann and all land
    // here.
    default:
      return "the number " + text;
  }
}

}  // namespace vigil
