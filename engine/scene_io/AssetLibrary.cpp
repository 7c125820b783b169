/*
 * Answers asset lookups from a table per kind, calling the kind's loader on a miss and storing the
 * result, failures included. Ready assets go into the same table through add, so they are found
 * before a loader is tried.
 */
#include "scene_io/AssetLibrary.h"

#include <utility>

namespace vigil {

void AssetLibrary::addLoader(std::string kind, Loader loader) {
  kinds_[std::move(kind)].loader = std::move(loader);
}

void AssetLibrary::add(std::string kind, std::shared_ptr<const Asset> asset) {
  // Taken before the asset is moved from below; the asset must not be null.
  std::string name = asset->name();
  kinds_[std::move(kind)].entries[std::move(name)] = Entry{std::move(asset), {}};
}

std::shared_ptr<const Asset> AssetLibrary::find(std::string_view kind, std::string_view name,
                                                std::string& error) {
  const auto kindIt = kinds_.find(kind);
  if (kindIt == kinds_.end()) {
    // An unknown kind is not remembered, so a loader added for it later still gets asked.
    error = "no " + std::string(kind) + " asset named '" + std::string(name) + "'";
    return nullptr;
  }
  if (const auto it = kindIt->second.entries.find(name); it != kindIt->second.entries.end()) {
    error = it->second.error;
    return it->second.asset;
  }
  Entry entry;
  const std::string key(name);
  if (kindIt->second.loader) {
    // A copy: loading may register loaders, this one included.
    const Loader loader = kindIt->second.loader;
    entry.asset = loader(key, entry.error);
  }
  if (!entry.asset && entry.error.empty()) {
    entry.error = "no " + std::string(kind) + " asset named '" + key + "'";
  }
  error = entry.error;
  auto asset = entry.asset;
  // kindIt is still good even if the loader added kinds, since inserting into a std::map leaves
  // its iterators valid.
  kindIt->second.entries[key] = std::move(entry);
  return asset;
}

}  // namespace vigil
