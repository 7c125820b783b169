#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineSystem.h"
#include "math/Types.h"
#include "nav/NavAgentPath.h"
#include "nav/NavBuildSettings.h"
#include "nav/NavGeometry.h"
#include "nav/NavMeshCache.h"
#include "nav/NavPoint.h"

namespace vigil {

class ComponentRegistry;
class NavCrowd;
class NavMesh;
class NavMeshAgent;

// Navigation for the active scene: when a scene becomes active its walkable mesh is read from
// the cache or built from the scene's static geometry (only inside its NavMeshAreas when it has
// any) and cached, and one crowd on it holds every enabled NavMeshAgent. The crowd moves once
// per frame, after every update; the agents' objects are then put where the crowd has moved
// them.
class NavigationSystem : public EngineSystem {
 public:
  // The static geometry of a scene, in world space.
  using GeometrySource = std::function<NavGeometry(const Scene&)>;

  explicit NavigationSystem(std::filesystem::path cacheFolder, NavBuildSettings settings = {});
  ~NavigationSystem() override;
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  // The system agents join; null when there is none.
  static NavigationSystem* currentOrNull();
  // Makes NavMeshAgent known to scene files.
  static void registerComponents(ComponentRegistry& registry);

  // Where scenes' geometry comes from: by default the scene's static colliders.
  void setGeometrySource(GeometrySource source) { source_ = std::move(source); }
  const NavMeshCache& cache() const { return cache_; }

  // Null while the active scene has no walkable ground.
  const NavMesh* mesh() const { return mesh_.get(); }
  NavCrowd* crowd() { return crowd_.get(); }

  // For the debug overlay: the mesh's surface (three corners per triangle) and the path of
  // every agent that has one.
  const std::vector<Vec3>& debugTriangles() const;
  std::vector<NavAgentPath> debugPaths() const;

  void sceneActivated(Scene& scene) override;
  void afterUpdate(float dt) override;

 private:
  friend class NavMeshAgent;

  void add(NavMeshAgent& agent);
  void remove(NavMeshAgent& agent);
  float remainingDistance(const NavMeshAgent& agent) const;

  std::unique_ptr<NavMesh> loadOrBuild(const std::string& scene, const NavGeometry& geometry);
  std::optional<NavMeshData> readCache(const std::string& scene, uint64_t hash) const;
  std::unique_ptr<NavMesh> build(const std::string& scene, const NavGeometry& geometry,
                                 uint64_t hash) const;
  void join(NavMeshAgent& agent);
  void steer(NavMeshAgent& agent);
  std::optional<NavPoint> reachableTarget(const NavMeshAgent& agent) const;
  void follow(NavMeshAgent& agent, float dt);

  NavBuildSettings settings_;
  NavMeshCache cache_;
  GeometrySource source_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;  // every enabled agent, in or waiting for the crowd
};

}  // namespace vigil
