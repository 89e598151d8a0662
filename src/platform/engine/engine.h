// The engine step: input, Start and Update, sequences, per-frame systems, deferred destruction, scene changes,
// then drawing. Every step is Time::kStep long; FrameLoop paces steps to real time in a window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace tp {

enum class FramePhase {
  Input,        // events reach the UI before behaviour runs
  AfterUpdate,  // tweens, animators
  Render,       // drawing, only when something changed
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; nullptr when none exists (plain unit tests of pure code).
  static Engine* current() { return current_; }

  SceneManager& scenes() { return scenes_; }
  // Objects marked persistent live here and survive scene loads.
  GameObject& persistentRoot() { return *persistent_; }

  // One step of the game (Time::kStep) without drawing: several may run before one draw.
  void Tick();
  // The render phase: draws when something changed.
  void Render();
  // Tick then Render: one frame as the tests and the harness run it.
  void Step();
  void StepFrames(int frames);
  // Steps until `seconds` of unscaled time have passed (an exact number of steps).
  void StepSeconds(double seconds);

  using System = std::function<void()>;
  void AddSystem(FramePhase phase, System system);

  // Something on screen changed; the next render phase draws. With the object that changed, the renderer may
  // take the change as confined to an area it knows (an object animating inside a declared rectangle).
  // `Moved`: its place, scale or turn; `Look`: how it is drawn (colour, picture).
  enum class Change { Moved, Look };
  static void MarkDirty() { dirty_ = true; }
  static void MarkDirty(const GameObject& changed, Change change = Change::Moved);
  // Whether a change to an object was taken as confined to an area; set by the renderer.
  using AreaHook = std::function<bool(const GameObject&, Change)>;
  static void SetAreaHook(AreaHook hook) { areaHook_ = std::move(hook); }
  // Whole screen to redraw (clears the mark; the area mark stays for TakeAreaDirty).
  static bool TakeDirty();
  // Only areas to redraw (clears the mark).
  static bool TakeAreaDirty();
  static bool IsDirty() { return dirty_ || areaDirty_; }
  // The renderer counts the frames it presents (whole or in part): the frame loop slows down while none are.
  static void NotePresented() { ++presents_; }
  static long long presentCount() { return presents_; }

  // Tells every live component that the application goes to (or returns from) the background.
  void BroadcastApplicationPause(bool paused);

  // ---- used by GameObject/Component ----------------------------------------------------------------------
  void Register(Component* c);
  void Unregister(Component* c);
  // A registered component was enabled (or disabled) where it is active: it joins (or leaves) the update walk.
  void NoteEnabled(Component* c);
  void NoteDisabled(Component* c);
  // A registered component's first running sequence: it joins the sequence walk.
  void NoteSequences(Component* c);
  void QueueStart(Component* c) { startQueue_.push_back(Handle<Component>(c)); }
  void QueueDestroy(GameObject* o);
  void QueueDestroy(Component* c);
  // Destroys every queued object and component now (end of frame; also before a scene swap).
  void FlushDestroyed();
  // Tears down a whole tree at once: OnDisable where active, OnDestroy for every awoken component, then frees it.
  void DestroyNow(std::unique_ptr<GameObject> root);

 private:
  void RunStarts();
  void RunSystems(FramePhase phase);

  static inline Engine* current_ = nullptr;
  static inline bool dirty_ = true;
  static inline bool areaDirty_ = false;
  static inline long long presents_ = 0;
  static inline AreaHook areaHook_;

  std::unique_ptr<GameObject> persistent_;
  SceneManager scenes_;
  // Serials give registration order; shared by every engine, so a component can only match its own entry.
  static inline std::uint64_t nextSerial_ = 1;
  // Every registered component; of them, the enabled ones on active objects whose Update was not yet found
  // empty, and those with sequences. A still screen's step walks only the two short lists.
  ComponentList registered_;
  ComponentList updating_;
  ComponentList sequenced_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<std::pair<FramePhase, System>> systems_;
};

}  // namespace tp
