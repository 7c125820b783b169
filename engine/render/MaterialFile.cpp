/*
 * Turns JSON material files into Material assets. install registers a loader that checks the name,
 * finds the file in the folder, parses it and passes the document to read. read starts from the
 * default material and overwrites the settings it finds. A problem anywhere yields no material at
 * all, never a half-read one.
 */
#include "render/MaterialFile.h"

#include <array>
#include <utility>

#include "scene_io/AssetLibrary.h"
#include "scene_io/ContentErrors.h"
#include "scene_io/FieldReader.h"
#include "scene_io/SceneFormat.h"

namespace vigil {
namespace {

// The size must match the entries: a larger one would leave a null name at the end, which
// readPattern and patternNames would use as a string.
constexpr std::array<std::pair<const char*, TexturePattern>, 7> kPatterns = {{
    {"none", TexturePattern::None},
    {"checker", TexturePattern::Checker},
    {"stripes", TexturePattern::Stripes},
    {"bricks", TexturePattern::Bricks},
    {"windows", TexturePattern::Windows},
    {"noise", TexturePattern::Noise},
    {"grid", TexturePattern::Grid},
}};

// Matches names exactly, case included, and leaves `out` alone when nothing fits.
bool readPattern(const nlohmann::json& value, TexturePattern& out) {
  if (!value.is_string()) return false;
  for (const auto& [name, pattern] : kPatterns) {
    if (value.get_ref<const std::string&>() == name) {
      out = pattern;
      return true;
    }
  }
  return false;
}

std::string patternNames() {
  std::string names;
  for (const auto& [name, pattern] : kPatterns)
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace

std::shared_ptr<Material> MaterialFile::read(const nlohmann::json& document,
                                             ContentErrors& errors) {
  if (!document.is_object()) {
    errors.add(
        "", "",
        "a material file holds one object of settings, got " + SceneFormat::describe(document));
    return nullptr;
  }
  auto material = std::make_shared<Material>();
  Material& m = *material;
  // `errors` may already hold earlier entries, so success is judged by whether the count grew
  // during this call.
  const size_t before = errors.count();
  // Carries on after a bad setting, so one pass reports every problem in the document.
  for (const auto& [key, value] : document.items()) {
    bool ok = true;
    std::string expected;
    if (key == "color") {
      ok = FieldReader::readColor(value, m.color);
      expected = "a colour [r, g, b] or [r, g, b, a], each 0-1";
    } else if (key == "emission") {
      ok = FieldReader::readColor(value, m.emission);
      expected = "a colour [r, g, b]";
    } else if (key == "pattern") {
      ok = readPattern(value, m.pattern);
      expected = "one of " + patternNames();
    } else if (key == "patternScale") {
      ok = FieldReader::readVec2(value, m.patternScale);
      expected = "repeats per metre [x, y]";
    } else if (key == "transparent") {
      ok = value.is_boolean();
      if (ok) m.transparent = value.get<bool>();
      expected = "true or false";
    } else if (key == "smoothness") {
      // The value is stored before its range is checked. A smoothness of 1.5 does reach the
      // material, but the error then makes read return null.
      ok = FieldReader::readFloat(value, m.smoothness) && m.smoothness >= 0 && m.smoothness <= 1;
      expected = "a number from 0 to 1";
    } else {
      errors.add("", key,
                 "not a material setting (color, emission, pattern, patternScale, "
                 "transparent, smoothness)");
      continue;
    }
    if (!ok) errors.add("", key, "expects " + expected + ", got " + SceneFormat::describe(value));
  }
  return errors.count() == before ? material : nullptr;
}

void MaterialFile::install(AssetLibrary& assets, const std::filesystem::path& folder) {
  // The folder is captured by value because the loader is kept and runs after install has
  // returned.
  assets.addLoader(Material::kind, [folder](const std::string& name, std::string& error) {
    // A null of the exact type the lambda returns; its return statements must agree on one type
    // for it to be deduced.
    std::shared_ptr<const Asset> none;
    // A name is a file's stem, never a way out of the folder.
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos) {
      // Refuses names such as "../wall" or "walls/red", while "red.wall" passes and means
      // red.wall.json.
      error = "'" + name + "' is not a material name";
      return none;
    }
    const std::filesystem::path file = folder / (name + ".json");
    // With an error code the check returns false instead of throwing when the path cannot be
    // examined.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      error = "no material named '" + name + "' (no file " + file.string() + ")";
      return none;
    }
    ContentErrors errors(file.string());
    const auto document = SceneFormat::load(file, errors);
    std::shared_ptr<Material> material = document ? read(*document, errors) : nullptr;
    if (!material) {
      // Covers both a file that did not load and one with bad settings; the single problems were
      // added to `errors`.
      error = "material '" + name + "' has errors (" + file.string() + ")";
      return none;
    }
    material->setName(name);
    return std::shared_ptr<const Asset>(std::move(material));
  });
}

}  // namespace vigil
