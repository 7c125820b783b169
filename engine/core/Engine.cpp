/*
 * Owns the scenes and drives the game one frame at a time. Each frame advances the clock, puts a
 * finished scene load in place, then runs starts, fixed steps, updates, delayed calls, routines,
 * late updates, drawing and destroys in that order. Whether a component takes part is decided in
 * refresh, which compares what it should be with its live_ flag and calls the hooks for the
 * change. Copies are put together in a limbo scene that is not running, so their hooks wait until
 * the copy moves to a running scene. Destroys and scene changes are queued and carried out at
 * fixed points of the frame, which lets game code ask for them at any time.
 */
#include "core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "core/ComponentType.h"
#include "core/Log.h"
#include "core/Ref.h"
#include "math/Random.h"
#include "math/Rotation.h"

namespace vigil {
namespace {

// The engine behind current() and the Time functions. current() dereferences it unchecked, so code
// that may run without an engine has to use currentOrNull().
Engine* currentEngine = nullptr;

// Builds the whole scene in one advance and reports it complete, so the load loop does not call
// build_ a second time.
class FunctionLoader : public SceneLoader {
 public:
  explicit FunctionLoader(std::function<void(Scene&)> build) : build_(std::move(build)) {}
  float advance(Scene& scene) override {
    build_(scene);
    return 1;
  }

 private:
  std::function<void(Scene&)> build_;
};

GameObject& rootOf(GameObject& object) {
  GameObject* at = &object;
  while (at->parent()) at = at->parent();
  return *at;
}

long long millimetres(float v) {
  return std::llround(static_cast<double>(v) * 1000.0);
}

void appendVec(std::string& out, Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " %lld %lld %lld", millimetres(v.x), millimetres(v.y),
                millimetres(v.z));
  out += buf;
}

}  // namespace

SceneFactory sceneFromFunction(std::function<void(Scene&)> build) {
  // Each load gets a new loader with its own copy of the function, so a scene can be loaded again
  // and again.
  return [build = std::move(build)] { return std::make_unique<FunctionLoader>(build); };
}

Engine::Engine(EngineConfig config)
    : limbo_(std::make_unique<Scene>(*this, "(limbo)")),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(*this, "")) {
  if (currentEngine) Log::error("a second engine was created while one is running");
  currentEngine = this;
  clock_.fixedDeltaTime = config.fixedDeltaTime;
  Random::global().seed(config.seed);
  // limbo_ is left out on purpose of the running scenes: refresh makes nothing live in a scene
  // that is not running.
  persistent_->running_ = true;
  active_->running_ = true;
}

Engine::~Engine() {
  // Objects go before the queues that may point at them, without hooks: the world is ending.
  pendingLoad_.reset();
  active_.reset();
  persistent_.reset();
  limbo_.reset();
  if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
  return *currentEngine;
}
Engine* Engine::currentOrNull() {
  return currentEngine;
}

void Engine::addSystem(EngineSystem& system) {
  // Held by pointer and not owned, so a system must be removed before it dies. Systems are called
  // in the order they were added.
  systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) {
  std::erase(systems_, &system);
}

// --- the frame -------------------------------------------------------------------------------

