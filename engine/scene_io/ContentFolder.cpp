/*
 * Finds content files on disk and connects them to the engine and the asset library. Scene loaders
 * and the prefab loader share one build context, so both resolve names through the same assets.
 * Prefabs are read when the library is first asked for them, scenes when a loader from sceneLoader
 * is advanced.
 */
#include "scene_io/ContentFolder.h"

#include <algorithm>
#include <cstdlib>

#include "core/Engine.h"
#include "scene_io/Prefab.h"

namespace vigil {

std::shared_ptr<ContentFolder> ContentFolder::open(std::filesystem::path dir, Engine& engine,
                                                   const ComponentRegistry& components) {
  // The constructor is private, out of reach of std::make_shared. Shared ownership is needed
  // because registerScenes calls shared_from_this.
  return std::shared_ptr<ContentFolder>(new ContentFolder(std::move(dir), engine, components));
}

// Members are built in the order the header declares them, so dir_, assets_ and context_ must stay
// declared before prefabs_, which uses them.
ContentFolder::ContentFolder(std::filesystem::path dir, Engine& engine,
                             const ComponentRegistry& components)
    : dir_(std::move(dir)),
      context_{engine, components, assets_},
      prefabs_(context_, dir_ / "prefabs") {
  // A plain this is enough, since the library holding the loader is a member of this folder; a
  // shared pointer here would keep the folder alive forever.
  assets_.addLoader(Prefab::kind, [this](const std::string& name, std::string& error) {
    return prefabs_.load(name, error);
  });
}

std::filesystem::path ContentFolder::locate() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VIGIL_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && std::filesystem::is_directory(exe.parent_path() / "content", ec)) {
    return exe.parent_path() / "content";
  }
  return VIGIL_SOURCE_CONTENT_DIR;
}

std::vector<std::string> ContentFolder::stems(const char* folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  // Errors land in ec instead of being thrown, so a missing folder gives an empty list.
  for (std::filesystem::directory_iterator it(dir_ / folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const auto& path = it->path();
    if (path.extension() == ".json" && it->is_regular_file(ec)) {
      names.push_back(path.stem().string());
    }
  }
  // Directory iteration has no set order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ContentFolder::sceneNames() const {
  return stems("scenes");
}

std::vector<std::string> ContentFolder::prefabNames() const {
  return stems("prefabs");
}

std::unique_ptr<SceneFileLoader> ContentFolder::sceneLoader(const std::string& name) {
  return std::make_unique<SceneFileLoader>(context_, dir_ / "scenes" / (name + ".json"));
}

void ContentFolder::registerScenes() {
  for (const std::string& name : sceneNames()) {
    context_.engine.registerScene(
        name, [folder = shared_from_this(), name] { return folder->sceneLoader(name); });
  }
}

ContentFolder::Report ContentFolder::check() {
  Report report;
  for (const std::string& name : prefabNames()) {
    std::string unused;
    // The reason is dropped here because the total comes from the prefab loader's own count below.
    assets_.find(Prefab::kind, name, unused);
    ++report.prefabs;
  }
  for (const std::string& name : sceneNames()) {
    Scene scratch(context_.engine, name);
    const auto loader = sceneLoader(name);
    // Loading runs in steps; a result of 1 or more means it is done.
    while (loader->advance(scratch) < 1) {
    }
    report.errors += loader->errorCount();
    ++report.scenes;
  }
  report.errors += prefabs_.errorCount();
  return report;
}

}  // namespace vigil
