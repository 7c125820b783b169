/*
 * Runs one object's animation: animate() steps the state machine, writes the resulting pose to the
 * bound descendants, calls the events that the step fired and then solves the hand goals on top.
 * The parameter and state methods reach the machine through machine(), which first resets it if
 * the controller was replaced, so they need no frame to have run. Bones are bound by name and kept
 * as raw pointers, so bindIfNeeded() has to come before applyPose() in a frame. Lookup problems
 * that could recur each frame go through reportOnce().
 */
#include "anim/Animator.h"

#include <algorithm>

#include "anim/Animation.h"
#include "anim/AnimatorIKListener.h"
#include "anim/TwoBoneIK.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/ObjectTable.h"
#include "core/Transform.h"

namespace vigil {
namespace {

using ParameterType = AnimatorController::ParameterType;

const char* typeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
    case ParameterType::Float:
      return "float";
  }
  return "?";
}

// Tests a child before its subtree, and that whole subtree before the next sibling; with duplicate
// names the first in this order wins. The starting object itself is not tested.
Transform* findDescendant(const GameObject& object, std::string_view name) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    if (child.name() == name) return &child.transform();
    if (Transform* below = findDescendant(child, name)) return below;
  }
  return nullptr;
}

}  // namespace

// system_ and slot_ keep their defaults, so the copy does not take itself for registered because
// the original is.
Animator::Animator(const Animator& other)
    : Component(other), controller_(other.controller_), speed_(other.speed_) {}

Animator::~Animator() {
  // Covers an animator destroyed while still registered, so the system is not left holding it.
  if (system_) system_->remove(*this);
}

void Animator::reflect(ClassBuilder& c) {
  c.field("controller", &Animator::controller_).field("speed", &Animator::speed_);
}

void Animator::onEnable() {
  // Resets even when the controller is the same one, unlike machine(); this is what starts a
  // re-enabled animator over.
  if (controller_) machine_.reset(controller_.shared());
  if (Animation* animation = Animation::current()) animation->add(*this);
}

void Animator::onDisable() {
  if (system_) system_->remove(*this);
}

void Animator::setController(AssetRef<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Called for its side effect: a different controller starts over now instead of at the next use.
  // With a null controller it does nothing.
  machine();
}

StateMachine* Animator::machine() const {
  if (!controller_) return nullptr;
  // Compares by identity, so setting the same controller again keeps its running state and
  // parameters. machine_ is mutable so that const getters can catch up here too.
  if (machine_.controller() != controller_.get()) machine_.reset(controller_.shared());
  return &machine_;
}

std::string Animator::label() const {
  return "Animator on '" + gameObject().path() + "'";
}

// Keys are kept for the animator's lifetime, across controller changes too. The empty key stands
// for a missing controller, and the "event " prefix keeps method names apart from parameter names.
void Animator::reportOnce(const std::string& key, const std::string& text) const {
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
  reported_.push_back(key);
  Log::error(text);
}

// Returns the parameter's index, or -1 after reporting why not. A missing name and a wrong type
// share the name as key, so a name is logged once whichever comes first.
int Animator::parameter(std::string_view name, ParameterType type, bool acceptTrigger) const {
  const StateMachine* m = machine();
  if (!m) {
    reportOnce({}, label() + " has no controller");
    return -1;
  }
  const AnimatorController& c = *m->controller();
  const int p = c.findParameter(name);
  const std::string key(name);
  if (p < 0) {
    reportOnce(key, label() + ": controller '" + c.name() + "' has no parameter '" + key + "'");
    return -1;
  }
  const ParameterType actual = c.parameters()[static_cast<size_t>(p)].type;
  // acceptTrigger lets getBool read a trigger; the setters leave it false, so setBool on a trigger
  // is an error.
  if (actual != type && !(acceptTrigger && actual == ParameterType::Trigger)) {
    reportOnce(key, label() + ": parameter '" + key + "' of controller '" + c.name() + "' is a " +
                        typeName(actual) + ", not a " + typeName(type));
    return -1;
  }
  return p;
}

void Animator::setBool(std::string_view name, bool value) {
  if (const int p = parameter(name, ParameterType::Bool); p >= 0) {
    // Every parameter is stored as a float, a bool as 1 or 0. Using machine_ directly is fine here
    // because parameter() has just gone through machine().
    machine_.setValue(p, value ? 1.0f : 0.0f);
  }
}