void Engine::frame(double rawDelta) {
  clock_.unscaledDeltaTime = rawDelta;
  clock_.unscaledTime += rawDelta;
  ++clock_.frameCount;
  // Asked after real time and the frame count have moved but before game time does, so a held
  // frame adds nothing to clock_.time.
  if (std::any_of(systems_.begin(), systems_.end(), [](auto* s) { return s->holdsFrames(); })) {
    holdFrame();
    return;
  }
  // The cap comes before the scale, so one long stall cannot turn into a burst of fixed steps.
  clock_.deltaTime = std::min(rawDelta, FrameClock::maxDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  // Done before the starts, so components of a scene activated here start and update in this same
  // frame.
  applySceneLoad();
  for (EngineSystem* s : systems_) s->beginFrame();
  flushStarts();
  runFixedSteps();
  // Components that came to life during the fixed steps start here, in time for this frame's
  // update.
  flushStarts();
  lists_.run(FrameLists::Update);
  const auto dt = static_cast<float>(clock_.deltaTime);
  for (EngineSystem* s : systems_) s->afterUpdate(dt);
  calls_.run(clock_.time);
  routines_.run(clock_.frameCount, clock_.time, clock_.unscaledTime);
  for (EngineSystem* s : systems_) s->animate(dt);
  lists_.run(FrameLists::LateUpdate);
  for (EngineSystem* s : systems_) s->render();
  // Comes after drawing, so an object destroyed during update still exists for the rest of the
  // frame's work.
  runDestroys();
  for (EngineSystem* s : systems_) s->endFrame();
}

void Engine::holdFrame() {
  // Real time passes and the screen is drawn, so whatever holds the frames can be seen and run
  // its course; no game code runs and game time stands still. The frame still counts, so
  // recorded input keeps one number per frame.
  clock_.deltaTime = 0;
  for (EngineSystem* s : systems_) s->heldFrame();
  for (EngineSystem* s : systems_) s->render();
}

void Engine::runFixedSteps() {
  if (clock_.timeScale <= 0) return;
  clock_.accumulator += clock_.deltaTime;
  const auto fixedDt = static_cast<float>(clock_.fixedDeltaTime);
  // The small tolerance keeps steps from slipping a frame through rounding of the sum.
  while (clock_.accumulator + 1e-9 >= clock_.fixedDeltaTime) {
    // What is left over carries into the next frame: with steps of 0.02 and 0.05 gathered, two
    // steps run and 0.01 remains.
    clock_.accumulator -= clock_.fixedDeltaTime;
    // While this is set, Time::deltaTime() returns the fixed step, so code shared by update and
    // fixedUpdate reads the right value.
    clock_.inFixedStep = true;
    lists_.run(FrameLists::FixedUpdate);
    for (EngineSystem* s : systems_) s->fixedStep(fixedDt);
    clock_.inFixedStep = false;
  }
}

void Engine::flushStarts() {
  // Index loop: a start may add components, which start in this pass too.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    // Queued by id, because the component may have been destroyed while it waited.
    auto* c = static_cast<Component*>(Object::resolve(pendingStarts_[i]));
    if (!c) continue;
    // Cleared before the live test, so a component disabled while waiting can queue again when it
    // is next enabled.
    c->pendingStart_ = false;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    if (c->hooks(Hook::Start)) c->start();
    // Checked again, since start itself may have disabled the component. It enters the update
    // lists here and not in refresh, so update cannot run before start.
    if (c->live_) lists_.add(*c);
  }
  pendingStarts_.clear();
}

// --- lifecycle -------------------------------------------------------------------------------

void Engine::refresh(Component& c) {
  // Brings one component in line with its enabled flag, its object and its scene. It can be called
  // at any time: when nothing has changed it does nothing, and otherwise it runs awake once in the
  // component's life, then onEnable or onDisable.
  GameObject& go = c.gameObject();
  // A function and not a stored value, because awake may deactivate the object and the answer is
  // needed again afterwards.
  const auto objectLive = [&] {
    return go.scene().running() && go.activeInHierarchy() && !c.destroying_;
  };
  if (!c.awoken_ && objectLive()) {
    c.awoken_ = true;
    if (c.hooks(Hook::Awake)) c.awake();
  }
  const bool want = c.enabled_ && objectLive();
  if (want == c.live_) return;
  // Set before the hooks run, so a hook that leads back into refresh sees the new state and does
  // not repeat the change.
  c.live_ = want;
  go.liveHooksStale_ = true;
  if (want) {
    if (c.started_) {
      // A component that has started goes straight back to its lists; one that has not waits in
      // pendingStarts_ for its start.
      lists_.add(c);
    } else if (!c.pendingStart_) {
      c.pendingStart_ = true;
      pendingStarts_.push_back(c.id());
    }
    if (c.hooks(Hook::OnEnable)) c.onEnable();
  } else {
    lists_.remove(c);
    if (c.hooks(Hook::OnDisable)) c.onDisable();
  }
}

