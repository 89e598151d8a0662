// Proves the sound check can fail: feeds it sound and damaged clips and WAV bytes and compares its verdicts.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

// One message per case where the checker's verdict was not the expected one; empty when all agree.
std::vector<std::string> RunCheckerSelfTest();

}  // namespace soundgen
