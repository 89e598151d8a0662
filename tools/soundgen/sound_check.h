// Checks rendered sounds: format, length, level, DC, clean edges, seamless loops, no harsh highs, freshness.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "clip.h"
#include "sound_set.h"

namespace soundgen {

// What the checker measured on one clip, kept for the report and for the limits below.
struct ClipMeasures {
  double peakDb = 0, worstDcDb = 0, highBandDb = 0;
  double edgeStart = 0, edgeEnd = 0;       // absolute first and last samples (effects)
  double seamJump = 0, seamStepLimit = 0;  // music: worst channel's jump at the loop point vs limit
  double seamBend = 0, seamBendLimit = 0;  // the same for the change of slope
  double seamRmsRatio = 0;                 // level around the loop point relative to the whole loop
  double clickRatio = 0;  // worst lone kink: its bend over the bends of the 2 ms around it (loop read around)
};

// The level limits every clip is held to.
constexpr double kMaxPeakDb = -5.0;
constexpr double kMinPeakDb = -30.0;
constexpr double kMaxDcDb = -60.0;
constexpr double kMaxHighBandDb = -30.0;  // energy above ~9 kHz relative to the whole clip
constexpr double kMaxEdge = 0.004;        // an effect starts and ends this close to silence
constexpr double kMaxClickRatio = 8.0;    // clean sounds stay under 5, a cut-off ringing mode scores 17 and up

ClipMeasures Measure(const ClipEntry& entry, const Clip& clip);

// One message per problem of a decoded clip against its entry; empty when it passes.
std::vector<std::string> CheckClip(const ClipEntry& entry, const Clip& clip, int sampleRate);

// Reads every file of the set under dir and checks it, then renders the set afresh and reports any file whose
// samples differ (stale, or a render that is not deterministic). `report` receives one line per clip.
std::vector<std::string> CheckSoundFolder(const std::filesystem::path& dir, std::vector<std::string>& report);

}  // namespace soundgen
