// Ad_Configs: construction defaults, the standard reset, and reading the configuration file strictly.
#include "ads/ad_configs.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/small_file.h"
#include "platform/services/link_check.h"

// Resets most of the configuration, but CurrentVersion, LevelsBeforeFullScreenAds,
// GiftBoxCoinsList and AdPriorityList keep what they held. The values differ from the member
// defaults: AdDelay becomes 0 here, while a freshly constructed object has 90.
void Ad_Configs::InitValues() {
  AdDelay = 0;
  LastAdShownTime = 0;
  IsDebugOn = 1;
  IsAdsOn = 1;
  IsMenuAdOn = 1;
  WatchToUnlockPopList_LC.clear();
  WatchToUnlockPopList_LF.clear();
  GiftPopInLevels.clear();
  RatingPopInLevels.clear();
  SharingPopInLevels.clear();
  RatingPopInLevels = {2, 5};
  SharingPopInLevels = {50};
  MenuAdImgLink.clear();
  MenuAdLinkTo.clear();
  ExitAdImgLink.clear();
  ExitAdLinkTo.clear();
  MenuAdUrl.clear();
  MgImgLinkList.clear();
  MgLinkToList.clear();
  tp::Log::Info("button actions =Ad_ButtonAction[] count=" + std::to_string(M_Ad_ButtonAction.size()));
  // Entries are switched, not created. With an empty M_Ad_ButtonAction the loop does nothing and
  // both lookups below return nullptr, so the reset leaves the list empty. The banner list is
  // bounds-checked for the same reason.
  for (Ad_ButtonAction& a : M_Ad_ButtonAction) a.IsActive = false;
  if (Ad_ButtonAction* win = ButtonAction(ads::Actiontype::Lvl_Win)) win->IsActive = true;
  if (Ad_ButtonAction* fail = ButtonAction(ads::Actiontype::Lvl_Fail)) fail->IsActive = true;
  for (Ad_BannerAtPage& b : M_Ad_BannerAtPage) b.IsActive = false;
  if (static_cast<size_t>(ads::PageType::Pause) < M_Ad_BannerAtPage.size())
    M_Ad_BannerAtPage[static_cast<size_t>(ads::PageType::Pause)].IsActive = true;
  RotationAdsList = {1, 2, 3};
  RotationVideoAdsList = {1, 2, 3};
  RotationBannerAdsList = {1, 2, 3};
  IsRwdAdBreakEnabled = 0;
}

// Looks up by position and does not compare CurrentAction, which is why ReadButtonActions insists
// that entry i describes action i. The cast to size_t lets one comparison reject every value
// outside the list.
const Ad_ButtonAction* Ad_Configs::ButtonAction(ads::Actiontype action) const {
  const auto i = static_cast<size_t>(action);
  return i < M_Ad_ButtonAction.size() ? &M_Ad_ButtonAction[i] : nullptr;
}

Ad_ButtonAction* Ad_Configs::ButtonAction(ads::Actiontype action) {
  const auto i = static_cast<size_t>(action);
  return i < M_Ad_ButtonAction.size() ? &M_Ad_ButtonAction[i] : nullptr;
}

const Ad_BannerAtPage* Ad_Configs::BannerAtPage(ads::PageType page) const {
  const auto i = static_cast<size_t>(page);
  return i < M_Ad_BannerAtPage.size() ? &M_Ad_BannerAtPage[i] : nullptr;
}

namespace {

using nlohmann::json;

// Reads typed fields from one JSON object; the first fault sticks and later reads give defaults.
class FieldReader {
 public:
  // Keeps a reference to the object and a pointer to the caller's fault text, so both must outlive
  // the reader and the pointer must not be null. Readers of nested objects get the same pointer,
  // which makes a fault in one entry visible to the reader of the top level.
  FieldReader(const json& object, std::string where, std::string* fault)
      : object_(object), where_(std::move(where)), fault_(fault) {}

