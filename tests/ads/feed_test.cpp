// The feed address table for every publisher and category, the hosts file, and the common feed's address.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ads/ad_configs.h"
#include "ads/feed.h"

namespace {

// Checks the menu-ad address builder and the hosts-file loader, first against made-up hosts and
// then against the shipped configuration. The fixed triple from Hosts() keeps the address table
// independent of what is shipped. The loader cases rewrite one temporary file and compare the
// whole error text, path included.
feed::FeedHosts Hosts() {
  return {{"https://a.example", "https://b.example", "https://c.example"}};
}

TEST(FeedTest, EveryPublisherAndCategoryHasItsOwnAddress) {
  // The position in this list is the category number, so a changed order in the feed code fails
  // here even if the names stay the same.
  const char* files[] = {"Driving", "Simulation", "Action", "Racing", "Casual", "Tapping", "Match3", "Other"};
  std::set<std::string> seen;
  for (int p = 0; p < 3; ++p)
    for (int c = 0; c < 8; ++c) {
      auto url = feed::MenuAdUrl(p, c, Hosts());
      ASSERT_TRUE(url) << p << " " << c;
      EXPECT_EQ(*url, Hosts().publisher[p] + "/PromotionXmls/" + files[c] + ".xml");
      seen.insert(*url);
    }
  // 3 publishers times 8 categories make 24; two pairs sharing an address would shrink the set.
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_EQ(feed::MenuAdUrl(2, 6, Hosts()), "https://c.example/PromotionXmls/Match3.xml");
  // Out of range: the caller keeps the address it had.
  for (auto [p, c] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 8}}) EXPECT_FALSE(feed::MenuAdUrl(p, c, Hosts()));
}

TEST(FeedTest, TheCommonFeedIsTheAdConfigurationsOneAddress) {
  const std::string path = "/ads2018/allcomman.xml";
  // Asking for more than the path's own length means a bare path with no host in front does not
  // count.
  auto endsWithPath = [&](const std::string& url) { return url.size() > path.size() && url.ends_with(path); };
  EXPECT_TRUE(endsWithPath(AdManagerSettings{}.AllCommonUrl)) << AdManagerSettings{}.AllCommonUrl;
  AdConfigLoad shipped = LoadAdConfigFile(std::string(TILEPATH_SOURCE_DIR) + "/assets/config/ad_configs.json");
  ASSERT_TRUE(shipped.file) << shipped.fault;
  // The built-in default and the shipped file must agree, so a change to one needs the same change
  // in the other.
  EXPECT_EQ(shipped.file->manager.AllCommonUrl, AdManagerSettings{}.AllCommonUrl);
}

TEST(FeedTest, TheShippedHostsLoadAndABrokenFileIsRefusedWhole) {
  auto shipped = feed::LoadFeedHosts(std::string(TILEPATH_SOURCE_DIR) + "/assets/config/feed_hosts.json");
  ASSERT_TRUE(shipped.ok()) << shipped.error();

  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"{", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"Orchardly":"https://a","Brightvale":"https://b"})", "no \"Copperleaf\" host"},
      {R"({"Orchardly":"https://a/x?y","Brightvale":"https://b","Copperleaf":"https://c","Common":"https://d"})",
       "\"Orchardly\" is not an http or https host address"},
      {R"({"Orchardly":"javascript:x","Brightvale":"https://b","Copperleaf":"https://c","Common":"https://d"})",
       "\"Orchardly\" is not an http or https host address"},
  };
  auto path = std::filesystem::temp_directory_path() / "tp_feed_hosts_test.json";
  for (const Case& k : cases) {
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(path) << k.text;
    auto load = feed::LoadFeedHosts(path.string());
    EXPECT_FALSE(load.ok()) << k.text;
    EXPECT_EQ(load.error(), path.string() + ": " + k.fault) << k.text;
  }
  // A file from before the common feed moved to the ad configuration still loads.
  std::ofstream(path)
      << R"({"Orchardly":"https://a","Brightvale":"https://b","Copperleaf":"https://c","Common":"https://d"})";
  auto older = feed::LoadFeedHosts(path.string());
  ASSERT_TRUE(older.ok()) << older.error();
  // Copperleaf lands at index 2, the publisher number MenuAdUrl takes.
  EXPECT_EQ(older->publisher[2], "https://c");
  std::filesystem::remove(path);
  EXPECT_NE(feed::LoadFeedHosts(path.string()).error().find("missing"), std::string::npos);
}

}  // namespace
