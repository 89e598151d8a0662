// The cross-promotion feed addresses and the hosts file they are built from.
#include "ads/feed.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace feed {
namespace {

// Turns a hosts file into feed addresses. LoadFeedHosts reads and checks the JSON and hands back
// either a full FeedHosts or a fault text; MenuAdUrl then joins a publisher's host, a fixed folder
// and the category's file name. Both tables here are indexed by enumeration values, so their order
// must match GameCategory and e_publisher.
constexpr const char* kCategoryFiles[] = {"Driving.xml", "Simulation.xml", "Action.xml", "Racing.xml",
                                          "Casual.xml",  "Tapping.xml",    "Match3.xml", "Other.xml"};
constexpr const char* kPublisherKeys[] = {"Orchardly", "Brightvale", "Copperleaf"};

// "https://host" or "http://host:port": a scheme and a host, nothing after it.
bool IsHostAddress(const std::string& s) {
  std::string rest;
  if (s.rfind("https://", 0) == 0)
    rest = s.substr(8);
  else if (s.rfind("http://", 0) == 0)
    rest = s.substr(7);
  else
    return false;
  if (rest.empty()) return false;
  // A slash, a question mark or a space fails here, so an accepted host has no trailing slash and
  // MenuAdUrl can add its own. The unsigned type keeps bytes above 127 within what isalnum
  // accepts.
  for (unsigned char c : rest)
    if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':')) return false;
  return true;
}

}  // namespace

const char* CategoryFileName(int category) {
  if (category < 0 || category > 7) return nullptr;
  return kCategoryFiles[category];
}

std::optional<std::string> MenuAdUrl(int publisher, int category, const FeedHosts& hosts) {
  if (publisher < 0 || publisher > 2) return std::nullopt;
  const char* file = CategoryFileName(category);
  if (!file || hosts.publisher[publisher].empty()) return std::nullopt;
  return hosts.publisher[publisher] + "/PromotionXmls/" + file;
}

tp::Result<FeedHosts> LoadFeedHosts(const std::string& path) {
  auto fail = [&](const std::string& fault) -> tp::Result<FeedHosts> { return tp::Fail(path + ": " + fault); };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("missing or unreadable");
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns a parse error into a discarded value instead of an exception.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  if (!doc.is_object()) return fail("not a JSON object");
  FeedHosts hosts;
  auto read = [&](const char* key, std::string& into) -> std::string {
    auto it = doc.find(key);
    if (it == doc.end()) return std::string("no \"") + key + "\" host";
    // The type test comes first because get would throw on a number.
    if (!it->is_string() || !IsHostAddress(it->get<std::string>()))
      return std::string("\"") + key + "\" is not an http or https host address";
    into = it->get<std::string>();
    return {};
  };
  for (int p = 0; p < 3; ++p)
    if (std::string fault = read(kPublisherKeys[p], hosts.publisher[p]); !fault.empty()) return fail(fault);
  return hosts;
}

}  // namespace feed
