// The cross-promotion feed addresses: one feed per publisher and game category. The publishers' hosts are
// settings read from assets/config/feed_hosts.json (the common feed's address is the ad configuration's
// AllCommonUrl); nothing here downloads a feed.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/result.h"

namespace feed {

struct FeedHosts {
  // By publisher value: Orchardly 0, Brightvale 1, Copperleaf 2.
  std::string publisher[3];
};

// The file name per category value 0..7 ("Driving.xml" .. "Other.xml"); nullptr outside that range.
const char* CategoryFileName(int category);

// The publisher's host + "/PromotionXmls/" + the category's file; nullopt for a publisher outside 0..2, a
// category outside 0..7 or a publisher without a host, so the caller keeps the address it had.
std::optional<std::string> MenuAdUrl(int publisher, int category, const FeedHosts& hosts);

// Reads the hosts. Each must be an http or https address of a host with no path, query or spaces; any other
// shape fails the whole file, so no half-read hosts are used. A "Common" host that older files carry is
// passed over: the common feed's address lives in the ad configuration. The failure: "<file>: <fault>".
tp::Result<FeedHosts> LoadFeedHosts(const std::string& path);

}  // namespace feed
