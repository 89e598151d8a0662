// Joins the reward and retention pages to the ad framework: the pages the manager opens, and what the pages ask
// of the framework (its reward amounts, its promotion, its coin hook, its social links, the start-up's first
// scene).
#pragma once

namespace scenes {

// Fills the manager's page slots and the pages' framework link; the pages themselves are placed on the
// framework's canvas (the home screen places its own). Safe to call again.
void WireRetentionToFramework();

}  // namespace scenes
