// Questions about the retention pop-ups as a group.
#pragma once

namespace retention {

// True while any reward or retention pop-up of the current scene shows.
bool AnyPageOpen();

}  // namespace retention