void Engine::wake(GameObject& object) {
  // Index loops, because awake and onEnable may add components or children while these vectors are
  // being walked.
  for (size_t i = 0; i < object.components_.size(); ++i) refresh(*object.components_[i]);
  for (size_t i = 0; i < object.children_.size(); ++i) wake(*object.children_[i]);
}

void Engine::scheduleCall(Component& component, const Method& method, float delay) {
  // The due time is in scaled game time, so a delay stretches when the game slows. A negative
  // delay counts as zero.
  calls_.schedule(component.id(), method, clock_.time + static_cast<double>(std::max(0.0f, delay)));
}

// --- objects ---------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  return (parent ? parent->scene() : *active_).createObject(std::move(name), parent);
}

namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

// Copies an object and everything below it, noting in `copies` which copy stands for which
// original. References still point into the original tree afterwards; remapReferences puts them
// right.
GameObject& cloneTree(const GameObject& source, Scene& into, GameObject* parent, CopyMap& copies) {
  GameObject& copy = into.createObject(source.name(), parent);
  copies[&source] = &copy;
  copy.setTag(source.tag());
  copy.setLayer(source.layer());
  copy.setActive(source.activeSelf());
  copy.transform().setLocalPose(source.transform().localPosition(),
                                source.transform().localRotation());
  copy.transform().setLocalScale(source.transform().localScale());
  for (const auto& c : source.components()) {
    const ComponentType& type = c->type();
    if (!type.clone) {
      Log::error("cannot copy component " + type.name + " of " + source.path() +
                 ": the class is not copyable");
      // Only this component is left out; the rest of the tree is still copied.
      continue;
    }
    copies[c.get()] = &copy.addComponent(type.clone(*c), type);
  }
  for (size_t i = 0; i < source.childCount(); ++i) {
    cloneTree(source.child(i), into, &copy, copies);
  }
  return copy;
}

// References into the copied tree point at the copies, as they did in the original.
void remapValue(const FieldType& type, void* value, const CopyMap& copies) {
  // Lists are followed down to their elements. A reference to something outside the copied tree is
  // not in the map and stays as it was, so a copied enemy still aims at the same player.
  if (type.kind == FieldKind::List) {
    const size_t n = type.listSize(value);
    for (size_t i = 0; i < n; ++i) remapValue(*type.element, type.listAt(value, i), copies);
  } else if (type.kind == FieldKind::ObjectRef || type.kind == FieldKind::ComponentRef) {
    const auto it = copies.find(type.getRef(value));
    if (it != copies.end()) type.setRef(value, it->second);
  }
}

void remapReferences(const CopyMap& copies) {
  // Runs once the whole tree is copied, since a reference may point to an object that is copied
  // later than its holder. It reaches the fields declared in reflect; a pointer kept in any other
  // member is not remapped.
  for (const auto& [original, copy] : copies) {
    auto* component = dynamic_cast<Component*>(copy);
    if (!component) continue;
    for (const Field& f : component->type().fields()) {
      remapValue(*f.type, f.address(component), copies);
    }
  }
}

GameObject& cloneWithReferences(const GameObject& original, Scene& limbo) {
  CopyMap copies;
  GameObject& copy = cloneTree(original, limbo, nullptr, copies);
  remapReferences(copies);
  return copy;
}

}  // namespace

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
  return instantiate(original, parent ? parent->scene() : *active_, parent);
}

GameObject& Engine::instantiate(const GameObject& original, Scene& scene, GameObject* parent) {
  // Put together in limbo, so no awake runs before all components, children and references are in
  // place.
  GameObject& copy = cloneWithReferences(original, *limbo_);
  moveToScene(copy, scene);
  if (parent) copy.transform().setParent(&parent->transform(), false);
  return copy;
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                GameObject* parent) {
  GameObject& copy = cloneWithReferences(original, *limbo_);
  if (parent) copy.transform().setParent(&parent->transform(), false);
  copy.transform().setPositionAndRotation(position, rotation);
  if (parent) {
    // Posed while still in limbo so it wakes where it belongs.
    copy.transform().setParent(nullptr, true);
    // moveToScene takes the object from its scene's roots, which is why the copy is detached
    // before this call and attached again after it.
    moveToScene(copy, parent->scene());
    copy.transform().setParent(&parent->transform(), true);
  } else {
    moveToScene(copy, *active_);
  }
  return copy;
}

