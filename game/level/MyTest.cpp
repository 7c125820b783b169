/*
 * Writes one log line on each enable and each disable.
 */
#include "level/MyTest.h"

#include "core/Log.h"

namespace vigil::game {

void MyTest::onEnable() {
  Log::info("Screen Enabled");
}

void MyTest::onDisable() {
  Log::info("Screen Disabled");
}

}  // namespace vigil::game
