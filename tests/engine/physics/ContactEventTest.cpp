/*
 * Checks which contact events reach which objects, in what order and with what data. Most tests
 * put a ContactLog on the objects of interest, step the world and compare the journal taken with
 * takeContacts(), which also empties it, so each comparison covers only the steps since the last
 * one. Other components act from inside a handler, to show that switching and destroying things in
 * the middle of a step is allowed. The layer tests need no journal: they tell by the height of a
 * falling box whether two colliders touch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

using Contacts = PhysicsTest;

int countOf(const std::vector<std::string>& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// The journal without the stays, which come every step while two colliders touch.
std::vector<std::string> withoutStays(const std::vector<std::string>& journal) {
  std::vector<std::string> out;
  for (const std::string& e : journal) {
    // Matches triggerStay and collisionStay alike, but looks at the whole entry, so an object with
    // "Stay" in its name would lose its other events too.
    if (e.find("Stay") == std::string::npos) out.push_back(e);
  }
  return out;
}

// What one object heard, in order.
std::vector<std::string> heardBy(const std::vector<std::string>& journal, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& e : journal) {
    // The dot keeps a name from matching a longer one that begins with it, and matching only the
    // start leaves out entries where the object is merely the other side.
    if (e.starts_with(name + ".")) out.push_back(e);
  }
  return out;
}

TEST_F(Contacts, ABodyFallingThroughATriggerEntersStaysAndExitsOnBothSides) {
  GameObject& zone = staticBox("zone", {0, 0, 0}, {4, 2, 4});
  zone.getComponent<Collider>()->setTrigger(true);
  zone.addComponent<ContactLog>();
  GameObject& ball = dynamicSphere("ball", {0, 3, 0});
  ball.addComponent<ContactLog>();

  // The ball's middle is at 1.5 when it first touches the zone and at -1.5 when it leaves. Falling
  // from 3, that is from about 0.55 s to 0.96 s, some 20 steps, and with no ground below it does
  // go out again.
  t.stepSeconds(2);
  const auto journal = takeContacts();
  const auto zoneHeard = heardBy(journal, "zone");
  const auto ballHeard = heardBy(journal, "ball");
  EXPECT_THAT(withoutStays(zoneHeard),
              ElementsAre("zone.triggerEnter(ball)", "zone.triggerExit(ball)"));
  EXPECT_THAT(withoutStays(ballHeard),
              ElementsAre("ball.triggerEnter(zone)", "ball.triggerExit(zone)"));
  const int stays = countOf(journal, "zone.triggerStay(ball)");
  EXPECT_GT(stays, 3);
  EXPECT_EQ(countOf(journal, "ball.triggerStay(zone)"), stays);
  // The enter and the exit are the 2. A stay sent in the same step as either would still fit this
  // sum, but the ordered lists above fix one enter before one exit.
  EXPECT_EQ(zoneHeard.size(), static_cast<size_t>(stays) + 2)
      << "stays run from the step after the enter to the step before the exit";
}

struct Departure {
  const char* name;
  // Run between two steps, with the box resting on the ground inside the zone; it must end both
  // contacts.
  std::function<void(TestApp&, GameObject&)> leave;
};

class Departures : public Contacts, public ::testing::WithParamInterface<Departure> {};

TEST_P(Departures, AColliderThatGoesWhileTouchingSendsOneExit) {
  ground().addComponent<ContactLog>();
  GameObject& zone = staticBox("zone", {0, 1, 0}, {4, 2, 4});
  zone.getComponent<Collider>()->setTrigger(true);
  zone.addComponent<ContactLog>();
  GameObject& box = dynamicBox("box", {0, 0.5f, 0});
  t.step(10);
  // The box touches from the first step, so ten steps make one enter and nine stays. Taking the
  // journal here leaves the next one with only what follows the departure.
  EXPECT_EQ(countOf(takeContacts(), "zone.triggerStay(box)"), 9);

  GetParam().leave(t, box);
  t.step(10);
  const auto journal = takeContacts();
  EXPECT_THAT(withoutStays(journal),
              UnorderedElementsAre("ground.collisionExit(box)", "zone.triggerExit(box)"));
  // Stops the test before the iterators below could run off the front of a shorter journal.
  ASSERT_GE(journal.size(), 2u);
  // The braces build a vector from the last two entries. If either were a stay it would be
  // filtered out and the size would be less than 2.
  EXPECT_THAT(withoutStays({journal.end() - 2, journal.end()}), ::testing::SizeIs(2))
      << "nothing after the exits";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Departures,
    ::testing::Values(
        Departure{"colliderSwitchedOff",
                  [](TestApp&, GameObject& o) { o.getComponent<Collider>()->setEnabled(false); }},
        Departure{"objectDeactivated", [](TestApp&, GameObject& o) { o.setActive(false); }},
        Departure{"objectDestroyed", [](TestApp& app, GameObject& o) { app.engine().destroy(o); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Contacts, ACollisionRecordCarriesTheImpactAndTheContactsOfEachSide) {
  GameObject& floor = ground();
  floor.addComponent<ContactLog>();
  GameObject& ball = dynamicSphere("ball", {0, 5.5f, 0});
  ball.addComponent<ContactLog>();
  auto& rb = *ball.getComponent<Rigidbody>();
  Vec3 lastFallingVelocity(0, 0, 0);
  // The velocity is read before each step, so when the loop ends it holds the speed at the start
  // of the step that made the contact, not the one the impact left behind. The time limit ends the
  // loop if nothing ever touches.
  while (ContactLog::collisions.empty() && t.engine().clock().time < 3) {
    lastFallingVelocity = rb.velocity();
    t.step();
  }
  ASSERT_EQ(ContactLog::collisions.size(), 2u);
  // One record per listener, the floor's first. Both references point into the shared list, so no
  // step and no takeContacts() may come while they are in use.
  const Collision& seenByFloor = ContactLog::collisions[0];
  const Collision& seenByBall = ContactLog::collisions[1];
  EXPECT_EQ(&seenByBall.gameObject(), &floor);
  EXPECT_EQ(seenByBall.rigidbody(), nullptr);
  EXPECT_EQ(&seenByFloor.gameObject(), &ball);
  EXPECT_EQ(seenByFloor.rigidbody(), &rb);
  // Relative velocity is the other side's minus the listener's own. A 5 m drop ends at about
  // sqrt(2 * 9.81 * 5) = 9.9 m/s, so the ball sees about +9.9 and the floor about -9.9.
  EXPECT_NEAR(seenByBall.relativeVelocity().y, -lastFallingVelocity.y, 1e-4f)
      << "the floor comes at the ball as fast as the ball fell when the step began";
  EXPECT_NEAR(seenByFloor.relativeVelocity().y, lastFallingVelocity.y, 1e-4f);
  EXPECT_LT(lastFallingVelocity.y, -9);

  ASSERT_FALSE(seenByBall.contacts().empty());
  for (const ContactPoint& p : seenByBall.contacts()) {
    EXPECT_GT(p.normal.y, 0.99f) << "pointing from the floor toward the ball";
    EXPECT_NEAR(p.point.y, 0, 0.1f);
    EXPECT_EQ(&p.thisCollider->gameObject(), &ball);
    EXPECT_EQ(&p.otherCollider->gameObject(), &floor);
  }
  ASSERT_EQ(seenByFloor.contacts().size(), seenByBall.contacts().size());
  // Each side gets the same contacts with the normal turned toward itself.
  EXPECT_LT(seenByFloor.contacts()[0].normal.y, -0.99f);
}

TEST_F(Contacts, EachColliderOfABodyReportsItsOwnPairsAndTheBodyHearsThemAll) {
  for (const float x : {-3.0f, 3.0f}) {
    GameObject& pad = staticBox(x < 0 ? "leftPad" : "rightPad", {x, -0.5f, 0}, {2, 1, 2});
    pad.addComponent<ContactLog>();
  }
  // The cart has the body but no collider, so whatever it hears comes from the pairs of its two
  // wheels.
  GameObject& cart = object("cart", {0, 2, 0});
  cart.addComponent<Rigidbody>();
  cart.addComponent<ContactLog>();
  for (const float x : {-3.0f, 3.0f}) {
    GameObject& wheel = object(x < 0 ? "leftWheel" : "rightWheel", {x, 2, 0}, &cart);
    wheel.addComponent<BoxCollider>();
    wheel.addComponent<ContactLog>();
  }
  t.stepSeconds(1.5);
  const auto journal = takeContacts();
  EXPECT_EQ(countOf(journal, "leftPad.collisionEnter(leftWheel)"), 1);
  EXPECT_EQ(countOf(journal, "rightPad.collisionEnter(rightWheel)"), 1);
  EXPECT_EQ(countOf(journal, "leftPad.collisionEnter(rightWheel)"), 0);
  EXPECT_EQ(countOf(journal, "leftWheel.collisionEnter(leftPad)"), 1);
  EXPECT_EQ(countOf(journal, "rightWheel.collisionEnter(rightPad)"), 1);
  // The body's entries name the pad as the other side, just as the wheel's own entry does.
  EXPECT_EQ(countOf(journal, "cart.collisionEnter(leftPad)"), 1);
  EXPECT_EQ(countOf(journal, "cart.collisionEnter(rightPad)"), 1);
}

// Switches on every component of the object it first touches.
class Waker : public Component {
 public:
  void onTriggerStay(Collider& other) override {
    // Acts once only, so that the test can switch listeners again without a later stay undoing it.
    if (woke_) return;
    woke_ = true;
    for (const auto& c : other.gameObject().components()) c->setEnabled(true);
  }

 private:
  bool woke_ = false;
};

TEST_F(Contacts, AListenerSwitchedOnOrOffMidContactHearsFromTheNextStep) {
  ground();
  // A block: one object with several colliders, only one of which the balls touch.
  GameObject& zone = staticBox("zone", {0, 0, 0}, {6, 2, 6});
  zone.getComponent<Collider>()->setTrigger(true);
  // These two lie far from the wheel and the ball. They make the zone an object with several
  // colliders, so events must still be counted by touching pair and not by collider.
  for (const float x : {-20.0f, 20.0f}) {
    zone.addComponent<BoxCollider>().setCenter({x, 1, 0});
  }
  auto& log = zone.addComponent<ContactLog>();
  // The log exists but is off while the contacts begin, so the enters pass unheard and it joins in
  // the middle of them.
  log.setEnabled(false);
  GameObject& cart = object("cart", {-1.5f, 0.5f, 0});
  cart.addComponent<Rigidbody>();
  object("wheel", {-1.5f, 0.5f, 0}, &cart).addComponent<SphereCollider>().setRadius(0.5f);
  auto& cartLog = cart.addComponent<ContactLog>();
  cartLog.setEnabled(false);
  dynamicSphere("ball", {1.5f, 0.5f, 0});
  t.step(10);
  EXPECT_THAT(takeContacts(), ::testing::IsEmpty());

  const auto nextStep = [&] {
    t.step();
    return takeContacts();
  };
  log.setEnabled(true);
  // A late listener gets stays, not an enter made up for it: the contact itself began long ago.
  EXPECT_THAT(nextStep(),
              UnorderedElementsAre("zone.triggerStay(wheel)", "zone.triggerStay(ball)"));
  log.setEnabled(false);
  EXPECT_THAT(nextStep(), ::testing::IsEmpty());
  // The first log is still off, so a single set of entries means that only the new one listens.
  auto& added = zone.addComponent<ContactLog>();
  EXPECT_THAT(nextStep(),
              UnorderedElementsAre("zone.triggerStay(wheel)", "zone.triggerStay(ball)"));
  t.engine().destroy(added);
  t.step();
  // Drops whatever the step right after the destroy brought; silence is asked only of the step
  // after that.
  takeContacts();
  EXPECT_THAT(nextStep(), ::testing::IsEmpty());
  cartLog.setEnabled(true);
  EXPECT_THAT(nextStep(),
              UnorderedElementsAre("cart.triggerStay(zone)", "cart.collisionStay(ground)"))
      << "a body hears its child's pairs";
  cartLog.setEnabled(false);
  EXPECT_THAT(nextStep(), ::testing::IsEmpty());

  // The zone's listeners are looked up once per step: switched on by the first of its pairs,
  // the log misses the second pair until the next step.
  cart.addComponent<Waker>();
  EXPECT_THAT(nextStep(), ::testing::IsEmpty());
  EXPECT_THAT(nextStep(),
              UnorderedElementsAre("zone.triggerStay(wheel)", "zone.triggerStay(ball)"));
}

// Destroys whatever enters it and switches off whatever it touches.
class Shredder : public Component {
 public:
  void onTriggerEnter(Collider& other) override {
    if (other.gameObject().name() == "doomed") {
      engine().destroy(other.gameObject());
    } else {
      other.gameObject().setActive(false);
    }
  }
};

TEST_F(Contacts, HandlersMayDestroyOrSwitchOffWhatTheyTouch) {
  GameObject& zone = staticBox("zone", {0, 0, 0}, {10, 2, 10});
  zone.getComponent<Collider>()->setTrigger(true);
  zone.addComponent<Shredder>();
  zone.addComponent<ContactLog>();
  for (int i = 0; i < 4; ++i) {
    // Middles at x = -3, -1, 1 and 3, undersides level with the zone's top at y = 1, so all four
    // enter soon after they start to fall. Two share each name, hence the counts of 2.
    dynamicBox(i % 2 ? "doomed" : "benched", {static_cast<float>(i) * 2 - 3, 1.5f, 0});
  }
  t.stepSeconds(0.5);
  const auto journal = takeContacts();
  EXPECT_EQ(countOf(journal, "zone.triggerEnter(doomed)"), 2);
  // The entry holds the other object's name, so a destroyed object must stay readable until its
  // exit has been delivered.
  EXPECT_EQ(countOf(journal, "zone.triggerExit(doomed)"), 2);
  EXPECT_EQ(countOf(journal, "zone.triggerEnter(benched)"), 2);
  EXPECT_EQ(countOf(journal, "zone.triggerExit(benched)"), 2);
  EXPECT_EQ(countOf(journal, "zone.triggerStay(benched)"), 0)
      << "a pair ended by a handler gets no stay in the same step";
  EXPECT_EQ(t.engine().find("doomed"), nullptr);
}

struct LayerCase {
  const char* name;
  // Runs after the floor is put on layer 3 and the box on layer 8, but before the first step.
  std::function<void(PhysicsWorld&, GameObject& floor, GameObject& box)> setUp;
  bool lands;
};

class Layers : public Contacts, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(Layers, TheMatrixAndTheMasksDecideWhatTouches) {
  GameObject& floor = ground();
  floor.setLayer(3);
  GameObject& box = dynamicBox("box", {0, 2, 0});
  box.setLayer(8);
  GetParam().setUp(world(), floor, box);
  t.stepSeconds(1);
  // A box that lands rests with its middle at about 0.5. One that passes through falls some 4.9 m
  // in the second, to about -2.9, so the sign of y tells them apart.
  EXPECT_EQ(box.transform().position().y > 0, GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, Layers,
    ::testing::Values(LayerCase{"byDefault", [](PhysicsWorld&, GameObject&, GameObject&) {}, true},
                      LayerCase{"matrixOff",
                                [](PhysicsWorld& w, GameObject&, GameObject&) {
                                  w.setLayerCollision(3, 8, false);
                                },
                                false},
                      LayerCase{"matrixOffForOtherLayers",
                                [](PhysicsWorld& w, GameObject&, GameObject&) {
                                  // A control case: switching off 3 with 9 must leave 3 with 8
                                  // alone.
                                  w.setLayerCollision(3, 9, false);
                                },
                                true},
                      LayerCase{"maskLeavesOutTheFloor",
                                [](PhysicsWorld&, GameObject&, GameObject& box) {
                                  box.getComponent<Collider>()->setCollisionMask(AllLayers &
                                                                                 ~layerBit(3));
                                },
                                false},
                      LayerCase{"layerChangedLater",
                                [](PhysicsWorld& w, GameObject&, GameObject& box) {
                                  // The matrix blocks only 3 with 9, so the box falls through only
                                  // if its move from 8 to 9 is taken up by a collider that already
                                  // exists.
                                  w.setLayerCollision(3, 9, false);
                                  box.setLayer(9);
                                },
                                false},
                      LayerCase{"staticLayerChangedLater",
                                [](PhysicsWorld& w, GameObject& floor, GameObject&) {
                                  // The same from the other side: here the collider without a body
                                  // changes its layer.
                                  w.setLayerCollision(8, 9, false);
                                  floor.setLayer(9);
                                },
                                false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vigil::test
