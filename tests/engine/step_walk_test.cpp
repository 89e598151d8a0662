// The step's walks over updating and sequenced components: registration order while components come and go.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"

namespace tp {
namespace {

std::vector<std::string> journal;

// Runs `onUpdate` (once) from its Update, and records its sequences' resumptions.
class Actor : public Component {
 public:
  explicit Actor(std::string tag, bool updates = true) : tag_(std::move(tag)), updates_(updates) {}
  std::function<void()> onUpdate;

  void Update() override {
    if (!updates_) return Component::Update();  // found empty: leaves the update walk
    journal.push_back(tag_ + ".Update");
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
  // Resumes in the step it starts in (a wait that already holds), then runs `then` and ends.
  Sequence Once(std::function<void()> then = nullptr) {
    co_await WaitUntil([] { return true; });
    journal.push_back(tag_ + ".seq");
    if (then) then();
  }

 private:
  std::string tag_;
  bool updates_;
};

class StepWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Actor* Add(const std::string& tag, bool updates = true) {
    return engine.persistentRoot().CreateChild(tag)->AddComponent<Actor>(tag, updates);
  }
  Engine engine;
};

TEST_F(StepWalkTest, ASequenceStartedMidWalkRunsThisStepOnlyOnAComponentRegisteredAfterTheOneRunning) {
  Actor* early = Add("early", false);
  Actor* middle = Add("middle", false);
  Actor* late = Add("late", false);
  engine.Step();  // their empty Updates are found and left out from now on
  journal.clear();
  middle->StartSequence(middle->Once([&] {
    early->StartSequence(early->Once());
    middle->StartSequence(middle->Once());  // its own new sequence waits for the next step
    late->StartSequence(late->Once());
  }));
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"middle.seq", "late.seq"}));
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"middle.seq", "late.seq", "early.seq", "middle.seq"}));
}

TEST_F(StepWalkTest, ComponentsAddedFreedOrDeactivatedDuringTheUpdateWalk) {
  Actor* a = Add("a");
  Actor* b = Add("b");
  Actor* c = Add("c");
  Add("d", false);  // empty Update: never in the journal, and the walk goes on past it
  Actor* e = Add("e");
  engine.Step();
  e->SetEnabled(false);
  journal.clear();
  a->onUpdate = [&] {
    Add("added");                                  // first updated next step
    engine.DestroyNow(b->gameObject()->Detach());  // freed at once: never reached
    c->gameObject()->SetActive(false);             // skipped while inactive
    c->StartSequence(c->Once());                   // dropped: its object is inactive
    e->SetEnabled(true);                           // enabled behind the walk's place: updated now
  };
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "e.Update"}));
  journal.clear();
  c->gameObject()->SetActive(true);
  c->StartSequence(c->Once());
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "c.Update", "e.Update", "added.Update", "c.seq"}));
}

TEST_F(StepWalkTest, AComponentWhoseUpdateIsEmptyStillRunsItsSequences) {
  Actor* quiet = Add("quiet", false);
  engine.StepFrames(3);
  quiet->StartSequence(quiet->Once([&] { quiet->StartSequence(quiet->Once()); }));
  engine.StepFrames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"quiet.seq", "quiet.seq"}));
}

}  // namespace
}  // namespace tp
