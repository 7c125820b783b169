/*
 * Checks the game's clips and controllers against what its scripts rely on. The first three tests
 * read the data alone: that it loads, and which parameters, bones and event names it has. The
 * others put a figure in the scene, set a parameter, step the app and judge the current state, the
 * recorded events and where the bones are in the figure's own frame, with z forward and y up.
 * kEvents links the two halves, being both the list clip events are checked against and the list
 * LimbProbe binds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <glm/geometric.hpp>
#include <iterator>
#include <utility>

#include "HumanoidFixture.h"
#include "anim/HumanBone.h"

namespace vigil::test {
namespace {

using ::testing::IsEmpty;
using ParameterType = AnimatorController::ParameterType;

// The animation events fighting characters and gunmen receive.
constexpr const char* kEvents[] = {
    "Left_Arm_Attack_ON",
    "Left_Arm_Attack_OFF",
    "Right_Arm_Attack_ON",
    "Right_Arm_Attack_OFF",
    "Left_Leg_Attack_ON",
    "Left_Leg_Attack_OFF",
    "Right_Leg_Attack_ON",
    "Right_Leg_Attack_OFF",
    "TagLeft_Arm",
    "UnTagLeft_Arm",
    "TagLeft_Leg",
    "UnTagLeft_Leg",
    "resumeIdle",
    "Enemy_standUp",
    "Attack_FX_Sound",
    "CharacterDied_Sound",
    "Enemy_KnockDown_Sound",
    "Enemy_Hit_Sound",
    "DisableMovement",
    "EnableMovement",
    "shakecameraOnFall",
    "CharacterDied",
    "DeactivateGameobject",
    "notHitted",
    "Shoot",
};

// The order matters: entry i of LimbProbe::Call::limbs belongs to entry i here, and the strike
// cases pick their limb by this index, so 0 is the left hand and 3 the right foot.
constexpr HumanBone kLimbs[] = {HumanBone::LeftHand, HumanBone::RightHand, HumanBone::LeftFoot,
                                HumanBone::RightFoot};

// Receives every event a character clip may call and notes where the hands and feet were, in
// the figure's own frame, when it came. Clears the jump flag on resumeIdle as the game does.
struct LimbProbe : Component {
  struct Call {
    std::string name;
    std::array<Vec3, 4> limbs;
  };
  // Kept in order of arrival, so comparing two indexes from find() tells which event came first.
  // The list is not cleared during a test; each figure gets a probe of its own.
  std::vector<Call> calls;

  template <size_t I>
  void on() {
    auto& animator = *gameObject().getComponent<Animator>();
    Call call{kEvents[I], {}};
    for (size_t i = 0; i < std::size(kLimbs); ++i) {
      // World positions would depend on where the figure stands and faces; in its own frame z is
      // the reach to the front and y the height.
      call.limbs[i] =
          animator.transform().inverseTransformPoint(animator.boneTransform(kLimbs[i])->position());
    }
    calls.push_back(call);
    if (call.name == "resumeIdle") animator.setBool("jump", false);
  }
  // Expands to one method registration for each index, binding the name kEvents[I] to on<I>. A
  // name added to kEvents is therefore bound without further changes.
  template <size_t... I>
  static void add(ClassBuilder& c, std::index_sequence<I...>) {
    (c.method(kEvents[I], &LimbProbe::on<I>), ...);
  }
  static void reflect(ClassBuilder& c) { add(c, std::make_index_sequence<std::size(kEvents)>()); }

  // Index of the first call of that name, or -1.
  int find(const std::string& name) const {
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }
  int count(const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&name](const Call& c) { return c.name == name; }));
  }
};

// Starts each test in an empty scene and gives out figures that record their events.
class AnimContent : public HumanoidFixture {
 protected:
  void SetUp() override {
    t.loadScene("S", [](Scene&) {});
  }
  // The probe must sit on the Animator's own object, because on() looks the Animator up there.
  Animator& character(const std::string& controller) {
    Animator& a = figure(controller, controller);
    a.gameObject().addComponent<LimbProbe>();
    return a;
  }
  static LimbProbe& probe(Animator& a) { return *a.gameObject().getComponent<LimbProbe>(); }
};

TEST_F(AnimContent, EveryFileReads) {
  EXPECT_THAT(content.check(), IsEmpty());
  // Asking for the clips by name as well makes a clip that is absent fail here, with the error
  // text in the message.
  for (const char* clip :
       {"idle",          "walk",       "run",         "jump",       "punch1",
        "punch2",        "punch3",     "kick1",       "kick2",      "kick3",
        "attack1",       "attack2",    "attack3",     "hit",        "knockdown",
        "standup",       "death",      "terrified",   "sitting",    "waiting",
        "gunman_patrol", "gunman_aim", "gunman_fire", "gunman_hit", "gunman_death"}) {
    std::string error;
    EXPECT_TRUE(content.clip(clip, error)) << error;
  }
}

// Scripts set parameters by name, so both the name and the type have to agree. Only the listed
// parameters are required; a controller may have more.
TEST_F(AnimContent, ControllersHaveTheParametersTheGameSets) {
  struct Case {
    const char* controller;
    std::vector<std::pair<const char*, ParameterType>> parameters;
  };
  const auto B = ParameterType::Bool;
  const auto T = ParameterType::Trigger;
  const Case cases[] = {
      {"hero",
       {{"movement", B},
        {"firing", B},
        {"jump", B},
        {"run", B},
        {"punch1", T},
        {"punch2", T},
        {"punch3", T},
        {"kick1", T},
        {"kick2", T},
        {"kick3", T},
        {"hit", T},
        {"death", T}}},
      {"brawler",
       {{"movement", B},
        {"attack1", T},
        {"attack2", T},
        {"attack3", T},
        {"hit", T},
        {"knockdown", T},
        {"standup", T},
        {"death", T}}},
      {"gunman", {{"playerDetected", B}, {"isClose", B}, {"isDead", B}, {"isHit", B}}},
      {"civilian", {{"isTerrified", B}}},
      {"passenger", {{"isOutside", B}, {"isInside", B}, {"isSit", B}}},
      {"prop_slider", {{"goBack", B}, {"goUp", B}}},
      {"prop_pole", {{"goBack", B}, {"goUp", B}}},
      {"screen_fader", {{"start", B}, {"resume", B}}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto controller = content.controller(c.controller, error);
    ASSERT_TRUE(controller) << error;
    for (const auto& [name, type] : c.parameters) {
      const int p = controller->findParameter(name);
      // This has to be an ASSERT: findParameter gives a negative index for an unknown name, and
      // the cast below would turn that into a huge one.
      ASSERT_GE(p, 0) << c.controller << " lacks " << name;
      EXPECT_EQ(controller->parameters()[static_cast<size_t>(p)].type, type)
          << c.controller << "." << name;
    }
  }
  for (const char* name : {"hero", "brawler"}) {
    std::string error;
    EXPECT_GE(content.controller(name, error)->findState("idle"), 0) << name;
  }
}

// Goes through the clip of each state of the character controllers. A channel must name a bone
// from the humanoid list and an event must be in kEvents, so a misspelt name shows up here with
// its controller and clip.
TEST_F(AnimContent, CharacterClipsKeyOnlyHumanoidBonesAndCallKnownEvents) {
  std::vector<std::string> bones;
  for (int b = 0; b < kHumanBoneCount; ++b) {
    bones.emplace_back(humanBoneName(static_cast<HumanBone>(b)));
  }
  for (const char* name : {"hero", "brawler", "gunman", "civilian", "passenger"}) {
    std::string error;
    for (const auto& state : content.controller(name, error)->states()) {
      SCOPED_TRACE(std::string(name) + " " + state.clip->name());
      for (const auto& channel : state.clip->channels()) {
        EXPECT_NE(std::find(bones.begin(), bones.end(), channel.bone), bones.end()) << channel.bone;
      }
      for (const auto& event : state.clip->events()) {
        EXPECT_NE(std::find(std::begin(kEvents), std::end(kEvents), event.method),
                  std::end(kEvents))
            << event.method;
      }
    }
  }
}

// Triggers each strike once and looks at the limb in the very call that switches its attack on,
// not at the end of the swing. For punch1 the right hand must then be more than 0.6 in front of
// the figure and above 1.25.
TEST_F(AnimContent, StrikesSwitchTheirLimbOnWhenItIsOutInFront) {
  struct Case {
    const char* controller;
    const char* trigger;
    const char* limb;  // "Right_Arm" ...
    size_t bone;       // index into kLimbs
    float reach;       // how far in front of the figure the limb is when it goes on
    float height;      // and at least how high
    const char* tag;   // the knock-down tag event, if the strike has one
  };
  for (const Case c : {
           Case{"hero", "punch1", "Right_Arm", 1, 0.6f, 1.25f, nullptr},
           Case{"hero", "punch2", "Left_Arm", 0, 0.6f, 1.25f, nullptr},
           Case{"hero", "punch3", "Left_Arm", 0, 0.25f, 1.6f, "Left_Arm"},  // an uppercut
           Case{"hero", "kick1", "Right_Leg", 3, 0.55f, 0.45f, nullptr},
           Case{"hero", "kick2", "Left_Leg", 2, 0.55f, 0.45f, "Left_Leg"},
           Case{"hero", "kick3", "Right_Leg", 3, 0.4f, 0.6f, nullptr},  // a side kick, high
           Case{"brawler", "attack1", "Right_Arm", 1, 0.55f, 1.2f, nullptr},
           Case{"brawler", "attack2", "Left_Arm", 0, 0.55f, 1.2f, nullptr},
           Case{"brawler", "attack3", "Right_Leg", 3, 0.45f, 0.25f, nullptr},  // a stomp
       }) {
    SCOPED_TRACE(std::string(c.controller) + " " + c.trigger);
    Animator& a = character(c.controller);
    t.step();
    a.setTrigger(c.trigger);
    // Long enough for the strike to play out and the controller to return to idle, so the off
    // event has also arrived.
    t.stepSeconds(1.5);
    EXPECT_EQ(a.currentState(), "idle") << "the strike ends where it began";
    const LimbProbe& p = probe(a);
    const std::string on = std::string(c.limb) + "_Attack_ON";
    const std::string off = std::string(c.limb) + "_Attack_OFF";
    // Exactly one of each: a second would mean the strike ran twice, and none would leave find()
    // at -1 and the index into calls below out of range.
    ASSERT_EQ(p.count(on), 1);
    ASSERT_EQ(p.count(off), 1);
    EXPECT_LT(p.find("Attack_FX_Sound"), p.find(on)) << "the swing is heard as it starts";
    EXPECT_LT(p.find(on), p.find(off));
    const Vec3 limb = p.calls[static_cast<size_t>(p.find(on))].limbs[c.bone];
    EXPECT_GT(limb.z, c.reach) << "limb at " << limb.x << " " << limb.y << " " << limb.z;
    EXPECT_GT(limb.y, c.height) << "limb at " << limb.x << " " << limb.y << " " << limb.z;
    // The tag has to be on before the limb can hit and stay until the limb is off again. An untag
    // that never came gives -1, which is below the index of the off event, and fails.
    if (c.tag) {
      EXPECT_LT(p.find(std::string("Tag") + c.tag), p.find(on));
      EXPECT_GE(p.find(std::string("UnTag") + c.tag), p.find(off));
    }
    // Switched off so that the next case runs with its own figure as the only active one.
    a.gameObject().setActive(false);
  }
}

// Follows a pose over a stretch of time.
template <class Sample>
void sampleOver(TestApp& t, double seconds, const Sample& sample) {
  // Elapsed time is counted here at 1/60 s a step, not read from the app's clock, so the stretch
  // lasts the given seconds only with frames of that length. The sample is taken after the step
  // and sees the new pose.
  for (double elapsed = 0; elapsed < seconds; elapsed += 1.0 / 60.0) {
    t.step();
    sample();
  }
}

// Takes left minus right along z for feet and hands, so the sign tells which side is in front.
TEST_F(AnimContent, WalkingSwingsArmsAndLegsInOpposition) {
  for (const char* gait : {"walk", "run"}) {
    SCOPED_TRACE(gait);
    Animator& a = character("hero");
    a.setBool("movement", true);
    a.setBool("run", std::string(gait) == "run");
    // Lets the change from idle to the gait finish before sampling, so the idle pose does not
    // count.
    t.stepSeconds(0.5);
    ASSERT_EQ(a.currentState(), gait);
    // Both extremes start beyond their limits on the wrong side, so only a sampled stride can
    // satisfy the checks.
    float legsMin = 1, legsMax = -1, product = 0;
    sampleOver(t, 1.0, [&] {
      const float legs = local(a, HumanBone::LeftFoot).z - local(a, HumanBone::RightFoot).z;
      const float arms = local(a, HumanBone::LeftHand).z - local(a, HumanBone::RightHand).z;
      legsMin = std::min(legsMin, legs);
      legsMax = std::max(legsMax, legs);
      // Negative while arms and legs are opposed: the left foot 0.4 ahead with the left hand 0.3
      // behind adds -0.12. Summing over the second lets a few frames near the crossing disagree.
      product += legs * arms;
    });
    EXPECT_LT(legsMin, -0.3f) << "the right foot steps out in front";
    EXPECT_GT(legsMax, 0.3f) << "and then the left";
    EXPECT_LT(product, 0) << "each arm swings forward with the other side's leg";
    a.gameObject().setActive(false);
  }
}

// Head, hips and a foot must all be low, since a crouch or a kneel would lower only some of them.
// The knocked-down brawler must then get up again on its own trigger; the other cases end on the
// ground.
TEST_F(AnimContent, FallsEndLyingOnTheGroundAndStandingUpStandsUp) {
  struct Case {
    const char* controller;
    const char* parameter;
    bool trigger;
  };
  for (const Case c : {Case{"hero", "death", true}, Case{"brawler", "knockdown", true},
                       Case{"brawler", "death", true}, Case{"gunman", "isDead", false}}) {
    SCOPED_TRACE(std::string(c.controller) + " " + c.parameter);
    Animator& a = character(c.controller);
    t.step();
    // The gunman's death is a bool while the other falls are triggers, so each case says which
    // setter fits.
    c.trigger ? a.setTrigger(c.parameter) : a.setBool(c.parameter, true);
    t.stepSeconds(2);
    EXPECT_LT(local(a, HumanBone::Head).y, 0.35f);
    EXPECT_LT(local(a, HumanBone::Hips).y, 0.25f);
    EXPECT_LT(local(a, HumanBone::LeftFoot).y, 0.3f);
    if (std::string(c.parameter) == "knockdown") {
      // The clip only sends the event; nothing here answers it, so the test sets the standup
      // trigger itself.
      EXPECT_EQ(probe(a).count("Enemy_standUp"), 1) << "the fall asks to stand up when it ends";
      a.setTrigger("standup");
      t.stepSeconds(2);
      EXPECT_EQ(a.currentState(), "idle");
      EXPECT_GT(local(a, HumanBone::Head).y, 1.45f);
      EXPECT_LT(probe(a).find("DisableMovement"), probe(a).find("EnableMovement"));
    }
    a.gameObject().setActive(false);
  }
}

// The jump flag is a bool and stays set until the probe clears it on resumeIdle, so this covers
// the whole round: flag, clip, event and back to idle.
TEST_F(AnimContent, AJumpCrouchesTakesOffAndHandsBackToIdle) {
  Animator& a = character("hero");
  t.step();
  // Hip height is measured before the jump, so the crouch is judged against this figure's own
  // stance.
  const float standing = local(a, HumanBone::Hips).y;
  a.setBool("jump", true);
  float lowest = standing;
  float highestHands = 0;
  // The crouch and the raised arms come at different moments, so the extremes are kept over the
  // whole jump.
  sampleOver(t, 1.2, [&] {
    lowest = std::min(lowest, local(a, HumanBone::Hips).y);
    highestHands = std::max(highestHands, local(a, HumanBone::RightHand).y);
  });
  EXPECT_LT(lowest, standing - 0.1f);
  EXPECT_GT(highestHands, 1.9f) << "the arms swing up on take-off";
  EXPECT_EQ(probe(a).count("resumeIdle"), 1);
  EXPECT_EQ(a.currentState(), "idle");
}

// Sets one bool, waits until the pose has settled and runs the check belonging to that case. The
// passenger without a parameter shows the default pose, with the head above 1.55.
TEST_F(AnimContent, HoldingPosesLookTheirPart) {
  struct Case {
    const char* controller;
    const char* parameter;  // a bool to set, or none
    std::function<void(Animator&)> check;
  };
  const Case cases[] = {
      {"passenger", "isSit",
       [](Animator& a) {
         EXPECT_LT(local(a, HumanBone::Hips).y, 0.6f);
         EXPECT_GT(local(a, HumanBone::LeftLowerLeg).z, 0.35f) << "knees out in front";
       }},
      {"passenger", nullptr, [](Animator& a) { EXPECT_GT(local(a, HumanBone::Head).y, 1.55f); }},
      {"civilian", "isTerrified",
       [](Animator& a) {
         EXPECT_LT(local(a, HumanBone::Hips).y, 0.7f) << "crouched";
         const Vec3 head = local(a, HumanBone::Head);
         // Two conditions together: each hand higher than the head bone, and within 0.45 of it, so
         // arms stretched straight up do not pass.
         for (HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand}) {
           EXPECT_GT(local(a, hand).y, head.y) << "hands over the head";
           EXPECT_LT(glm::length(local(a, hand) - head), 0.45f) << "hands over the head";
         }
       }},
      {"gunman", "isClose",
       [](Animator& a) {
         for (HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand}) {
           EXPECT_GT(local(a, hand).z, 0.2f) << "the rifle held out in front";
           EXPECT_GT(local(a, hand).y, 1.2f) << "at the shoulder";
         }
         EXPECT_EQ(a.currentState(), "fire");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.controller) + " " + (c.parameter ? c.parameter : "-"));
    Animator& a = character(c.controller);
    // The fire state is expected only with both bools set, so the gunman gets this one besides the
    // one its case names.
    if (std::string(c.controller) == "gunman") a.setBool("playerDetected", true);
    if (c.parameter) a.setBool(c.parameter, true);
    t.stepSeconds(1.5);
    c.check(a);
    a.gameObject().setActive(false);
  }
}

}  // namespace
}  // namespace vigil::test
