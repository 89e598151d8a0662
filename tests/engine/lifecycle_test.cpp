// Life-cycle order, deferred destruction, weak handles and published instances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace tp {
namespace {

// Recorder components append a tagged line to this shared journal from their life-cycle callbacks,
// and the tests compare the whole list, so a callback that is missing, repeated or out of order
// fails them. The fixture's engine is driven by hand: a test builds objects under the persistent
// root, calls Step for a frame, and clears the journal where earlier entries don't matter. Other
// tests use the same engine to check handles, bound callbacks, the published instance, templates
// and transforms.
std::vector<std::string> journal;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { journal.push_back(tag_ + ".Awake"); }
  void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
  void Start() override { journal.push_back(tag_ + ".Start"); }
  void Update() override { journal.push_back(tag_ + ".Update"); }
  void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class Unique : public Component {
 public:
  static inline InstanceRef<Unique> instance;
  // Only publishes, never withdraws: when the test later finds the instance empty, InstanceRef has
  // noticed the component's destruction by itself.
  void OnEnable() override { instance.Publish(this); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives each fixture, so entries left by an earlier test in the same process
  // would otherwise lead this one's list.
  void SetUp() override { journal.clear(); }
  Engine engine;
  GameObject& root() { return engine.persistentRoot(); }
};

TEST_F(LifecycleTest, AwakeAllThenEnableThenStartBeforeFirstUpdate) {
  auto tree = std::make_unique<GameObject>("a");
  tree->AddComponent<Recorder>("a");
  tree->CreateChild("b")->AddComponent<Recorder>("b");
  EXPECT_TRUE(journal.empty()) << "a detached tree runs no life cycle";
  root().AddChild(std::move(tree));
  engine.Step();
  // The order goes by phase over the whole tree, not by object: b is already awake when a is
  // enabled, and both have started before either updates.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationDoesNotRepeatAwakeOrStart) {
  GameObject* o = root().CreateChild("o");
  o->AddComponent<Recorder>("o");
  engine.Step();
  journal.clear();
  o->SetActive(false);
  engine.Step();
  o->SetActive(true);
  engine.Step();
  // The step taken while inactive adds nothing, so the single o.Update comes from the last step.
  EXPECT_EQ(journal, (std::vector<std::string>{"o.OnDisable", "o.OnEnable", "o.Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
  GameObject* o = root().CreateChild("o");
  auto* r = o->AddComponent<Recorder>("o");
  o->CreateChild("child")->AddComponent<Recorder>("child");
  Handle<GameObject> ho(o);
  Handle<Recorder> hr(r);
  engine.Step();
  journal.clear();
  Destroy(o);
  EXPECT_TRUE(ho) << "still there until the frame ends";
  engine.Step();
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hr);
  // Marked before the step, the tree still gets that frame's Update. Parent and child are then
  // both disabled before either is destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"o.Update", "child.Update", "o.OnDisable", "child.OnDisable",
                                               "o.OnDestroy", "child.OnDestroy"}));
}

// A callback bound with WhileAlive reaches its object, by member or by callable, with the callback's own
// arguments, and is a no-op (answering a default) once the object is destroyed.
TEST_F(LifecycleTest, AWhileAliveCallbackStopsReachingItsObjectOnceItIsDestroyed) {
  struct Counter : Component {
    int total = 0;
    void Add(int n) { total += n; }
  };
  GameObject* o = root().CreateChild("o");
  auto* counter = o->AddComponent<Counter>();
  auto add = WhileAlive(counter, &Counter::Add);
  auto doubled = WhileAlive(counter, [](Counter& c, int n) {
    c.Add(2 * n);
    return c.total;
  });
  add(3);
  // 3 from the first call plus 2 * 4 from this one: both callbacks write to the same counter.
  EXPECT_EQ(doubled(4), 11);
  Destroy(o);
  engine.Step();
  add(5);  // would write into a destroyed component
  EXPECT_EQ(doubled(1), 0) << "a gone object answers the default";
}

// In its Update it destroys the objects it is given and builds a new one, in the middle of the update pass.
class Killer : public Component {
 public:
  std::vector<Handle<GameObject>> victims;
  void Update() override {
    journal.push_back("killer.Update");
    if (victims.empty()) return;
    for (auto& v : victims)
      if (GameObject* o = v.get()) Destroy(o);
    // Makes the kill and the spawn happen once; with victims left in the list, every later Update
    // would build another spawn and the last check would fail.
    victims.clear();
    gameObject()->CreateChild("spawn")->AddComponent<Recorder>("spawn");
  }
};

TEST_F(LifecycleTest, ComponentsDestroyedDuringAnotherUpdateFinishTheFrameThenGo) {
  GameObject* before = root().CreateChild("before");
  before->AddComponent<Recorder>("before");
  auto* killer = root().CreateChild("killer")->AddComponent<Killer>();
  GameObject* after = root().CreateChild("after");
  after->AddComponent<Recorder>("after");
  engine.Step();
  journal.clear();
  killer->victims = {Handle<GameObject>(before), Handle<GameObject>(after)};
  Handle<GameObject> hb(before), ha(after);
  engine.Step();
  // The spawn wakes and is enabled inside Killer's Update, hence its place before after.Update.
  // The object named after is already marked by then but still takes its turn. The two victims
  // then go one at a time, each disabled and destroyed before the next.
  EXPECT_EQ(journal, (std::vector<std::string>{"before.Update", "killer.Update", "spawn.Awake", "spawn.OnEnable",
                                               "after.Update", "before.OnDisable", "before.OnDestroy",
                                               "after.OnDisable", "after.OnDestroy", "spawn.Start"}))
      << "destruction waits for the end of the pass; a component made during it starts before its first Update";
  EXPECT_FALSE(hb);
  EXPECT_FALSE(ha);
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"killer.Update", "spawn.Update"}));
}