void Engine::moveToScene(GameObject& root, Scene& scene) {
  if (&root.scene() == &scene) return;
  // Ownership passes from one scene to the other through this pointer.
  std::unique_ptr<GameObject> owned = root.scene().takeRoot(root);
  root.setSceneRecursive(scene);
  scene.addRoot(std::move(owned));
  // Comes last, when the whole tree already belongs to the new scene, because being live depends
  // on that scene running.
  root.updateActiveInHierarchy(true);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, even when a child is passed, since scenes own roots.
  moveToScene(rootOf(object), *persistent_);
}

void Engine::destroy(GameObject& object, float delay) {
  // Destroying waits for runDestroys, so the object stays usable for the rest of the frame's code.
  // The id makes a second request for the same object harmless: it resolves to nothing once the
  // object is gone.
  pendingDestroys_.push_back(
      {object.id(), clock_.time + static_cast<double>(std::max(0.0f, delay))});
}

void Engine::destroy(Component& component, float delay) {
  pendingDestroys_.push_back(
      {component.id(), clock_.time + static_cast<double>(std::max(0.0f, delay))});
}

void Engine::runDestroys() {
  // Destroys asked for by onDestroy handlers join this same pass.
  for (size_t i = 0; i < pendingDestroys_.size();) {
    if (pendingDestroys_[i].due > clock_.time + FrameClock::tolerance) {
      ++i;
      continue;
    }
    const ObjectId target = pendingDestroys_[i].target;
    // Taken off the list before the hooks run, as they may append to it. The index stays put,
    // because the next entry has moved into this place.
    pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    Object* object = Object::resolve(target);
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      destroyNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
      destroyNow(*c);
    }
  }
}

void Engine::destroyNow(GameObject& object) {
  // Stops an onDestroy handler from destroying the same tree a second time.
  if (object.isDestroying()) return;
  std::vector<GameObject*> order;
  object.markDestroying(order);
  for (GameObject* o : order) {
    // The whole tree is switched off before the first onDestroy, so no handler finds a sibling or
    // child still live.
    for (size_t i = 0; i < o->components_.size(); ++i) refresh(*o->components_[i]);
  }
  for (GameObject* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // A component that never awoke gets no onDestroy, so the two hooks come in pairs.
      if (c.awoken_ && c.hooks(Hook::OnDestroy)) c.onDestroy();
    }
    for (EngineSystem* s : systems_) s->objectDestroyed(*o);
  }
  Scene& scene = object.scene();
  if (GameObject* parent = object.parent()) {
    auto& siblings = parent->children_;
    // The parent's list owns the object, so erasing the entry frees it and all its children.
    // `object` must not be touched after this.
    std::erase_if(siblings, [&object](const auto& c) { return c.get() == &object; });
  } else {
    scene.takeRoot(object).reset();
  }
}

void Engine::destroyNow(Component& component) {
  if (component.destroying_) return;
  // Must be set before refresh, which reads it to decide that the component is no longer live.
  component.destroying_ = true;
  refresh(component);
  if (component.awoken_ && component.hooks(Hook::OnDestroy)) component.onDestroy();
  auto& list = component.gameObject().components_;
  // Frees the component; the reference is dead from here on.
  std::erase_if(list, [&component](const auto& c) { return c.get() == &component; });
}

// --- finding ---------------------------------------------------------------------------------