  // An empty text means no fault, so ok() also turns false for a fault recorded earlier by another
  // reader on the same string.
  bool ok() const { return fault_->empty(); }
  void Fail(const std::string& what) {
    if (fault_->empty()) *fault_ = what;
  }

  const json* Field(const char* key) {
    // The key is noted before the lookup because NoUnknownFields compares against this set. Each
    // field is required: an absent one is a fault, not a reason to keep the member's default. The
    // pointer returned refers into the parsed document.
    seen_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) {
      Fail("missing field \"" + Path(key) + "\"");
      return nullptr;
    }
    return &*it;
  }

  int Int(const char* key, int min = std::numeric_limits<int>::min()) {
    const json* v = Field(key);
    if (!v) return 0;
    // The comma operator records the fault and returns 0 in one statement. A number written as 2.0
    // is refused too, since JSON with a fraction is not held as an integer.
    if (!v->is_number_integer()) return Wrong(key, "an integer"), 0;
    // Read wide and compared before narrowing: 3000000000 fits a long long, exceeds the int
    // maximum of 2147483647 and is reported instead of wrapping.
    const long long n = v->get<long long>();
    if (n < min || n > std::numeric_limits<int>::max())
      return Fail("\"" + Path(key) + "\" is " + std::to_string(n) + ", below " + std::to_string(min) +
                  " or too large"), 0;
    return static_cast<int>(n);
  }

  float Number(const char* key, float min) {
    const json* v = Field(key);
    if (!v) return 0;
    if (!v->is_number()) return Wrong(key, "a number"), 0;
    const double d = v->get<double>();
    // Written as a negated comparison so that a value which does not compare at all would be
    // refused as well. With min 0, -0.5 fails and 0 passes; anything above 1e9 fails whatever the
    // minimum.
    if (!(d >= min) || d > 1e9) return Fail("\"" + Path(key) + "\" is out of range"), 0;
    return static_cast<float>(d);
  }

  bool Bool(const char* key) {
    const json* v = Field(key);
    if (!v) return false;
    // Only JSON true and false pass; 0 and 1 do not. Switches such as IsAdsOn are ints and go
    // through Int instead.
    if (!v->is_boolean()) return Wrong(key, "true or false"), false;
    return v->get<bool>();
  }

  std::string Text(const char* key) {
    const json* v = Field(key);
    if (!v) return {};
    if (!v->is_string()) return Wrong(key, "a text"), std::string{};
    return v->get<std::string>();
  }

  std::string Link(const char* key) {
    std::string link = Text(key);
    // The text is returned even when the link is refused, so the caller has to look at the fault
    // before using it. An empty link passes, which is how a file says there is none, but the key
    // must still be there.
    CheckLink(key, link);
    return link;
  }

  std::vector<int> IntList(const char* key, int min) {
    const json* v = Field(key);
    std::vector<int> out;
    if (!v) return out;
    if (!v->is_array()) return Wrong(key, "a list of integers"), out;
    for (const json& e : *v) {
      // One bad element discards the whole list, so a caller does not get a shortened one. An
      // empty array is valid and gives an empty list.
      if (!e.is_number_integer()) return Wrong(key, "a list of integers"), std::vector<int>{};
      const long long n = e.get<long long>();
      if (n < min || n > std::numeric_limits<int>::max())
        return Fail("\"" + Path(key) + "\" holds " + std::to_string(n) + ", below " + std::to_string(min) +
                    " or too large"), std::vector<int>{};
      out.push_back(static_cast<int>(n));
    }
    return out;
  }

  std::vector<std::string> LinkList(const char* key) {
    const json* v = Field(key);
    std::vector<std::string> out;
    if (!v) return out;
    if (!v->is_array()) return Wrong(key, "a list of texts"), out;
    for (const json& e : *v) {
      if (!e.is_string()) return Wrong(key, "a list of texts"), std::vector<std::string>{};
      out.push_back(e.get<std::string>());
      CheckLink(key, out.back());
    }
    return out;
  }

