#pragma once

#include "core/Component.h"

namespace vigil::game {

// What the fighting code switches off and on in an unarmed enemy: his knock-down clip, his
// stand-up clip and the hero's death. The enemy's own controller derives from it, so the hero's
// side needs no knowledge of how enemies move.
class BrawlerController : public Component {};

}  // namespace vigil::game
