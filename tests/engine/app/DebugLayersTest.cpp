/*
 * Checks that the debug overlay's collider layer starts switched off and, once on, draws a static
 * box as lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestApp.h"
#include "physics/BoxCollider.h"
#include "render/DebugDraw.h"

namespace vigil::test {
namespace {

TEST(DebugLayers, TheOverlayCanShowStaticCollidersAsWire) {
  TestApp t;
  t.loadScene("A", [](Scene& s) { s.createObject("ground").addComponent<BoxCollider>(); });
  t.step();
  // Taken by reference, because setting the flag on a copy of the list would not change what
  // collect draws.
  auto& layers = DebugDraw::global().layers();
  const auto colliders = std::find_if(layers.begin(), layers.end(),
                                      [](const auto& l) { return l.name == "Physics colliders"; });
  ASSERT_NE(colliders, layers.end());
  EXPECT_TRUE(DebugDraw::global().collect().empty()) << "layers start switched off";
  colliders->on = true;
  // A box is twelve triangles, each drawn as three edges.
  EXPECT_EQ(DebugDraw::global().collect().size(), 36u);
}

}  // namespace
}  // namespace vigil::test