  template <class E>
  E Named(const char* key, std::optional<E> (*lookup)(std::string_view), const char* kind) {
    const std::string name = Text(key);
    // Stops before the lookup when the text could not be read or an earlier fault exists, as the
    // name would then be only a default. The E{} returned has no meaning while a fault is set.
    if (!ok()) return E{};
    if (std::optional<E> e = lookup(name)) return *e;
    Fail("\"" + Path(key) + "\" is \"" + name + "\", not a " + kind);
    return E{};
  }

  // A field the configuration does not know is most likely a misspelt one, which would silently not apply.
  void NoUnknownFields() {
    // Must come after all the reads of an object, since any key not yet asked for counts as
    // unknown. A misspelt required field is reported as missing first, because that read fails
    // earlier; this check catches surplus keys.
    for (auto it = object_.begin(); it != object_.end(); ++it)
      if (!seen_.count(it.key())) return Fail("unknown field \"" + Path(it.key().c_str()) + "\"");
  }

 private:
  // Gives the full position for messages: where_ "AdManager" and key "DailyBonus" make
  // AdManager.DailyBonus, while the top level has an empty where_ and shows the bare key.
  std::string Path(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  void Wrong(const char* key, const char* expected) { Fail("\"" + Path(key) + "\" must be " + expected); }
  void CheckLink(const char* key, const std::string& link) {
    if (link.empty()) return;
    const tp::Status check = tp::services::CheckLink(link);
    if (!check.ok()) Fail("\"" + Path(key) + "\" holds a link the game may not open (" + check.error() + ")");
  }

  const json& object_;
  std::string where_;
  std::string* fault_;
  std::set<std::string> seen_;
};

// The caller has already checked that the list is an array. The loop ends at the first fault, so
// the result can be partial and is usable only while the fault is empty.
std::vector<Ad_ButtonAction> ReadButtonActions(const json& list, std::string* fault) {
  std::vector<Ad_ButtonAction> out;
  for (size_t i = 0; i < list.size() && fault->empty(); ++i) {
    const std::string where = "M_Ad_ButtonAction[" + std::to_string(i) + "]";
    if (!list[i].is_object()) {
      *fault = "\"" + where + "\" must be an object";
      break;
    }
    // A new reader for each entry, so the set of seen keys starts empty and one entry's fields
    // cannot excuse an unknown field in another.
    FieldReader r(list[i], where, fault);
    Ad_ButtonAction a;
    a.CurrentAction = r.Named<ads::Actiontype>("CurrentAction", ads::ActiontypeNamed, "player action");
    a.IsActive = r.Bool("IsActive");
    r.NoUnknownFields();
    // Position and name must agree because ButtonAction looks up by index. Swapping entries 0 and
    // 1 is refused at entry 0, and a repeated action fails at its second place.
    if (r.ok() && static_cast<size_t>(a.CurrentAction) != i)
      r.Fail("\"" + where + "\" describes " + std::string(ads::Name(a.CurrentAction)) + "; entry " +
             std::to_string(i) + " must describe " + std::string(ads::Name(static_cast<ads::Actiontype>(i))));
    out.push_back(a);
  }
  // Catches a list that ends early; each entry present has already been matched to its index by
  // the loop.
  if (fault->empty() && out.size() < static_cast<size_t>(ads::kActionCount))
    *fault = "\"M_Ad_ButtonAction\" has " + std::to_string(out.size()) + " entries; it needs one for each of the " +
             std::to_string(ads::kActionCount) + " player actions";
  return out;
}

std::vector<Ad_BannerAtPage> ReadBannerPages(const json& list, std::string* fault) {
  std::vector<Ad_BannerAtPage> out;
  for (size_t i = 0; i < list.size() && fault->empty(); ++i) {
    const std::string where = "M_Ad_BannerAtPage[" + std::to_string(i) + "]";
    if (!list[i].is_object()) {
      *fault = "\"" + where + "\" must be an object";
      break;
    }
    FieldReader r(list[i], where, fault);
    Ad_BannerAtPage b;
    // Read as plain text, not through Named, which would refuse a name that belongs to no page.
    const std::string name = r.Text("CurrentPage");
    b.IsActive = r.Bool("IsActive");
    r.NoUnknownFields();
    if (!r.ok()) break;
    // Slot 8 has no page: it is written with an empty name.
    const std::optional<ads::PageType> page = ads::PageTypeNamed(name);
    const std::string expected(ads::Name(static_cast<ads::PageType>(i)));
    // A name that is a page must stand at that page's own index. A name that is no page passes
    // only if it equals the name expected for this slot and the index lies below kPageSlots, which
    // also stops surplus entries.
    if (page ? static_cast<size_t>(*page) != i : name != expected || i >= static_cast<size_t>(ads::kPageSlots)) {
      r.Fail("\"" + where + "\" describes \"" + name + "\"; entry " + std::to_string(i) + " must describe \"" +
             expected + "\"");
      break;
    }
    // A slot without a page stores its own index cast to the enumeration, so CurrentPage matches
    // the position in every accepted entry.
    b.CurrentPage = page.value_or(static_cast<ads::PageType>(i));
    out.push_back(b);
  }
  if (fault->empty() && out.size() < static_cast<size_t>(ads::kPageSlots))
    *fault = "\"M_Ad_BannerAtPage\" has " + std::to_string(out.size()) + " entries; it needs one for each of the " +
             std::to_string(ads::kPageSlots) + " page slots";
  return out;
}

// Each member is read from the file, so defaults such as 200 for OfflineBonus_Hour do not stand in
// for an absent field; the file is refused instead.
AdManagerSettings ReadManagerSettings(const json& object, std::string* fault) {
  FieldReader r(object, "AdManager", fault);
  AdManagerSettings s;
  s.m_publisher = r.Named<ads::e_publisher>("m_publisher", ads::PublisherNamed, "publisher");
  s.AllCommonUrl = r.Link("AllCommonUrl");
  s.Game_Category = r.Named<ads::GameCategory>("Game_Category", ads::GameCategoryNamed, "game category");
  s.b_IslandScape = r.Bool("b_IslandScape");
  s.menuAdDelay = r.Number("menuAdDelay", 0);
  s.WelcomeGiftReward = r.Int("WelcomeGiftReward", 0);
  s.RewardToWatchAnotherVideo = r.Int("RewardToWatchAnotherVideo", 0);
  s.OfflineBonus_Hour = r.Int("OfflineBonus_Hour", 0);
  s.DailyBonus = r.Int("DailyBonus", 0);
  r.NoUnknownFields();
  return s;
}

}  // namespace

