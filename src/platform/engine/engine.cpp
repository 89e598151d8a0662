// The engine step and deferred destruction.
#include "platform/engine/engine.h"

namespace tp {

Engine::Engine()
    : persistent_(std::make_unique<GameObject>("Persistent")), scenes_(*this) {
  current_ = this;
  Time::Reset();
  dirty_ = true;
  persistent_->SetSceneRoot(true);
}

Engine::~Engine() {
  // Everything is torn down while current_ is still set, because component destructors reach the
  // engine through it to leave the lists.
  scenes_.Unload();
  FlushDestroyed();
  DestroyNow(std::move(persistent_));
  current_ = nullptr;
}

void Engine::AddSystem(FramePhase phase, System system) { systems_.emplace_back(phase, std::move(system)); }

void Engine::MarkDirty(const GameObject& changed, Change change) {
  if (dirty_) return;  // the whole screen is drawn anyway
  // With no hook set, or when the hook declines the change, the whole screen is redrawn.
  if (areaHook_ && areaHook_(changed, change)) areaDirty_ = true;
  else dirty_ = true;
}

bool Engine::TakeDirty() {
  bool d = dirty_;
  dirty_ = false;
  return d;
}

bool Engine::TakeAreaDirty() {
  bool d = areaDirty_;
  areaDirty_ = false;
  return d;
}

void Engine::Register(Component* c) {
  // Serials only grow and start at 1, so a new entry lands at the end of the list and 0 means not
  // registered.
  c->serial_ = nextSerial_++;
  registered_.Insert(c, c->serial_);
  // Sequences started before Awake could not be noted then; they join the walk here.
  if (c->HasSequences()) NoteSequences(c);
}

void Engine::NoteEnabled(Component* c) {
  // Once the empty base Update has run, enabling the component again does not bring it back into
  // the walk.
  if (c->updates_ && c->serial_) updating_.Insert(c, c->serial_);
}

void Engine::NoteDisabled(Component* c) { updating_.Remove(c, c->serial_); }

void Engine::Unregister(Component* c) {
  registered_.Remove(c, c->serial_);
  updating_.Remove(c, c->serial_);
  sequenced_.Remove(c, c->serial_);
}

void Engine::NoteSequences(Component* c) {
  // The flag mirrors membership in sequenced_; Tick clears it when the component drops out.
  if (c->sequenced_) return;
  c->sequenced_ = true;
  sequenced_.Insert(c, c->serial_);
}

void Engine::QueueDestroy(GameObject* o) {
  o->pendingDestroy_ = true;
  destroyObjects_.emplace_back(o);
}

void Engine::QueueDestroy(Component* c) { destroyComponents_.emplace_back(c); }

void Engine::RunSystems(FramePhase phase) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].first == phase) systems_[i].second();
}

void Engine::RunStarts() {
  // A Start may create components whose Start must also run before their first Update.
  while (!startQueue_.empty()) {
    // Taking the queue away lets a Start queue more without disturbing this loop; the outer loop
    // then runs those too.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& h : queue) {
      Component* c = h.get();
      // An entry skipped as inactive or disabled is not lost: RunEnable queues it again while
      // started_ is false.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::Tick() {
  Time::Advance();
  RunSystems(FramePhase::Input);
  RunStarts();
  // A component registered during a walk is first visited by the next step's.
  updating_.Walk(
      nextSerial_,
      [](Component* c) {
        // A component enabled during this walk may not have had its Start yet, so its Update
        // waits.
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
      },
      [](Component* c) { return c->updates_; });
  sequenced_.Walk(
      nextSerial_,
      [](Component* c) {
        // Being disabled does not stop sequences, so only the object's active state is tested.
        if (c->HasSequences() && !c->destroyed_ && c->gameObject_->activeInHierarchy()) c->StepSequences();
      },
      [](Component* c) {
        c->sequenced_ = c->HasSequences();
        return c->sequenced_;
      });
  RunSystems(FramePhase::AfterUpdate);
  FlushDestroyed();
  scenes_.ProcessPending();
  // Catches whatever the scene change itself queued for destruction.
  FlushDestroyed();
  RunStarts();  // a freshly loaded scene starts before it is first drawn
  registered_.Compact();
  updating_.Compact();
  sequenced_.Compact();
}

void Engine::Render() { RunSystems(FramePhase::Render); }

void Engine::Step() {
  Tick();
  Render();
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
  // The small slack absorbs rounding in the summed time: at 1/60 s a step, 1 second gives 60
  // steps, not 61.
  double end = Time::unscaledTime() + seconds - 1e-9;
  while (Time::unscaledTime() < end) Step();
}

void Engine::BroadcastApplicationPause(bool paused) {
  registered_.Walk(
      nextSerial_,
      [paused](Component* c) {
        if (!c->destroyed_) c->OnApplicationPause(paused);
      },
      [](Component*) { return true; });
}

namespace {

// Lists a parent's components before those of its children, which is the order OnDestroy follows.
void TearDown(GameObject* o, std::vector<Component*>& order) {
  for (auto& c : o->components()) order.push_back(c.get());
  for (auto& child : o->children()) TearDown(child.get(), order);
}

}  // namespace

void Engine::DestroyNow(std::unique_ptr<GameObject> root) {
  if (!root) return;
  if (root->sceneRoot_) root->SetSceneRoot(false);  // OnDisable for the active part of the tree
  std::vector<Component*> order;
  TearDown(root.get(), order);
  for (Component* c : order) {
    if (c->destroyed_) continue;
    // Does nothing where OnDisable has already run, so each enable is matched once.
    c->RunDisable();
    c->StopAllSequences();
    // Set before OnDestroy, so enabling or starting a sequence from inside it has no effect.
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  // Memory goes only after every OnDestroy has run, so they can still reach one another's
  // components.
  root.reset();
  Engine::MarkDirty();
}

void Engine::FlushDestroyed() {
  // An OnDestroy may queue further objects or components, so this repeats until both queues stay
  // empty.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c || c->destroyed_) continue;
      c->RunDisable();
      c->StopAllSequences();
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      c->gameObject_->RemoveComponent(c);
      Engine::MarkDirty();
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objects) {
      GameObject* o = h.get();
      if (!o || !o->parent_) continue;  // went with an ancestor, or a root the scene manager owns
      DestroyNow(o->Detach());
    }
  }
}

}  // namespace tp
