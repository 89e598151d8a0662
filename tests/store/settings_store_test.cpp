// The behaviour both settings stores share: kinds, defaults, replacement, deletion and the dump order.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "store/temp_dir.h"

namespace tp {
namespace {

using Value = std::variant<int, float, std::string>;

// get_if gives null for a kind the variant does not hold, so one of the three setters runs for
// each value.
void Write(SettingsStore& store, const std::string& key, const Value& value) {
  if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// One kind of store to run the shared tests on. The name becomes the suffix of the test name, and
// make receives the fixture's folder, which a store without a file ignores.
struct StoreMaker {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const test::TempDir&)> make;
};

class SettingsStoreTest : public testing::TestWithParam<StoreMaker> {
 protected:
  void SetUp() override { store_ = GetParam().make(dir_); }

  // Declared before store_ because members are destroyed in reverse order: the store has to close
  // its file before the folder is removed.
  test::TempDir dir_;
  std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreTest, AbsentKeysGiveTheCallersDefault) {
  EXPECT_FALSE(store_->HasKey("missing"));
  EXPECT_EQ(store_->GetInt("missing", -1), -1);
  EXPECT_EQ(store_->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store_->GetString("missing", "Star"), "Star");
  EXPECT_EQ(store_->GetInt("missing"), 0);
  EXPECT_EQ(store_->GetString("missing"), "");
  // The reads above must not have created entries for the key they missed.
  EXPECT_TRUE(store_->Entries().empty());
}

TEST_P(SettingsStoreTest, AValueReadsBackOnlyAsItsOwnKind) {
  // The literal's type picks the kind, so 0 is an int and 0.1f a float. The text with a NUL inside
  // gives its length of 10 explicitly, since building it from the bare literal would stop after
  // "nul".
  const std::vector<Value> values = {
      0, -1, INT_MIN, INT_MAX,
      0.1f, -0.0f, FLT_MIN, FLT_MAX, -std::numeric_limits<float>::infinity(),
      std::string(""), std::string("Classic"), std::string("sn\xE2\x98\x83w"), std::string("nul\0inside", 10),
      std::string("'); DROP TABLE settings; --"),
  };
  constexpr int kIntDef = 77;
  constexpr float kFloatDef = 7.5f;
  const std::string kTextDef = "def";
  // Each value gets its own key and is then read through all three getters: the matching one
  // returns the value, and the other two return their defaults.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string key = "key" + std::to_string(i);
    SCOPED_TRACE(key);
    Write(*store_, key, values[i]);
    ASSERT_TRUE(store_->HasKey(key));
    const int* asInt = std::get_if<int>(&values[i]);
    const float* asFloat = std::get_if<float>(&values[i]);
    const std::string* asText = std::get_if<std::string>(&values[i]);
    EXPECT_EQ(store_->GetInt(key, kIntDef), asInt ? *asInt : kIntDef);
    float f = store_->GetFloat(key, kFloatDef);
    EXPECT_EQ(f, asFloat ? *asFloat : kFloatDef);
    if (asFloat) {
      // -0.0f and 0.0f compare equal, so the check above would pass even if the store lost the
      // sign.
      EXPECT_EQ(std::signbit(f), std::signbit(*asFloat));
    }
    EXPECT_EQ(store_->GetString(key, kTextDef), asText ? *asText : kTextDef);
  }
}

TEST_P(SettingsStoreTest, SettingAnotherKindReplacesTheValue) {
  store_->SetInt("coins", 5);
  store_->SetString("coins", "five");
  // The int 5 must be gone, not hidden beside the text: a getter of the old kind falls back to its
  // default.
  EXPECT_EQ(store_->GetInt("coins", -1), -1);
  EXPECT_EQ(store_->GetString("coins"), "five");
  store_->SetFloat("coins", 5.5f);
  EXPECT_EQ(store_->GetString("coins", "none"), "none");
  EXPECT_EQ(store_->GetFloat("coins"), 5.5f);
  store_->SetInt("coins", 6);
  EXPECT_EQ(store_->GetFloat("coins", -1.f), -1.f);
  // Four writes under one key, in three kinds, leave a single entry that carries the kind and text
  // of the last.
  EXPECT_EQ(store_->Entries(), (std::vector<StoreEntry>{{"coins", StoreKind::Int, "6"}}));
}

TEST_P(SettingsStoreTest, DeleteKeyRemovesOneAndDeleteAllRemovesEverything) {
  for (const char* key : {"a", "b", "c"}) store_->SetInt(key, 1);
  store_->DeleteKey("b");
  // Deleting a key that was never set has no effect: "a" and "c" are still the two entries counted
  // below.
  store_->DeleteKey("never-set");
  EXPECT_TRUE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_EQ(store_->GetInt("b", 9), 9);
  EXPECT_EQ(store_->Entries().size(), 2u);

  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_TRUE(store_->Entries().empty());
  // The store stays usable after DeleteAll, and a key that held an int can come back as text.
  store_->SetString("a", "again");
  EXPECT_EQ(store_->GetString("a"), "again");
}

TEST_P(SettingsStoreTest, EntriesAreSortedByKeyBytesWithKindAndText) {
  store_->SetString("unlocked_level_Star_0", "x");
  store_->SetInt("best_move_Classic_0_10", -1);
  store_->SetFloat("volume", 0.3f);
  store_->SetInt("best_move_Classic_0_2", 12);
  store_->SetInt("Zeta", 1);  // upper case sorts before lower case
  store_->SetFloat("big", 1e30f);
  // The order is by byte, not by number or alphabet: 'Z' (0x5A) comes before 'b' (0x62), "best"
  // before "big" because 'e' is less than 'i', and "_10" before "_2" because '1' is less than '2'.
  // Floats appear as short text, so 0.3f is "0.3" and not the longer decimal expansion of its
  // binary value.
  EXPECT_EQ(store_->Entries(), (std::vector<StoreEntry>{
                                   {"Zeta", StoreKind::Int, "1"},
                                   {"best_move_Classic_0_10", StoreKind::Int, "-1"},
                                   {"best_move_Classic_0_2", StoreKind::Int, "12"},
                                   {"big", StoreKind::Float, "1e+30"},
                                   {"unlocked_level_Star_0", StoreKind::Text, "x"},
                                   {"volume", StoreKind::Float, "0.3"},
                               }));
}

TEST_P(SettingsStoreTest, NotANumberIsRefusedAndTheOldValueKept) {
  store_->SetFloat("volume", 0.5f);
  // Capturing starts after the valid write, so the two errors counted below belong to the two
  // refused ones.
  LogCapture log;
  store_->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  store_->SetFloat("fresh", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store_->GetFloat("volume"), 0.5f);
  // A refused write to a new key must not leave an empty or default entry behind.
  EXPECT_FALSE(store_->HasKey("fresh"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains("volume"));
}

// Runs each TEST_P above once per maker, so a new kind of store joins the shared tests with one
// more StoreMaker.
INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreTest,
    testing::Values(StoreMaker{"Memory", [](const test::TempDir&) { return std::make_unique<MemoryStore>(); }},
                    StoreMaker{"Sqlite",
                               [](const test::TempDir& dir) -> std::unique_ptr<SettingsStore> {
                                 // The file lies in the folder of the running test, so no test
                                 // sees the rows of another.
                                 return SqliteStore::Open(dir.File("settings.db"));
                               }}),
    [](const testing::TestParamInfo<StoreMaker>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tp
