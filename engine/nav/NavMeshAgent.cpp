/*
 * Keeps an agent's settings and destination and leaves the walking to the NavigationSystem it
 * joins. Setters and setDestination() only store values and raise flags in crowd_, which that
 * system can read as a friend. Enabling joins the system; disabling or destroying leaves it.
 */
#include "nav/NavMeshAgent.h"

#include <glm/geometric.hpp>
#include <limits>

#include "core/GameObject.h"
#include "core/Log.h"
#include "nav/NavigationSystem.h"

namespace vigil {

void NavMeshAgent::reflect(ClassBuilder& c) {
  c.field("speed", &NavMeshAgent::speed_)
      .field("acceleration", &NavMeshAgent::acceleration_)
      .field("angularSpeed", &NavMeshAgent::angularSpeed_)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
      .field("radius", &NavMeshAgent::radius_)
      .field("height", &NavMeshAgent::height_);
}

NavMeshAgent::~NavMeshAgent() {
  // A world torn down without hooks still must not leave the crowd pointing here.
  if (crowd_.system) crowd_.system->remove(*this);
}

NavAgentSettings NavMeshAgent::settings() const {
  // Filled by position: all six are floats, so a swapped pair would still compile.
  return {speed_, acceleration_, angularSpeed_, stoppingDistance_, radius_, height_};
}

void NavMeshAgent::changeSetting(float& setting, float value) {
  setting = value;
  crowd_.settingsChanged = true;
}

void NavMeshAgent::setDestination(Vec3 point) {
  // A chaser sets its target every step; one that has not moved needs no new path.
  if (crowd_.hasDestination && glm::distance(point, crowd_.destination) < 1e-3f) return;
  crowd_.destination = point;
  crowd_.hasDestination = true;
  crowd_.destinationChanged = true;
}

bool NavMeshAgent::hasPath() const {
  return crowd_.system && crowd_.index >= 0 && crowd_.hasDestination && crowd_.pathFound;
}

float NavMeshAgent::remainingDistance() const {
  // Infinity keeps a test such as "closer than 2" false while there is no path.
  if (!hasPath()) return std::numeric_limits<float>::infinity();
  return crowd_.system->remainingDistance(*this);
}

void NavMeshAgent::onEnable() {
  NavigationSystem* system = NavigationSystem::currentOrNull();
  if (!system) {
    Log::warning("NavMeshAgent on '" + gameObject().path() +
                 "' stays put: there is no navigation system");
    return;
  }
  system->add(*this);
}

void NavMeshAgent::onDisable() {
  if (crowd_.system) crowd_.system->remove(*this);
}

}  // namespace vigil
