#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "anim/AnimatorController.h"
#include "anim/BonePose.h"
#include "anim/HumanBone.h"
#include "anim/StateMachine.h"
#include "core/Asset.h"
#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/ObjectId.h"
#include "core/Ref.h"
#include "math/Types.h"

namespace vigil {

class Animation;
class AnimatorIKListener;
class GameObject;
class Transform;

enum class IKGoal { LeftHand, RightHand };

// Plays an animator controller on the bones below its object: descendants found by the names
// the clips key. Each frame the animation system advances the state machine, applies the pose,
// calls the clips' events on the components of this object and runs the IK pass. Enabling it
// starts the controller over from its default state with every parameter cleared.
class Animator : public Component {
 public:
  Animator() = default;
  // A copy has the settings (controller, speed) and starts afresh.
  Animator(const Animator& other);
  Animator& operator=(const Animator&) = delete;
  ~Animator() override;

  static void reflect(ClassBuilder& c);

  void onEnable() override;
  void onDisable() override;

  const AssetRef<AnimatorController>& controller() const { return controller_; }
  void setController(AssetRef<AnimatorController> controller);
  // Multiplies the frame time; 0 freezes pose, events and transitions. Below 0 counts as 0.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Parameters by name. A name the controller lacks, or of another type, logs one error per
  // name and changes nothing. getBool reads triggers too (set until a transition uses them).
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // Jumps straight to the start of a state; an unknown name logs an error.
  void play(std::string_view state);
  // The state playing (or being faded to); empty without a controller.
  const std::string& currentState() const;
  bool isInTransition() const;
  // The current state's time in lengths of its clip, counting every pass of a loop.
  double normalizedTime() const;

  // A descendant by name, depth first; null when there is none.
  Transform* bone(std::string_view name) const;
  Transform* boneTransform(HumanBone bone) const;
  // Finds the bones again, after bones were added, renamed or moved.
  void rebind();

  // Hand goals for the IK pass, kept until changed. Weight 0 leaves the animated pose.
  void setIKPosition(IKGoal goal, Vec3 position);
  void setIKPositionWeight(IKGoal goal, float weight);
  Vec3 ikPosition(IKGoal goal) const { return goals_[index(goal)].position; }
  float ikPositionWeight(IKGoal goal) const { return goals_[index(goal)].weight; }

  // One frame of the animation system's pass.
  void animate(float dt);

 private:
  friend class Animation;

  struct BoundBone {
    ObjectId id;
    Transform* transform = nullptr;
  };
  struct Goal {
    Vec3 position{0, 0, 0};
    float weight = 0;
  };

  static size_t index(IKGoal goal) { return static_cast<size_t>(goal); }
  // The state machine, started over if the controller was replaced; null without one.
  StateMachine* machine() const;
  int parameter(std::string_view name, AnimatorController::ParameterType type,
                bool acceptTrigger = false) const;
  void reportOnce(const std::string& key, const std::string& text) const;
  std::string label() const;
  void bindIfNeeded();
  void bindNow();
  void solve(IKGoal goal, HumanBone upper, HumanBone lower, HumanBone end);
  void applyPose();
  void callEvents();
  void callEvent(const AnimationClip& clip, const std::string& method);
  void runIK();

  AssetRef<AnimatorController> controller_;
  float speed_ = 1;

  mutable StateMachine machine_;
  mutable std::vector<std::string> reported_;
  mutable std::array<Ref<GameObject>, kHumanBoneCount> humanBones_{};
  std::vector<BoundBone> bones_;
  std::vector<BonePose> rest_;
  std::vector<BonePose> pose_;
  std::vector<BonePose> scratch_;
  std::vector<StateMachine::FiredEvent> fired_;
  std::array<Goal, 2> goals_{};
  // The IK listeners among this object's components, found again when components come or go.
  std::vector<std::pair<Component*, AnimatorIKListener*>> listeners_;
  size_t listenersFor_ = 0;  // the number of components they were found among
  uint64_t listenersStamp_ = 0;
  uint64_t boundGeneration_ = 0;  // the machine's generation the bones were found for
  uint64_t bindStamp_ = 0;        // the object table's changes when last checked
  Animation* system_ = nullptr;
  size_t slot_ = 0;
};

}  // namespace vigil
