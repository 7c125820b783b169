/*
 * Hands a component registry the non-player actors' classes, together with the wheel and path
 * packages' components these actors are built with. Each class goes in under a string, the name
 * content files use in an object's "class" entry, so changing a string here breaks the scenes and
 * prefabs that use it.
 */
#include "actors/ActorComponents.h"

#include "actors/Civilian.h"
#include "actors/ColliderDetection.h"
#include "actors/EnemyAI.h"
#include "actors/EnemyCar.h"
#include "actors/EnemyMovement.h"
#include "actors/ExplosionEffect.h"
#include "actors/GunmanHitRelay.h"
#include "actors/GunmanRifle.h"
#include "actors/JunctionSignals.h"
#include "actors/MyWayPoint.h"
#include "actors/SignalLight.h"
#include "actors/StraightTraffic.h"
#include "actors/StraightTram.h"
#include "actors/Traffic.h"
#include "actors/WorldHealthBar.h"
#include "rotator/Rotator.h"
#include "scene_io/ComponentRegistry.h"
#include "spline/SplineFollower.h"
#include "spline/SplinePath.h"

namespace vigil::game {

void ActorComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<EnemyMovement>("EnemyMovement");
  registry.add<WorldHealthBar>("WorldHealthBar");
  registry.add<Traffic>("Traffic");
  registry.add<StraightTraffic>("StraightTraffic");
  registry.add<StraightTram>("StraightTram");
  registry.add<SignalLight>("SignalLight");
  registry.add<JunctionSignals>("JunctionSignals");
  registry.add<EnemyCar>("EnemyCar");
  registry.add<ExplosionEffect>("ExplosionEffect");
  registry.add<Civilian>("Civilian");
  registry.add<MyWayPoint>("MyWayPoint");
  // The wheels' package.
  registry.add<Rotator>("Rotator");
  // EnemyAI alerts a fellow through the ColliderDetection on that fellow's object, which in turn
  // looks for an EnemyAI beside it, so an alarm spreads only among objects carrying both.
  registry.add<EnemyAI>("EnemyAI");
  registry.add<ColliderDetection>("ColliderDetection");
  registry.add<GunmanRifle>("GunmanRifle");
  registry.add<GunmanHitRelay>("GunmanHitRelay");
  // The path package gunmen patrol with and traffic and civilians follow.
  registry.add<SplinePath>("SplinePath");
  registry.add<SplineFollower>("SplineFollower");
}

}  // namespace vigil::game
