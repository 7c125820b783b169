#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anim/AnimationClip.h"
#include "anim/AnimatorController.h"
#include "anim/Rig.h"

namespace vigil {

class AssetLibrary;

// The animation content of a folder (content/anim): clips/NAME.json, controllers/NAME.json
// and rigs/NAME.json, each asset named after its file. Files are read the first time their
// name is asked for and kept, with their error if they had one, so each problem is found and
// reported once. The lookups fit AssetLibrary's loaders.
class AnimationContent {
 public:
  explicit AnimationContent(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Lets content name the folder's controllers ("animator"), clips ("animation") and rigs
  // ("rig") as assets, each read when first asked for.
  static void install(AssetLibrary& assets, const std::filesystem::path& folder);

  const std::filesystem::path& folder() const { return folder_; }

  // Null, with "FILE: ENTRY: problem" in `error`, when there is no such file or it is broken.
  std::shared_ptr<const AnimationClip> clip(const std::string& name, std::string& error);
  std::shared_ptr<const AnimatorController> controller(const std::string& name, std::string& error);
  std::shared_ptr<const Rig> rig(const std::string& name, std::string& error);

  // The names of the files of each kind, sorted.
  std::vector<std::string> clipNames() const { return names("clips"); }
  std::vector<std::string> controllerNames() const { return names("controllers"); }
  std::vector<std::string> rigNames() const { return names("rigs"); }

  // Reads every file and returns one line per broken one.
  std::vector<std::string> check();

 private:
  template <class T>
  struct Cache {
    std::map<std::string, std::shared_ptr<const T>, std::less<>> assets;
    std::map<std::string, std::string, std::less<>> errors;
  };

  std::vector<std::string> names(const char* kind) const;
  // The file's text, or false with the reason in `error`.
  bool readFile(const char* kind, const std::string& name, std::string& path, std::string& text,
                std::string& error) const;
  template <class T, class Read>
  std::shared_ptr<const T> load(Cache<T>& cache, const char* kind, const std::string& name,
                                std::string& error, const Read& read);

  std::filesystem::path folder_;
  Cache<AnimationClip> clips_;
  Cache<AnimatorController> controllers_;
  Cache<Rig> rigs_;
};

}  // namespace vigil
