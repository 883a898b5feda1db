/*
 * Owns the game objects and takes their components through waking, starting, the frame steps,
 * coroutines and destruction. objects_ holds the ownership, while components_ is a flat list of
 * raw pointers in registration order that the step loops walk. Enabling a component queues it in
 * pendingStart_, and RunStarts empties that queue. Destroy only queues a target; FlushDestroys
 * runs the callbacks and frees the memory. Callbacks can re-enter the world almost anywhere, so
 * flags are set before the call they guard and the lists are walked by index.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace pl {

World::World(Clock& clock) : clock_(clock) {}

World::~World() {
  // Suspended sequences go first, while the objects they may refer to still exist.
  for (auto& r : coroutines_)
    if (r.handle) r.handle.destroy();
  coroutines_.clear();
  // Tear down without lifecycle calls into half-gone neighbours: OnDestroy
  // still runs for every awoken component, roots first.
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->transform().parent()) roots.push_back(o.get());
  for (GameObject* r : roots) Teardown(r);
  objects_.clear();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* g = objects_.back().get();
  // Attached before live_ is set, so the one activation walk is the RefreshActive below. Passing
  // false keeps the local pose, which places the object relative to its parent.
  if (parent) g->transform().SetParent(parent, false);
  g->live_ = true;
  g->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
  return g;
}

GameObject* World::CreateStaged(std::string name) {
  // The world owns the object already, but it is not live and no callbacks run. The caller
  // finishes with Activate, or with DiscardStaged if the build failed.
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  return objects_.back().get();
}

void World::Activate(const std::vector<GameObject*>& staged, const std::function<void(float)>& done) {
  // Every staged object is live and registered before the first Awake runs, so the parent test
  // below does not depend on the order of the list.
  for (GameObject* g : staged) {
    g->live_ = true;
    for (auto& c : g->components_) RegisterComponent(c.get());
  }
  // RegisterComponent ran no steps while the object was inactive; now bring
  // each object (and so its components, in order) to life, roots first.
  for (size_t i = 0; i < staged.size(); ++i) {
    GameObject* g = staged[i];
    if (!g) continue;
    Transform* p = g->transform().parent();
    if (p && p->gameObject().live_ && std::find(staged.begin(), staged.end(), &p->gameObject()) != staged.end())
      continue;  // reached through its parent
    g->RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
    // Objects reached through a parent report nothing: with four staged and roots at indexes 0 and
    // 2, the shares are 0.25 and 0.75.
    if (done) done(static_cast<float>(i + 1) / static_cast<float>(staged.size()));
  }
}

void World::DiscardStaged(const std::vector<GameObject*>& staged) {
  // For objects that were never activated: no OnDisable or OnDestroy runs, and components_ is not
  // purged, so a registered component would leave a dangling pointer there.
  std::unordered_set<GameObject*> dead(staged.begin(), staged.end());
  for (GameObject* g : staged) {
    // Only links to a parent outside the set are cut, since that parent survives and would keep a
    // pointer to a freed child.
    if (g->transform().parent() && !dead.count(&g->transform().parent()->gameObject()))
      g->transform().SetParent(nullptr, false);
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [&](auto& o) { return dead.count(o.get()) > 0; }),
                 objects_.end());
}

void World::RegisterComponent(Component* c) {
  components_.push_back(c);
  GameObject& g = c->gameObject();
  // On an inactive object the component is only listed; ActivateChanged wakes it when the object
  // becomes active.
  if (!g.activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // The active state is tested again because Awake may have switched the object off.
  // enabledCalled_ records that OnEnable ran, which pairs it with one OnDisable later.
  if (c->enabled_ && !c->enabledCalled_ && g.activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void World::ActivateChanged(GameObject* g, bool nowActive) {
  // Index loop: a step may add components to this object.
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    // A component already due for destruction is neither woken nor disabled here; its last
    // callbacks belong to the destroy pass.
    if (c->destroyRequested()) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->enabledCalled_ && g->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_) pendingStart_.push_back(c);
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Switching the object off ends its coroutines, while ComponentEnabledChanged leaves them
      // running. started_ is kept, so switching it on again does not repeat Start.
      StopCoroutines(c);
    }
    c->RefreshRunnable();
  }
}

void World::ComponentEnabledChanged(Component* c) {
  GameObject& g = c->gameObject();
  // Refreshed ahead of the early return so that a component on an inactive object is up to date
  // too, and once more at the end because the callbacks may have changed the state.
  c->RefreshRunnable();
  if (!g.live_ || !g.activeInHierarchy()) return;
  if (c->enabled_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_) pendingStart_.push_back(c);
  } else if (!c->enabled_ && c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->RefreshRunnable();
}

void World::Destroy(Object* target, float delay) {
  if (!target) return;
  if (delay > 0.0f) {
    // The target is not marked yet, so it goes on working until it is due. A typed reference is
    // kept so that FlushDestroys can tell whether the target has gone in the meantime.
    Delayed d{target, {}, {}, clock_.time() + delay};
    if (auto* g = dynamic_cast<GameObject*>(target))
      d.obj = g;
    else if (auto* c = dynamic_cast<Component*>(target))
      d.comp = c;
    delayed_.push_back(std::move(d));
    return;
  }
  // The mark keeps a target from being queued twice, and the searches skip it from now on although
  // its memory stays until the flush.
  if (target->destroyRequested_) return;
  target->destroyRequested_ = true;
  if (auto* c = dynamic_cast<Component*>(target)) c->RefreshRunnable();
  pendingDestroy_.emplace_back(target);
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // Starts at the root, so asking for a child keeps its parents and siblings as well.
  Transform* root = obj->transform().root();
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().persistent_ = true;
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

void World::DestroySceneObjects() {
  // Roots are enough, as their children go with them. Objects that are not live are passed over,
  // which spares a new scene that is staged but not yet activated.
  for (auto& o : objects_)
    if (!o->persistent_ && !o->transform().parent() && o->live_) Destroy(o.get());
  // Delayed destroys of scene objects go with the scene.
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](const Delayed& d) {
                                  GameObject* g = d.obj ? d.obj.get() : (d.comp ? &d.comp->gameObject() : nullptr);
                                  return !g || !g->persistent();
                                }),
                 delayed_.end());
  FlushDestroys();
}

GameObject* World::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyRequested_ && o->name == name) return o.get();
  return nullptr;
}

Component* World::FindByType(std::type_index type, Component* (*cast)(Component*)) {
  // The cache holds the last hit for a type and is checked before use, because that component may
  // have been destroyed or deactivated. A miss is not cached, so looking for an absent type scans
  // the whole list each time.
  auto it = typeCache_.find(type);
  if (it != typeCache_.end()) {
    Component* c = it->second.get();
    if (c && !c->destroyRequested() && c->gameObject().activeInHierarchy()) return c;
  }
  for (Component* c : components_) {
    // Entries can be null: destroying a single component blanks its slot until the flush compacts
    // the list.
    if (!c || c->destroyRequested() || !c->gameObject().activeInHierarchy()) continue;
    if (Component* t = cast(c)) {
      typeCache_[type] = Ref<Component>(t);
      return t;
    }
  }
  return nullptr;
}

void World::RunStarts() {
  // Index loop: a Start may enable further components.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // A component disabled and enabled again before its Start is queued twice, and started_ drops
    // the second entry. One that is disabled now is dropped as well, and is queued again when it
    // is next enabled.
    if (!c || c->started_ || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->RefreshRunnable();
    c->Start();
  }
  pendingStart_.clear();
}

namespace {
template <class F>
void ForEachRunning(const std::vector<Component*>& comps, unsigned step, F&& f) {
  // The count is taken up front, so components added during a step first run in the next pass. The
  // second bound covers a list that shrinks meanwhile.
  size_t n = comps.size();
  for (size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* c = comps[i];
    if (c && c->runnable() && !c->stepUnused(step)) f(c);
  }
}
}  // namespace

void World::RunFixedUpdate() {
  ForEachRunning(components_, Component::kFixedUpdateStep, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
  ForEachRunning(components_, Component::kUpdateStep, [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
  ForEachRunning(components_, Component::kLateUpdateStep, [](Component* c) { c->LateUpdate(); });
}
void World::RunOnGUI() {
  ForEachRunning(components_, Component::kOnGUIStep, [](Component* c) { c->OnGUI(); });
}
void World::RunApplicationQuit() {
  // Every awake component on an active object hears it, started or not.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->awoken_ && !c->destroyRequested() && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
  }
}

void World::RunApplicationPause(bool paused) {
  ForEachRunning(components_, 0, [paused](Component* c) { c->OnApplicationPause(paused); });
}

CoroutineRef World::StartCoroutine(Component* owner, Coroutine c) {
  // The handle now belongs to the world, so each path from here must store it or destroy it.
  Coroutine::Handle h = c.release();
  if (!h) return nullptr;
  CoroutineRef state = h.promise().state;
  if (!owner->gameObject().activeInHierarchy()) {
    Log::Write("Coroutine couldn't be started because the game object '" + owner->gameObject().name + "' is inactive");
    h.destroy();
    state->stopped = true;
    return state;
  }
  Running r{Ref<Component>(owner), owner, h, state, clock_.frameCount()};
  // The first stretch runs at once, inside this call. A sequence that ends without waiting is
  // never stored, and its state already says done.
  if (Resume(r)) {
    coroutines_.push_back(r);
  }
  return state;
}

// Runs the sequence up to its next wait. False once it has ended.
bool World::Resume(Running& r) {
  r.handle.resume();
  if (r.handle.done() || r.state->done) {
    r.state->done = true;
    r.handle.destroy();
    r.handle = {};
    return false;
  }
  r.suspendedFrame = clock_.frameCount();
  CoroutineState& s = *r.state;
  // At this point until holds a length and becomes a deadline: a wait of 2 seconds begun at time
  // 10 gives 12.
  if (s.wait == CoroutineState::Wait::GameTime) s.until += clock_.time();
  if (s.wait == CoroutineState::Wait::RealTime) s.until += clock_.realtimeSinceStartup();
  return true;
}

void World::StopCoroutines(const Component* owner) {
  // Only marks the sequences, since one of them may be the caller and its frame cannot be freed
  // while it runs. ResumeCoroutines frees them later.
  for (auto& r : coroutines_)
    if (r.ownerKey == owner) r.state->stopped = true;
}

void World::ResumeCoroutines() {
  size_t n = coroutines_.size();
  for (size_t i = 0; i < n && i < coroutines_.size(); ++i) {
    // Works on a copy, because the resumed code may start another coroutine and make the vector
    // reallocate. The state is shared, so a stop request still reaches it.
    Running r = coroutines_[i];
    if (!r.handle || r.state->stopped || !r.owner) continue;
    // A sequence suspended in frame 7 can resume in frame 8 at the earliest, even if its wait is
    // already over.
    if (r.suspendedFrame >= clock_.frameCount()) continue;  // waits at least one frame
    CoroutineState& s = *r.state;
    bool ready = false;
    switch (s.wait) {
      case CoroutineState::Wait::None:
      case CoroutineState::Wait::Frame: ready = true; break;
      case CoroutineState::Wait::GameTime: ready = clock_.time() >= s.until - 1e-9; break;
      case CoroutineState::Wait::RealTime: ready = clock_.realtimeSinceStartup() >= s.until - 1e-9; break;
      case CoroutineState::Wait::Until: ready = !s.predicate || s.predicate(); break;
    }
    if (!ready) continue;
    // Cleared before resuming, or a finished timed wait would be taken for a new one and have the
    // clock added again in Resume.
    s.wait = CoroutineState::Wait::None;
    bool alive = Resume(r);
    coroutines_[i] = r;
    if (!alive) coroutines_[i].handle = {};
  }
  // Drop ended and stopped sequences.
  coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(),
                                   [](Running& r) {
                                     if (r.handle && (r.state->stopped || !r.owner)) {
                                       // Also set when only the owner has gone, so whoever holds
                                       // the state sees that the sequence ended early.
                                       r.state->stopped = true;
                                       r.handle.destroy();
                                       r.handle = {};
                                     }
                                     return !r.handle;
                                   }),
                    coroutines_.end());
}

void World::FlushDestroys() {
  // A nested call returns at once; what it wanted destroyed is already queued, and the outer loop
  // below picks it up.
  if (flushing_) return;
  flushing_ = true;
  double now = clock_.time();
  for (size_t i = 0; i < delayed_.size();) {
    Delayed& d = delayed_[i];
    if (d.due <= now + 1e-9) {
      // Fetched before the erase, which invalidates d. The index stays put afterwards because the
      // next entry has moved into this slot.
      Object* t = d.obj ? static_cast<Object*>(d.obj.get()) : static_cast<Object*>(d.comp.get());
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (t) Destroy(t);
    } else {
      ++i;
    }
  }
  bool any = false;
  // OnDestroy may ask for more destroys: loop until none are left.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<Object>> batch;
    // Swapped out so that callbacks can append to pendingDestroy_ while the batch is being walked.
    // An entry can turn null when an earlier one freed it.
    batch.swap(pendingDestroy_);
    for (auto& ref : batch) {
      Object* o = ref.get();
      if (!o) continue;
      any = true;
      if (auto* g = dynamic_cast<GameObject*>(o))
        DestroyNow(g);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyNow(c);
    }
  }
  if (any || componentsDirty_) {
    auto gone = [](Component* c) { return c == nullptr || c->gameObject().dying_; };
    // Both pointer lists are purged before objects_, because the test reads the owning object,
    // which must still exist.
    components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone), pendingStart_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->dying_; }), objects_.end());
    componentsDirty_ = false;
  }
  flushing_ = false;
}

// Runs OnDisable and OnDestroy over an object tree, children last.
void World::Teardown(GameObject* g) {
  // Remembered before the flag is cleared, since OnDisable is due only if the object was active.
  // The flag is cleared on this object alone, so each child still finds its own earlier state.
  bool wasActive = g->activeInHierarchy_;
  g->activeInHierarchy_ = false;
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    StopCoroutines(c);
    c->runnable_ = false;
    // Caught per component, so an exception in one does not keep the remaining components and
    // children from being torn down.
    try {
      if (wasActive && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
    } catch (const std::exception& e) {
      Log::Write(std::string("error while destroying ") + g->name + ": " + e.what());
    }
  }
  // Copied, because a callback in a child may change the parent's list during the walk.
  std::vector<Transform*> kids = g->transform().children();
  for (Transform* k : kids) Teardown(&k->gameObject());
}

void World::DestroyNow(GameObject* g) {
  Teardown(g);
  // Mark the tree; the world frees it in one pass once the batch is done.
  std::vector<Transform*> stack{&g->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().dying_ = true;
    for (Transform* c : t->children()) stack.push_back(c);
  }
  // Detached so that a surviving parent keeps no pointer to the tree about to be freed.
  if (g->transform().parent()) {
    g->live_ = false;  // no activation walk while detaching
    g->transform().SetParent(nullptr, false);
  }
  componentsDirty_ = true;
}

void World::DestroyNow(Component* c) {
  GameObject& g = c->gameObject();
  StopCoroutines(c);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  // Blanked rather than erased, so a loop walking these lists by index keeps its place. It has to
  // happen before the erase below, which frees the component at once, unlike a game object, which
  // lasts until the end of the flush.
  std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  auto& list = g.components_;
  list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
  componentsDirty_ = true;
}

}  // namespace pl