AdConfigLoad ParseAdConfig(const std::string& text) {
  AdConfigLoad result;
  // With exceptions turned off, a syntax error yields a discarded value, which has to be tested
  // before anything else is done with root.
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    result.fault = "not JSON";
    return result;
  }
  if (!root.is_object()) {
    result.fault = "the top level must be an object";
    return result;
  }
  // Shared by the top-level reader and the helpers below. Reading continues after a fault, but
  // only the first is kept, so the order of the reads decides which one is reported.
  std::string fault;
  FieldReader r(root, "", &fault);
  AdConfigFile file;
  Ad_Configs& c = file.configs;
  c.CurrentVersion = r.Text("CurrentVersion");
  c.AdDelay = r.Int("AdDelay", 0);
  c.LevelsBeforeFullScreenAds = r.Int("LevelsBeforeFullScreenAds", 0);
  c.LastAdShownTime = r.Number("LastAdShownTime", -1e9f);
  c.IsDebugOn = r.Int("IsDebugOn");
  c.IsAdsOn = r.Int("IsAdsOn");
  c.IsMenuAdOn = r.Int("IsMenuAdOn");
  c.WatchToUnlockPopList_LC = r.IntList("WatchToUnlockPopList_LC", 1);
  c.WatchToUnlockPopList_LF = r.IntList("WatchToUnlockPopList_LF", 1);
  c.RatingPopInLevels = r.IntList("RatingPopInLevels", 1);
  c.SharingPopInLevels = r.IntList("SharingPopInLevels", 1);
  c.GiftPopInLevels = r.IntList("GiftPopInLevels", 1);
  c.GiftBoxCoinsList = r.IntList("GiftBoxCoinsList", 0);
  c.MenuAdImgLink = r.Link("MenuAdImgLink");
  c.MenuAdLinkTo = r.Link("MenuAdLinkTo");
  c.ExitAdImgLink = r.Link("ExitAdImgLink");
  c.ExitAdLinkTo = r.Link("ExitAdLinkTo");
  c.MenuAdUrl = r.Link("MenuAdUrl");
  c.MgImgLinkList = r.LinkList("MgImgLinkList");
  c.MgLinkToList = r.LinkList("MgLinkToList");
  // Field runs even after a fault, while the entries are read only if there is none so far.
  // ReadButtonActions writes to the same fault text, so r.ok() reflects its result afterwards.
  if (const json* actions = r.Field("M_Ad_ButtonAction"); actions && r.ok()) {
    if (!actions->is_array()) r.Fail("\"M_Ad_ButtonAction\" must be a list");
    else c.M_Ad_ButtonAction = ReadButtonActions(*actions, &fault);
  }
  if (const json* pages = r.Field("M_Ad_BannerAtPage"); pages && r.ok()) {
    if (!pages->is_array()) r.Fail("\"M_Ad_BannerAtPage\" must be a list");
    else c.M_Ad_BannerAtPage = ReadBannerPages(*pages, &fault);
  }
  c.RotationAdsList = r.IntList("RotationAdsList", std::numeric_limits<int>::min());
  c.RotationVideoAdsList = r.IntList("RotationVideoAdsList", std::numeric_limits<int>::min());
  c.RotationBannerAdsList = r.IntList("RotationBannerAdsList", std::numeric_limits<int>::min());
  c.AdPriorityList = r.IntList("AdPriorityList", std::numeric_limits<int>::min());
  c.IsRwdAdBreakEnabled = r.Int("IsRwdAdBreakEnabled");
  if (const json* manager = r.Field("AdManager"); manager && r.ok()) {
    if (!manager->is_object()) r.Fail("\"AdManager\" must be an object");
    else file.manager = ReadManagerSettings(*manager, &fault);
  }
  r.NoUnknownFields();
  // The cross-field rules run only on a read without faults, so they judge values from the file
  // and not the empty lists a failed read returns. A list of one element passes here, and passes
  // the next rule only if RotationVideoAdsList is empty.
  if (r.ok() && c.AdPriorityList.empty()) r.Fail("\"AdPriorityList\" needs at least 1 element");
  // The rewarded rotation reads element 1 at every video as soon as there is a network to rotate over.
  if (r.ok() && c.AdPriorityList.size() < 2 && !c.RotationVideoAdsList.empty())
    r.Fail("\"AdPriorityList\" needs at least 2 elements while \"RotationVideoAdsList\" is not empty");
  // Compares the lengths only: two images with one link are refused, and two empty lists are
  // accepted.
  if (r.ok() && c.MgImgLinkList.size() != c.MgLinkToList.size())
    r.Fail("\"MgImgLinkList\" and \"MgLinkToList\" must be the same length");
  // result.file stays empty on a fault, so a half-read configuration cannot reach the caller.
  if (!fault.empty()) {
    result.fault = fault;
    return result;
  }
  result.file = std::move(file);
  return result;
}

AdConfigLoad LoadAdConfigFile(const std::string& path) {
  // The configuration is a few kilobytes; a file far larger is not one and is not read into memory.
  constexpr std::uintmax_t kMaxConfigBytes = 1 << 20;
  // The limit is 1 << 20, or 1048576 bytes. A file that is not found gets a fixed message, and
  // another read failure passes on its own error text; neither reaches the parser.
  const tp::SmallFile file = tp::ReadSmallFile(path, kMaxConfigBytes);
  if (!file.found) return {std::nullopt, "missing or unreadable"};
  if (!file.ok()) return {std::nullopt, file.error};
  return ParseAdConfig(file.text);
}