GameObject* Engine::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  for (const Scene* scene : {active_.get(), persistent_.get()}) {
    scene->forEachObject([&](GameObject& o) {
      // The walk cannot be stopped from inside, so later matches are passed over. The active scene
      // is searched first and wins over the persistent one.
      if (!found && o.activeInHierarchy() && o.compareTag(tag)) found = &o;
    });
    if (found) break;
  }
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const Scene* scene : {active_.get(), persistent_.get()}) {
    scene->forEachObject([&](GameObject& o) {
      if (o.activeInHierarchy() && o.compareTag(tag)) out.push_back(&o);
    });
  }
  return out;
}

GameObject* Engine::find(std::string_view path) const {
  if (GameObject* o = active_->find(path)) return o;
  return persistent_->find(path);
}

void Engine::forEachLiveComponent(const std::function<bool(Component&)>& visit) const {
  bool going = true;
  for (const Scene* scene : {active_.get(), persistent_.get()}) {
    scene->forEachObject([&](GameObject& o) {
      if (!going || !o.activeInHierarchy() || o.isDestroying()) return;
      for (const auto& c : o.components()) {
        // Once visit returns false the remaining components are skipped. Disabled ones are visited
        // too, so callers that want live ones must test for it.
        if (going && !c->destroying_) going = visit(*c);
      }
    });
  }
}

// --- scenes ----------------------------------------------------------------------------------

void Engine::registerScene(const std::string& name, SceneFactory factory) {
  // Registering a name again replaces its factory.
  registry_[name] = std::move(factory);
}

void Engine::registerScene(const std::string& name, std::function<void(Scene&)> build) {
  registerScene(name, sceneFromFunction(std::move(build)));
}

bool Engine::hasScene(std::string_view name) const {
  return registry_.contains(name);
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : registry_) names.push_back(name);
  return names;
}

std::optional<Engine::PendingLoad> Engine::startLoad(const std::string& name) {
  const auto it = registry_.find(name);
  if (it == registry_.end()) {
    Log::error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return std::nullopt;
  }
  // Creates the empty scene and its loader; building waits for applySceneLoad, so asking for a
  // load from inside a hook leaves the current scene untouched.
  return PendingLoad{name, it->second(), std::make_unique<Scene>(*this, name), nullptr};
}

bool Engine::loadScene(const std::string& name) {
  auto load = startLoad(name);
  if (!load) return false;
  // There is room for one waiting load, so a later request replaces an earlier one.
  pendingLoad_ = std::move(load);
  return true;
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
  auto load = startLoad(name);
  if (!load) return nullptr;
  load->handle = std::make_shared<AsyncLoad>();
  auto handle = load->handle;
  pendingLoad_ = std::move(load);
  return handle;
}

void Engine::applySceneLoad() {
  if (!pendingLoad_) return;
  PendingLoad& load = *pendingLoad_;
  if (!load.handle) {
    // Without a handle the scene is built to its end within this frame; with one, each frame
    // advances the loader once.
    while (load.loader->advance(*load.scene) < 1.0f && !load.loader->failed()) {
    }
  } else if (load.handle->progress < 0.9f) {
    const float built = load.loader->advance(*load.scene);
    // Building fills the first nine tenths: a scene half built shows 0.45.
    load.handle->progress = 0.9f * std::clamp(built, 0.0f, 1.0f);
  }
  if (load.loader->failed()) {
    // The half-built scene never ran, so dropping it calls no hooks.
    Log::error("Scene '" + load.name + "' couldn't be loaded; '" + active_->name() +
               "' stays active");
    if (load.handle) load.handle->failed = true;
    pendingLoad_.reset();
    return;
  }
  // A finished load comes back here each frame until its activation is allowed.
  if (load.handle && (load.handle->progress < 0.9f || !load.handle->allowSceneActivation)) return;
  std::unique_ptr<Scene> scene = std::move(load.scene);
  std::shared_ptr<AsyncLoad> handle = load.handle;
  // Everything needed is moved out and the slot emptied first, because hooks run by activate may
  // ask for another load, which a later reset would throw away.
  pendingLoad_.reset();
  activate(std::move(scene));
  if (handle) {
    handle->progress = 1;
    handle->isDone = true;
  }
}