bool Animator::getBool(std::string_view name) const {
  const int p = parameter(name, ParameterType::Bool, true);
  return p >= 0 && machine_.value(p) != 0;
}

void Animator::setFloat(std::string_view name, float value) {
  if (const int p = parameter(name, ParameterType::Float); p >= 0) machine_.setValue(p, value);
}

float Animator::getFloat(std::string_view name) const {
  const int p = parameter(name, ParameterType::Float);
  return p >= 0 ? machine_.value(p) : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
  if (const int p = parameter(name, ParameterType::Trigger); p >= 0) machine_.setValue(p, 1);
}

void Animator::resetTrigger(std::string_view name) {
  if (const int p = parameter(name, ParameterType::Trigger); p >= 0) machine_.setValue(p, 0);
}

void Animator::play(std::string_view state) {
  StateMachine* m = machine();
  if (!m) {
    reportOnce({}, label() + " has no controller");
    return;
  }
  const int s = m->controller()->findState(state);
  if (s < 0) {
    // Logged on every call, not once per name as for parameters.
    Log::error(label() + ": controller '" + m->controller()->name() + "' has no state '" +
               std::string(state) + "'");
    return;
  }
  m->play(s);
}

const std::string& Animator::currentState() const {
  // Gives the returned reference something lasting to point at when there is no controller.
  static const std::string none;
  const StateMachine* m = machine();
  return m ? m->controller()->states()[static_cast<size_t>(m->state())].name : none;
}

bool Animator::isInTransition() const {
  const StateMachine* m = machine();
  return m && m->inTransition();
}

double Animator::normalizedTime() const {
  const StateMachine* m = machine();
  return m ? m->normalizedTime() : 0.0;
}

Transform* Animator::bone(std::string_view name) const {
  return findDescendant(gameObject(), name);
}

Transform* Animator::boneTransform(HumanBone which) const {
  const std::string_view name = humanBoneName(which);
  Ref<GameObject>& cached = humanBones_[static_cast<size_t>(which)];
  // A cached object counts only while it still resolves and still has the bone's name; otherwise
  // the descendants are searched again. A failed search caches null, so the next call searches
  // anew.
  if (GameObject* known = cached.get(); known && known->name() == name) {
    return &known->transform();
  }
  Transform* found = bone(name);
  cached = found ? &found->gameObject() : nullptr;
  return found;
}

void Animator::rebind() {
  // machine() must succeed first, as bindNow() dereferences the machine's controller.
  if (machine()) bindNow();
}

void Animator::setIKPosition(IKGoal goal, Vec3 position) {
  goals_[index(goal)].position = position;
}

