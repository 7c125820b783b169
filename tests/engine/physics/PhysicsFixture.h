/*
 * Gives the physics tests their shared ground: a component that records contact events, and a
 * fixture that runs an empty scene and builds simple objects in it. The record is static, so every
 * ContactLog writes to one list and the order of events across objects is kept. It also outlives a
 * test, which is why SetUp empties it before the test body runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestApp.h"
#include "app/Application.h"
#include "core/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace vigil::test {

// Writes "<object>.<event>(<other object>)" for every trigger and collision hook it hears.
class ContactLog : public Component {
 public:
  static inline std::vector<std::string> journal;
  static inline std::vector<Collision> collisions;  // every collision record heard, in order

  void onTriggerEnter(Collider& other) override { note("triggerEnter", other); }
  void onTriggerStay(Collider& other) override { note("triggerStay", other); }
  void onTriggerExit(Collider& other) override { note("triggerExit", other); }
  void onCollisionEnter(const Collision& c) override { heard("collisionEnter", c); }
  void onCollisionStay(const Collision& c) override { heard("collisionStay", c); }
  void onCollisionExit(const Collision& c) override { heard("collisionExit", c); }

 private:
  void note(const char* what, const Collider& other) {
    journal.push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
  }
  void heard(const char* what, const Collision& c) {
    note(what, c.collider());
    // Keeps a copy of the record, so a test can look at it after the step has ended.
    collisions.push_back(c);
  }
};

inline std::vector<std::string> takeContacts() {
  std::vector<std::string> out;
  // Swapping hands over the entries and leaves the journal empty in one go. The records are
  // cleared with it, so references into them end here.
  out.swap(ContactLog::journal);
  ContactLog::collisions.clear();
  return out;
}

// A running empty scene stepped one fixed step (0.02 s) per frame.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : t(TestApp::headlessOptions(0.02)) {}
  void SetUp() override {
    t.loadScene("S", [](Scene&) {});
    // After the load, so that nothing noted by an earlier test or by loading the scene is left.
    takeContacts();
  }

  PhysicsWorld& world() { return t.app().physics(); }

  GameObject& object(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject& o = t.engine().createObject(name, parent);
    // Set once the parent is in place, so the position is in world space for a child too, and
    // before the caller adds colliders.
    o.transform().setPosition(position);
    return o;
  }
  GameObject& staticBox(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = object(name, position);
    // With no Rigidbody the box is static: it does not fall or get pushed.
    o.addComponent<BoxCollider>().setSize(size);
    return o;
  }
  // A 100 m square floor whose top is at y = 0.
  GameObject& ground() { return staticBox("ground", {0, -0.5f, 0}, {100, 1, 100}); }
  GameObject& dynamicBox(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1},
                         float mass = 1) {
    GameObject& o = object(name, position);
    o.addComponent<BoxCollider>().setSize(size);
    o.addComponent<Rigidbody>().setMass(mass);
    return o;
  }
  GameObject& dynamicSphere(const std::string& name, Vec3 position, float radius = 0.5f) {
    GameObject& o = object(name, position);
    o.addComponent<SphereCollider>().setRadius(radius);
    o.addComponent<Rigidbody>();
    return o;
  }

  // GoogleTest makes a new fixture for each test, so each has its own engine and its own world
  // settings, such as the layer matrix.
  TestApp t;
};

}  // namespace vigil::test