TEST_F(LifecycleTest, InstanceIsPublishedOnActivationAndClearedWhenThatComponentIsDestroyed) {
  GameObject* first = root().CreateChild("first");
  first->AddComponent<Unique>();
  Unique* firstInstance = Unique::instance.get();
  ASSERT_NE(firstInstance, nullptr);
  GameObject* second = root().CreateChild("second");
  second->AddComponent<Unique>();
  // The second component's OnEnable has replaced the first, with no step needed in between.
  EXPECT_NE(Unique::instance.get(), firstInstance);
  Destroy(first);
  engine.Step();
  EXPECT_TRUE(Unique::instance) << "destroying the older one leaves the newer published";
  Destroy(second);
  engine.Step();
  EXPECT_FALSE(Unique::instance);
}

TEST_F(LifecycleTest, TemplatesBuildFreshCopies) {
  Template t = [] {
    auto o = std::make_unique<GameObject>("piece");
    o->AddComponent<Recorder>("piece");
    o->CreateChild("label");
    return o;
  };
  GameObject* a = Instantiate(t, &root());
  GameObject* b = Instantiate(t, &root());
  EXPECT_NE(a, b);
  EXPECT_NE(a->Find("label"), nullptr);
  // No Step runs in this test, so Awake and OnEnable happen within Instantiate itself, while Start
  // and Update wait for a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"piece.Awake", "piece.OnEnable", "piece.Awake", "piece.OnEnable"}));
}

TEST_F(LifecycleTest, WorldPositionFollowsParentsAndFindWalksNames) {
  GameObject* a = root().CreateChild("a");
  a->SetLocalPosition({100, 50, 0});
  a->SetLocalScale({2, 2, 1});
  GameObject* b = a->CreateChild("b");
  b->SetLocalPosition({10, 10, 0});
  // The parent's scale applies to the child's offset before the parent's position is added: 100 +
  // 2 * 10 = 120, and 50 + 2 * 10 = 70.
  EXPECT_FLOAT_EQ(b->position().x, 120);
  EXPECT_FLOAT_EQ(b->position().y, 70);
  b->SetPosition({0, 0, 0});
  // Setting a world position solves for the local one: (0 - 100) / 2 = -50.
  EXPECT_FLOAT_EQ(b->localPosition().x, -50);
  EXPECT_EQ(root().Find("a/b"), b);
  EXPECT_EQ(root().Find("a/missing"), nullptr);
  // The path leaves out the persistent root's own name, so it matches what root().Find takes.
  EXPECT_EQ(b->Path(), "a/b");
}

}  // namespace
}  // namespace tp