void Animator::setIKPositionWeight(IKGoal goal, float weight) {
  // For example 1.5 is stored as 1 and -0.2 as 0.
  goals_[index(goal)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::animate(float dt) {
  StateMachine* m = machine();
  if (!m) return;
  bindIfNeeded();
  fired_.clear();
  // With dt 0.02 and speed 0.5 the step is 0.01 seconds. At step 0 the machine stands still and no
  // event fires, but the pose is still written and the IK pass still runs, so hand goals can move
  // on a frozen animator.
  const double step = static_cast<double>(dt) * static_cast<double>(std::max(speed_, 0.0f));
  if (step > 0) m->step(step, fired_);
  // The pose is written before the events, so the methods they call see this frame's bones.
  applyPose();
  if (!fired_.empty()) callEvents();
  // An event may have disabled the animator, which then gets no IK pass.
  if (isActiveAndEnabled()) runIK();
}

void Animator::bindIfNeeded() {
  // Cheapest test first: for the same generation, an unchanged object table means that no bone
  // needs checking. After a change each bone's id is resolved, since its raw pointer may dangle.
  // Names that were not found count as live, so a bone added later is picked up only by rebind(),
  // by a new generation or when a bound bone is gone.
  if (boundGeneration_ == machine_.generation()) {
    const uint64_t changes = ObjectTable::global().changes();
    if (changes == bindStamp_) return;
    bindStamp_ = changes;
    const bool allLive = std::all_of(bones_.begin(), bones_.end(), [](const BoundBone& b) {
      return !b.transform || Object::resolve(b.id);
    });
    if (allLive) return;
  }
  bindNow();
}

void Animator::bindNow() {
  const auto& wanted = machine_.controller()->bones();
  // The old bindings are set aside so that rest poses can be carried over by object id. Slot i
  // means the same bone in bones_, rest_, pose_ and the controller's bones().
  const std::vector<BoundBone> old = std::move(bones_);
  const std::vector<BonePose> oldRest = std::move(rest_);
  bones_.assign(wanted.size(), {});
  rest_.assign(wanted.size(), {});
  pose_.resize(wanted.size());
  for (size_t i = 0; i < wanted.size(); ++i) {
    Transform* t = bone(wanted[i].name);
    // The slot stays with a null transform, which applyPose() skips.
    if (!t) continue;
    const ObjectId id = t->gameObject().id();
    bones_[i] = {id, t};
    // A bone found before keeps the rest pose it had then, not the pose it was animated into.
    const auto same = std::find_if(old.begin(), old.end(),
                                   [id](const BoundBone& b) { return b.transform && b.id == id; });
    rest_[i] = same != old.end() ? oldRest[static_cast<size_t>(same - old.begin())]
                                 : BonePose{t->localPosition(), t->localRotation()};
  }
  boundGeneration_ = machine_.generation();
  bindStamp_ = ObjectTable::global().changes();
}

// Writes only the parts that some clip of the controller keys. A bone keyed in rotation alone
// keeps whatever local position it has, so other code may set that.
void Animator::applyPose() {
  const auto& bones = machine_.controller()->bones();
  machine_.pose(rest_, pose_, scratch_);
  for (size_t i = 0; i < bones_.size(); ++i) {
    Transform* t = bones_[i].transform;
    if (!t) continue;
    const BonePose& p = pose_[i];
    if (bones[i].rotation && bones[i].position) {
      t->setLocalPose(p.position, p.rotation);
    } else if (bones[i].rotation) {
      t->setLocalRotation(p.rotation);
    } else {
      t->setLocalPosition(p.position);
    }
  }
}

void Animator::callEvents() {
  // An event may swap the controller; its clips must live until every event is called.
  const auto keep = controller_.shared();
  for (const StateMachine::FiredEvent& e : fired_) {
    callEvent(*e.clip, e.event->method);
    // A method that disables the animator drops the events still waiting in this frame.
    if (!isActiveAndEnabled()) return;
  }
}

// Calls the method on every component that has it, not just the first.
void Animator::callEvent(const AnimationClip& clip, const std::string& method) {
  bool called = false;
  for (Component* c : gameObject().getComponents<Component>()) {
    if (!c->type().findMethod(method)) continue;
    called = true;
    c->callMethod(method);
  }
  if (!called) {
    reportOnce("event " + method, label() + ": no component there has the method '" + method +
                                      "' that clip '" + clip.name() + "' calls");
  }
}

void Animator::runIK() {
  const auto& components = gameObject().components();
  const uint64_t changes = ObjectTable::global().changes();
  // Either a different component count or any change in the object table rebuilds the list,
  // because it holds raw component pointers.
  if (listenersFor_ != components.size() || listenersStamp_ != changes) {
    // Checked by their type once, not on every frame.
    listeners_.clear();
    for (const auto& c : components) {
      if (auto* listener = dynamic_cast<AnimatorIKListener*>(c.get())) {
        listeners_.emplace_back(c.get(), listener);
      }
    }
    listenersFor_ = components.size();
    listenersStamp_ = changes;
  }
  for (const auto& [component, listener] : listeners_) {
    // Checked on each frame, since disabled listeners stay in the list.
    if (component->isActiveAndEnabled()) listener->onAnimatorIK(*this);
  }
  // Solved after the listeners have run, so goals they set take effect in the same frame.
  solve(IKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand);
  solve(IKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm,
        HumanBone::RightHand);
}

void Animator::solve(IKGoal goal, HumanBone upper, HumanBone lower, HumanBone end) {
  const Goal& g = goals_[index(goal)];
  // Leaves before any bone lookup, so an unused goal costs nothing. A limb with one of its three
  // bones missing is skipped without a message.
  if (g.weight <= 0) return;
  Transform* u = boneTransform(upper);
  Transform* l = boneTransform(lower);
  Transform* e = boneTransform(end);
  if (!u || !l || !e) return;
  TwoBoneIK::solve(*u, *l, *e, g.position, g.weight, -transform().forward());
}

}  // namespace vigil
