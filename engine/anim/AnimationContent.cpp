/*
 * Loads clips, controllers and rigs by name from JSON files in one folder per kind, and remembers
 * each outcome. A request goes through load, which looks in the cache, then reads the file and
 * hands its text to the reader for that kind. Controllers fetch their clips through the same
 * object, so clips are shared between them. Failures come back as a null pointer with a message in
 * `error`.
 */
#include "anim/AnimationContent.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "anim/ClipReader.h"
#include "anim/ControllerReader.h"
#include "anim/RigReader.h"
#include "scene_io/AssetLibrary.h"

namespace vigil {
namespace {

// Names become file names; anything that could leave the folder is not a name.
bool isPlainName(const std::string& name) {
  // "walk" passes while "../walk" and "a/b" do not. An embedded NUL is refused because the system
  // would end the path there.
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
         name.find('\0') == std::string::npos;
}

}  // namespace

void AnimationContent::install(AssetLibrary& assets, const std::filesystem::path& folder) {
  // The three loaders share this one object, and with it the caches; it lives as long as any of
  // them does.
  const auto content = std::make_shared<AnimationContent>(folder);
  assets.addLoader(AnimatorController::kind, [content](const std::string& name, std::string& e) {
    return std::shared_ptr<const Asset>(content->controller(name, e));
  });
  assets.addLoader(AnimationClip::kind, [content](const std::string& name, std::string& e) {
    return std::shared_ptr<const Asset>(content->clip(name, e));
  });
  assets.addLoader(Rig::kind, [content](const std::string& name, std::string& e) {
    return std::shared_ptr<const Asset>(content->rig(name, e));
  });
}

// A folder that is missing or cannot be opened gives an empty list, as the error code ends the
// loop instead of an exception. "walk.json" is listed as "walk", and sorting makes the order
// independent of the file system.
std::vector<std::string> AnimationContent::names(const char* kind) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_ / kind, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) {
      out.push_back(it->path().stem().string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool AnimationContent::readFile(const char* kind, const std::string& name, std::string& path,
                                std::string& text, std::string& error) const {
  const std::filesystem::path file = folder_ / kind / (name + ".json");
  path = file.string();
  // The name is checked before anything is opened. `path` is filled in already, but the message
  // names the folder instead.
  if (!isPlainName(name)) {
    error = "'" + name + "' is not a name of a file in " + (folder_ / kind).string();
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = path + ": no such file";
    return false;
  }
  std::ostringstream whole;
  whole << in.rdbuf();
  text = std::move(whole).str();
  if (in.bad()) {
    error = path + ": cannot be read";
    return false;
  }
  return true;
}

template <class T, class Read>
std::shared_ptr<const T> AnimationContent::load(Cache<T>& cache, const char* kind,
                                                const std::string& name, std::string& error,
                                                const Read& read) {
  if (const auto it = cache.assets.find(name); it != cache.assets.end()) return it->second;
  // Failures are remembered too: a broken file is read once and later requests get the same
  // message. Neither cache is refreshed here, so a file changed on disk is not read again by this
  // object.
  if (const auto it = cache.errors.find(name); it != cache.errors.end()) {
    error = it->second;
    return nullptr;
  }
  std::string path;
  std::string text;
  std::shared_ptr<const T> asset;
  if (readFile(kind, name, path, text, error)) asset = read(path, text, error);
  if (asset) {
    cache.assets[name] = asset;
  } else {
    cache.errors[name] = error;
  }
  return asset;
}

std::shared_ptr<const AnimationClip> AnimationContent::clip(const std::string& name,
                                                            std::string& error) {
  return load(clips_, "clips", name, error,
              [&name](const std::string& path, const std::string& text, std::string& e) {
                return ClipReader::read(name, text, path, e);
              });
}

std::shared_ptr<const AnimatorController> AnimationContent::controller(const std::string& name,
                                                                       std::string& error) {
  // Goes through clip() and so through the clip cache: two controllers naming the same clip share
  // one object. A nested load touches clips_ while controllers_ is being filled, so the two do not
  // disturb each other.
  const ControllerReader::ClipSource clips = [this](const std::string& clipName, std::string& e) {
    return clip(clipName, e);
  };
  return load(controllers_, "controllers", name, error,
              [&](const std::string& path, const std::string& text, std::string& e) {
                return ControllerReader::read(name, text, path, clips, e);
              });
}

std::shared_ptr<const Rig> AnimationContent::rig(const std::string& name, std::string& error) {
  return load(rigs_, "rigs", name, error,
              [&name](const std::string& path, const std::string& text, std::string& e) {
                return RigReader::read(name, text, path, e);
              });
}

std::vector<std::string> AnimationContent::check() {
  std::vector<std::string> errors;
  const auto note = [&errors](const auto& asset, const std::string& error) {
    // `error` still holds the previous message after a success, so the asset decides whether there
    // is anything to note. The search drops repeats, such as a clip's message passed on unchanged
    // by a controller that uses it.
    if (!asset && std::find(errors.begin(), errors.end(), error) == errors.end()) {
      errors.push_back(error);
    }
  };
  std::string error;
  // `error` is passed by reference, so note reads it after clip has filled it, whatever order the
  // arguments are evaluated in.
  for (const std::string& n : clipNames()) note(clip(n, error), error);
  for (const std::string& n : controllerNames()) note(controller(n, error), error);
  for (const std::string& n : rigNames()) note(rig(n, error), error);
  return errors;
}

}  // namespace vigil
