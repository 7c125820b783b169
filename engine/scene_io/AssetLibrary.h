#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Asset.h"

namespace vigil {

// Shared assets by kind and name, as scene fields refer to them ("material", "audio",
// "animator", "prefab"). A module either adds ready assets (sounds synthesised at start-up) or
// registers a loader for its kind, which the library calls the first time a name is asked for
// (materials read from content files). Every answer, found or not, is kept, so a missing asset
// is looked for and reported by its loader once.
class AssetLibrary {
 public:
  // Makes the named asset, or returns null and says why in `error`.
  using Loader =
      std::function<std::shared_ptr<const Asset>(const std::string& name, std::string& error)>;

  void addLoader(std::string kind, Loader loader);
  // Under the asset's own name; replaces an asset of the same kind and name.
  void add(std::string kind, std::shared_ptr<const Asset> asset);

  // Null with the reason in `error` when there is no such asset.
  std::shared_ptr<const Asset> find(std::string_view kind, std::string_view name,
                                    std::string& error);
  template <class T>
  std::shared_ptr<const T> find(std::string_view name, std::string& error) {
    auto asset = find(T::kind, name, error);
    auto typed = std::dynamic_pointer_cast<const T>(asset);
    if (asset && !typed) {
      error = std::string("'").append(name).append("' is not a ").append(T::kind).append(" asset");
    }
    return typed;
  }

 private:
  struct Entry {
    std::shared_ptr<const Asset> asset;
    std::string error;
  };
  struct Kind {
    Loader loader;
    std::map<std::string, Entry, std::less<>> entries;
  };

  std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace vigil