void Engine::activate(std::unique_ptr<Scene> scene) {
  // The old scene's objects go first, with their hooks; its delayed calls and routines die
  // with its components.
  while (active_->rootCount() > 0) destroyNow(active_->root(active_->rootCount() - 1));
  active_ = std::move(scene);
  // Must come before the waking below, as refresh makes nothing live in a scene that is not
  // running.
  active_->running_ = true;
  // A root may leave the scene while it wakes (dontDestroyOnLoad in awake), so the roots to wake
  // are taken first.
  std::vector<Ref<GameObject>> roots;
  roots.reserve(active_->rootCount());
  for (size_t i = 0; i < active_->rootCount(); ++i) roots.emplace_back(&active_->root(i));
  for (const Ref<GameObject>& root : roots) {
    // A root may have been destroyed while an earlier one woke, which leaves its Ref empty.
    if (root) wake(*root);
  }
  for (EngineSystem* s : systems_) s->sceneActivated(*active_);
}

// --- notifications and state -----------------------------------------------------------------

void Engine::notifyPause(bool paused) {
  forEachLiveComponent([paused](Component& c) {
    // Components hear of it before the systems do, and a disabled component is not told.
    if (c.isActiveAndEnabled() && c.hooks(Hook::OnApplicationPause)) c.onApplicationPause(paused);
    return true;
  });
  for (EngineSystem* s : systems_) s->applicationPause(paused);
}

void Engine::notifyQuit() {
  forEachLiveComponent([](Component& c) {
    if (c.isActiveAndEnabled() && c.hooks(Hook::OnApplicationQuit)) c.onApplicationQuit();
    return true;
  });
  for (EngineSystem* s : systems_) s->applicationQuit();
}

void Engine::addStateContributor(std::function<void(std::string&)> contributor) {
  contributors_.push_back(std::move(contributor));
}

std::string Engine::stateText() const {
  std::string out;
  // The text follows the order of the scene walk, so two runs match only if they also made their
  // objects in the same order. Contributors add their parts after both scenes, in the order they
  // were registered.
  for (const Scene* scene : {active_.get(), persistent_.get()}) {
    out += "scene " + scene->name() + "\n";
    scene->forEachObject([&out](GameObject& o) {
      const Transform& t = o.transform();
      out += o.path();
      out += o.activeSelf() ? " on" : " off";
      appendVec(out, t.localPosition());
      appendVec(out, Rotation::toEuler(t.localRotation()));
      appendVec(out, t.localScale());
      out += '\n';
    });
  }
  for (const auto& contribute : contributors_) contribute(out);
  return out;
}

uint64_t Engine::stateHash() const {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (const char ch : stateText()) {
    // The cast keeps bytes above 127 from being sign-extended into the upper bits.
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  return hash;
}

// --- Time ------------------------------------------------------------------------------------

float Time::deltaTime() {
  const FrameClock& c = Engine::current().clock();
  // Gives the fixed step inside fixedUpdate and the scaled frame time elsewhere, so movement
  // written as speed times deltaTime() suits both.
  return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(Engine::current().clock().unscaledDeltaTime);
}
float Time::time() {
  return static_cast<float>(Engine::current().clock().time);
}
float Time::unscaledTime() {
  return static_cast<float>(Engine::current().clock().unscaledTime);
}
float Time::timeScale() {
  return static_cast<float>(Engine::current().clock().timeScale);
}
void Time::setTimeScale(float scale) {
  // Game time must not run backwards, so a negative scale becomes 0, which pauses the game.
  Engine::current().clock().timeScale = static_cast<double>(std::max(0.0f, scale));
}
float Time::fixedDeltaTime() {
  return static_cast<float>(Engine::current().clock().fixedDeltaTime);
}
void Time::setFixedDeltaTime(float seconds) {
  // Zero or less is ignored: such a step would never use up the accumulator, and the loop in
  // runFixedSteps would not end.
  if (seconds > 0) Engine::current().clock().fixedDeltaTime = static_cast<double>(seconds);
}
uint64_t Time::frameCount() {
  return Engine::current().clock().frameCount;
}

}  // namespace vigil
