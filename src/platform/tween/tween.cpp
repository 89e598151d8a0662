// Tween requests: argument checks, the "from" variants, and the runner installed on the current engine.
#include "platform/tween/tween.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/log.h"
#include "platform/tween/tween_runner.h"

namespace tp {

namespace {

// The runner lives in the engine's AfterUpdate system and goes with the engine; this only watches it.
Engine* installedOn = nullptr;
std::weak_ptr<TweenRunner> installedRunner;
// Starts at 1 because id 0 in a TweenStart means the request was refused.
TweenId nextId = 1;

// Installs the tween pass on first use, so a request needs no setup. The raw pointer stays valid
// after the temporary lock because the system registered with the engine holds the owning
// reference.
TweenRunner* CurrentRunner() {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  Tween::Install(*engine);
  return installedRunner.lock().get();
}

// Looks at the runner without installing one (stopping or counting needs none).
TweenRunner* ExistingRunner() {
  // A runner installed on a different engine than the current one is not used, so its tweens are
  // neither stopped nor counted from here.
  if (!Engine::current() || installedOn != Engine::current()) return nullptr;
  return installedRunner.lock().get();
}

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
// An absent value passes, so components the caller left out do not cause a refusal.
bool Finite(const std::optional<float>& v) { return !v || Finite(*v); }
bool Finite(const std::optional<Vec3>& v) { return !v || Finite(*v); }

// Logs the refusal and returns the same text with id 0, which makes the TweenStart test false.
TweenStart Refuse(const char* op, const GameObject* object, const std::string& why) {
  std::string where = object ? " on '" + (object->Path().empty() ? object->name() : object->Path()) + "'" : "";
  std::string message = std::string("Tween ") + op + where + ": " + why;
  Log::Error(message);
  return {0, message};
}

// The checks every kind shares; an empty string when the timing is usable.
template <class Args>
std::string TimingError(const Args& a) {
  // The finite test comes first because NaN < 0 is false and would slip through. Zero is allowed:
  // the tween then completes on its first step.
  if (!Finite(a.time) || a.time < 0) return "time must be a finite number of seconds, 0 or more";
  if (!Finite(a.delay) || a.delay < 0) return "delay must be a finite number of seconds, 0 or more";
  if (a.speed && (!Finite(*a.speed) || *a.speed <= 0)) return "speed must be a finite number above 0";
  // With a speed the duration is unknown until the track measures its distance at the start, so
  // that case is left to the runner, which drops the loop if the duration comes out as 0.
  if (a.loop != LoopType::None && !a.speed && a.time <= 0) return "a looping tween needs a time above 0";
  return {};
}

// These overloads bring the differently named fields of the argument structs into one AxisTarget,
// so moves and scales share TargetError.
AxisTarget TargetOf(const std::optional<Vec3>& all, const MoveArgs& a) { return {all, a.x, a.y, a.z}; }
AxisTarget TargetOf(const std::optional<Vec3>& all, const ScaleArgs& a) { return {all, a.x, a.y, a.z}; }

std::string TargetError(const AxisTarget& t, const char* what) {
  if (t.empty()) return std::string("no ") + what + " given";
  if (!Finite(t.all) || !Finite(t.x) || !Finite(t.y) || !Finite(t.z)) return std::string(what) + " is not finite";
  return {};
}

// Fills the timing and callbacks every kind shares and hands the tween to the runner.
template <class Args, class Update>
TweenStart Launch(const char* op, GameObject* object, Args& a, std::unique_ptr<TweenTrack> track,
                  Update onUpdate) {
  // Fetched before any state is built, so a refusal here uses up no id.
  TweenRunner* runner = CurrentRunner();
  if (!runner) return Refuse(op, object, "no engine is running");
  auto t = std::make_unique<TweenState>();
  t->id = nextId++;
  // A handle rather than a raw pointer, because the object may be destroyed before the tween ends;
  // the runner looks it up again on each step.
  t->target = Handle<GameObject>(object);
  t->track = std::move(track);
  t->time = a.time;
  t->speed = a.speed;
  t->delay = a.delay;
  t->ease = a.ease;
  t->loop = a.loop;
  t->ignoreTimeScale = a.ignoreTimeScale;
  t->onStart = std::move(a.onStart);
  // Passed separately from the arguments because its signature differs: only ValueArgs has a
  // callback that takes the number.
  t->onUpdate = std::move(onUpdate);
  t->onComplete = std::move(a.onComplete);
  // Copied out first, since t is null once it has been moved into the runner.
  TweenId id = t->id;
  runner->Add(std::move(t));
  return {id, {}};
}

// Kinds whose onUpdate takes no value get it wrapped.
std::function<void(float)> IgnoreValue(std::function<void()> f) {
  // An empty callback has to stay empty: the runner tests onUpdate before calling it, and a
  // wrapper around an empty function would pass that test and then throw.
  if (!f) return nullptr;
  return [f = std::move(f)](float) { f(); };
}

// The checks shared by every request; an empty string when the request may go ahead.
template <class Args>
std::string RequestError(GameObject* object, const Args& a) {
  // Checked before the timing so that the first problem found is the one reported; callers add
  // their own checks only while the error is still empty.
  if (!object) return "no object";
  if (!Engine::current()) return "no engine is running";
  return TimingError(a);
}

// Shared by MoveTo, MoveBy and the return leg of MoveFrom; op only labels errors, while relation
// decides how the track reads the target.
TweenStart Move(const char* op, GameObject* object, MoveArgs& a, Relation relation) {
  std::string error = RequestError(object, a);
  AxisTarget target = TargetOf(a.position, a);
  if (error.empty()) error = TargetError(target, "position");
  if (!error.empty()) return Refuse(op, object, error);
  auto track = std::make_unique<MoveTrack>(relation, target, a.isLocal);
  // Only onUpdate is moved out of the arguments here; Launch takes the other callbacks from the
  // same struct by reference.
  return Launch(op, object, a, std::move(track), IgnoreValue(std::move(a.onUpdate)));
}

TweenStart Scale(const char* op, GameObject* object, ScaleArgs& a, Relation relation) {
  std::string error = RequestError(object, a);
  AxisTarget target = TargetOf(a.scale, a);
  if (error.empty()) error = TargetError(target, "scale");
  if (!error.empty()) return Refuse(op, object, error);
  auto track = std::make_unique<ScaleTrack>(relation, target);
  return Launch(op, object, a, std::move(track), IgnoreValue(std::move(a.onUpdate)));
}

TweenStart Rotate(const char* op, GameObject* object, RotateArgs& a, Relation relation) {
  std::string error = RequestError(object, a);
  // There is no "nothing given" check as for moves and scales, because degrees is a plain number
  // that defaults to 0.
  if (error.empty() && !Finite(a.degrees)) error = "degrees is not finite";
  if (!error.empty()) return Refuse(op, object, error);
  auto track = std::make_unique<RotateTrack>(relation, a.degrees);
  return Launch(op, object, a, std::move(track), IgnoreValue(std::move(a.onUpdate)));
}

}  // namespace

void Tween::Install(Engine& engine) {
  // Both tests are needed: the address alone could match a new engine created where a destroyed
  // one stood, while the expired runner shows that the old one is gone.
  if (installedOn == &engine && !installedRunner.expired()) return;
  auto runner = std::make_shared<TweenRunner>();
  // The captured shared_ptr is the only owner once this function returns, so the runner lives
  // exactly as long as the registered system.
  engine.AddSystem(FramePhase::AfterUpdate, [runner] { runner->Step(); });
  installedOn = &engine;
  installedRunner = runner;
}

TweenStart Tween::MoveTo(GameObject* object, MoveArgs args) { return Move("MoveTo", object, args, Relation::To); }

TweenStart Tween::MoveBy(GameObject* object, MoveArgs args) { return Move("MoveBy", object, args, Relation::By); }

TweenStart Tween::MoveFrom(GameObject* object, MoveArgs args) {
  // Move checks the request again, but the checks must also run here, before the object is
  // touched, so that a refused request leaves it where it stood.
  std::string error = RequestError(object, args);
  AxisTarget from = TargetOf(args.position, args);
  if (error.empty()) error = TargetError(from, "position");
  if (!error.empty()) return Refuse("MoveFrom", object, error);
  // Jump to the "from" point now and go back to where the object stands.
  Vec3 home = ReadPosition(*object, args.isLocal);
  // Components not given come from home: an object at (1, 2, 3) with x = 10 jumps to (10, 2, 3),
  // then travels back to (1, 2, 3).
  WritePosition(*object, from.Over(home), args.isLocal);
  args.position = home;
  // Single components win over position, so an x of 10 left in place would become the end value
  // and the object would never return home.
  args.x = args.y = args.z = std::nullopt;
  return Move("MoveFrom", object, args, Relation::To);
}

TweenStart Tween::MoveAlongPath(GameObject* object, PathArgs args) {
  std::string error = RequestError(object, args);
  if (error.empty() && args.path.empty()) error = "the path has no points";
  if (error.empty())
    for (Vec3 p : args.path)
      if (!Finite(p)) error = "a path point is not finite";
  if (!error.empty()) return Refuse("MoveAlongPath", object, error);
  // The track takes over the points, so args.path must not be read after this line.
  auto track = std::make_unique<PathTrack>(std::move(args.path), args.isLocal, args.startFromCurrent);
  return Launch("MoveAlongPath", object, args, std::move(track), IgnoreValue(std::move(args.onUpdate)));
}

TweenStart Tween::ScaleTo(GameObject* object, ScaleArgs args) {
  return Scale("ScaleTo", object, args, Relation::To);
}

TweenStart Tween::ScaleBy(GameObject* object, ScaleArgs args) {
  return Scale("ScaleBy", object, args, Relation::By);
}

TweenStart Tween::ScaleFrom(GameObject* object, ScaleArgs args) {
  std::string error = RequestError(object, args);
  AxisTarget from = TargetOf(args.scale, args);
  if (error.empty()) error = TargetError(from, "scale");
  if (!error.empty()) return Refuse("ScaleFrom", object, error);
  // Read before the new scale is set, since it becomes the end value of the tween.
  Vec3 home = object->localScale();
  object->SetLocalScale(from.Over(home));
  args.scale = home;
  // Cleared for the same reason as in MoveFrom: a leftover component would override the scale to
  // return to.
  args.x = args.y = args.z = std::nullopt;
  return Scale("ScaleFrom", object, args, Relation::To);
}

TweenStart Tween::RotateTo(GameObject* object, RotateArgs args) {
  return Rotate("RotateTo", object, args, Relation::To);
}

TweenStart Tween::RotateBy(GameObject* object, RotateArgs args) {
  return Rotate("RotateBy", object, args, Relation::By);
}

TweenStart Tween::ValueTo(GameObject* object, ValueArgs args) {
  std::string error = RequestError(object, args);
  if (error.empty() && (!Finite(args.from) || !Finite(args.to))) error = "from and to must be finite";
  if (!error.empty()) return Refuse("ValueTo", object, error);
  auto track = std::make_unique<ValueTrack>(args.from, args.to);
  // Already takes the number, so it goes to Launch without the IgnoreValue wrapper.
  auto update = std::move(args.onUpdate);
  return Launch("ValueTo", object, args, std::move(track), std::move(update));
}

void Tween::Stop(const GameObject* object) {
  // Without a runner there are no tweens to stop, so the call does nothing; nullopt matches every
  // kind.
  if (TweenRunner* r = ExistingRunner()) r->Stop(object, std::nullopt);
}

void Tween::Stop(const GameObject* object, TweenKind kind) {
  if (TweenRunner* r = ExistingRunner()) r->Stop(object, kind);
}

bool Tween::Stop(TweenId id) {
  TweenRunner* r = ExistingRunner();
  // False when no live tween has this id, which includes one that has already finished and the id
  // 0 of a refused request.
  return r && r->Stop(id);
}

int Tween::Count(const GameObject* object) {
  TweenRunner* r = ExistingRunner();
  return r ? r->Count(object, std::nullopt) : 0;
}

int Tween::Count(const GameObject* object, TweenKind kind) {
  TweenRunner* r = ExistingRunner();
  return r ? r->Count(object, kind) : 0;
}

}  // namespace tp
