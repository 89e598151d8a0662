// What a timed sequence may safely take in on this compiler. Values passed as parameters (a handle, a task) and
// predicates built before the wait are released exactly once. GCC 12 releases a braced temporary (a lambda's
// closure, an aggregate) written inside a co_await expression twice; the disabled test shows it, under the
// sanitizer build as a use after free (--gtest_also_run_disabled_tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"

namespace tp {
namespace {

// A value that counts its copies and releases and holds a handle, as the game's sequences do.
struct Tracked {
  static inline int alive = 0, released = 0;
  Handle<GameObject> target;
  explicit Tracked(GameObject* o) : target(o) { ++alive; }
  Tracked(const Tracked& o) : target(o.target) { ++alive; }
  Tracked(Tracked&& o) noexcept : target(std::move(o.target)) { ++alive; }
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() {
    --alive;
    ++released;
  }
  bool Gone() const { return !target; }
};

class Owner : public Component {
 public:
  int ran = 0;
  // A handle passed in by value.
  Sequence TakesAValue(Tracked value) {
    co_await Wait(0.1);
    if (!value.Gone()) ++ran;
  }
  // A task passed in by value and moved in.
  Sequence TakesATask(std::function<void()> task) {
    co_await Wait(0.1);
    if (task) task();
  }
  // The predicate built under a name before the wait.
  Sequence WaitsOnANamedPredicate(Tracked value) {
    std::function<bool()> ready = [value] { return !value.Gone(); };
    co_await WaitUntil(std::move(ready));
    ++ran;
  }
  // The closure written inside the co_await expression.
  Sequence WaitsOnAClosureInTheAwait(Tracked value) {
    co_await WaitUntil([value] { return !value.Gone(); });
    ++ran;
  }
};

class SequenceValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tracked::alive = Tracked::released = 0;
    target = engine.persistentRoot().CreateChild("target");
  }
  Owner* NewOwner() { return engine.persistentRoot().CreateChild("owner")->AddComponent<Owner>(); }

  Engine engine;
  GameObject* target = nullptr;
};

TEST_F(SequenceValuesTest, ValuesPassedInAndNamedPredicatesAreReleasedOnce) {
  struct Case {
    const char* shape;
    std::function<Sequence(Owner&, GameObject*)> start;
  };
  const Case cases[] = {
      {"a handle by value", [](Owner& o, GameObject* t) { return o.TakesAValue(Tracked(t)); }},
      {"a task by value",
       [](Owner& o, GameObject* t) {
         Tracked captured(t);
         return o.TakesATask([captured, &o] { o.ran += captured.Gone() ? 0 : 1; });
       }},
      {"a named predicate", [](Owner& o, GameObject* t) { return o.WaitsOnANamedPredicate(Tracked(t)); }},
  };
  for (const Case& c : cases) {
    for (const bool finish : {true, false}) {
      SCOPED_TRACE(std::string(c.shape) + (finish ? ", run to its end" : ", owner destroyed while it waits"));
      Tracked::alive = Tracked::released = 0;
      Owner* owner = NewOwner();
      owner->StartSequence(c.start(*owner, target));
      engine.StepFrames(finish ? 10 : 2);
      if (finish) {
        EXPECT_EQ(owner->ran, 1);
      }
      Destroy(owner->gameObject());
      engine.StepFrames(1);
      EXPECT_EQ(Tracked::alive, 0) << Tracked::released << " releases";
    }
  }
}

// Fails on GCC 12 (one release too many: the closure's handle is released twice); passes where the compiler
// releases the awaited expression's temporaries once. Kept off so the suite stays green on this compiler; the
// game's sequences build their predicates under a name instead.
TEST_F(SequenceValuesTest, DISABLED_AClosureWrittenInsideTheAwaitIsReleasedOnce) {
  Owner* owner = NewOwner();
  owner->StartSequence(owner->WaitsOnAClosureInTheAwait(Tracked(target)));
  engine.StepFrames(3);
  EXPECT_EQ(owner->ran, 1);
  Destroy(owner->gameObject());
  Destroy(target);
  engine.StepFrames(1);
  EXPECT_EQ(Tracked::alive, 0) << Tracked::released << " releases";
}

// The game's own sequences keep clear of that fault: no awaited expression holds a closure or a braced value.
TEST(SequenceSources, NoAwaitedExpressionHoldsAClosureOrABracedValue) {
  // From co_await to the end of its statement: a lambda introducer followed by its body or parameters, or a
  // name followed by a brace.
  const std::regex closure(R"(co_await[^;]*\[[^\]\[;]*\]\s*[({])");
  const std::regex braced(R"(co_await[^;]*[A-Za-z0-9_>]\s*\{)");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TILEPATH_SOURCE_DIR) + "/src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = std::regex_replace(text.str(), std::regex("//[^\\n]*"), "");  // comments out
    if (code.find("co_await") == std::string::npos) continue;
    ++files;
    EXPECT_FALSE(std::regex_search(code, closure)) << entry.path() << ": a closure inside a co_await (GCC 12 releases it twice; name it first)";
    EXPECT_FALSE(std::regex_search(code, braced)) << entry.path() << ": a braced value inside a co_await (GCC 12 releases it twice; name it first)";
  }
  EXPECT_GT(files, 0) << "no sequences found under src";
}

}  // namespace
}  // namespace tp
