// Draws the difficulty curve: for each mode a chart of the four worlds side by side, a dot per level and
// the peak of each ten levels marked.
#include "tools/levelcheck/curve_picture.h"

#include <algorithm>
#include <cstdio>

using rules::Const;
using rules::LevelMode;
using rules::ToString;

namespace levelcheck {

namespace {

// One chart takes 300 + 40 + 44 = 384 units of height, so the two make a picture 768 high. The
// plot itself is 960 - 56 - 16 = 888 wide.
constexpr double kWidth = 960, kChartHeight = 300, kLeft = 56, kRight = 16, kTop = 40, kBottom = 44;
// Indexed by world number, so there must be at least Const::NUMWORLD entries.
constexpr const char* kWorldColours[] = {"#3b7dd8", "#2e9e6a", "#d9822b", "#c0392b"};

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace

std::string CurveSvg(const std::vector<CurvePoint>& points) {
  // The axis reaches at least 10 moves, and levels marked -1 cannot lower it.
  int most = 10;
  for (const CurvePoint& p : points) most = std::max(most, p.optimal);
  // Rounds up to a multiple of 5 so that the top grid line falls on the chart's edge: 23 gives 27
  // / 5 * 5 = 25, while 25 stays 25.
  most = (most + 4) / 5 * 5;
  const double height = 2 * (kChartHeight + kTop + kBottom);
  const double plotWidth = kWidth - kLeft - kRight;
  const int levelsPerMode = Const::NUMWORLD * Const::NUMLEVEL;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) + "\" height=\"" + Num(height) +
                    "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
                    "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f2\"/>\n";
  // Counts on the two modes having the values 0 and 1; the number also decides which chart lies on
  // top.
  for (int m = 0; m < 2; ++m) {
    const auto mode = static_cast<LevelMode>(m);
    const double top = m * (kChartHeight + kTop + kBottom) + kTop;
    // Each level owns a slot of 888 / 240 = 3.7 units, and the 0.5 puts its dot in the middle: the
    // first level of the first world lands at 56 + 1.85 = 57.85.
    auto xOf = [&](int world, int level) {
      return kLeft + plotWidth * (world * Const::NUMLEVEL + level + 0.5) / levelsPerMode;
    };
    // SVG's y grows downwards, hence the 1.0 minus: 0 moves lies on the bottom edge and `most` on
    // the top one.
    auto yOf = [&](int moves) { return top + kChartHeight * (1.0 - static_cast<double>(moves) / most); };
    svg += "<text x=\"" + Num(kLeft) + "\" y=\"" + Num(top - 14) + "\" font-size=\"16\" font-weight=\"bold\">" +
           std::string(ToString(mode)) + ": optimal moves per level</text>\n";
    for (int v = 0; v <= most; v += 5) {
      svg += "<line x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kWidth - kRight) + "\" y1=\"" + Num(yOf(v)) + "\" y2=\"" +
             Num(yOf(v)) + "\" stroke=\"#ddd5c8\"/>\n";
      svg += "<text x=\"" + Num(kLeft - 8) + "\" y=\"" + Num(yOf(v) + 4) + "\" text-anchor=\"end\">" + std::to_string(v) +
             "</text>\n";
    }
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      // A world's left edge, without the half slot of xOf, so the rule falls between two dots:
      // world 1 begins at 56 + 888 * 60 / 240 = 278.
      const double x0 = kLeft + plotWidth * w * Const::NUMLEVEL / levelsPerMode;
      svg += "<line x1=\"" + Num(x0) + "\" x2=\"" + Num(x0) + "\" y1=\"" + Num(top) + "\" y2=\"" + Num(top + kChartHeight) +
             "\" stroke=\"#b9ad9b\"/>\n";
      svg += "<text x=\"" + Num(x0 + plotWidth / Const::NUMWORLD / 2) + "\" y=\"" + Num(top + kChartHeight + 30) +
             "\" text-anchor=\"middle\">World " + std::to_string(w + 1) + "</text>\n";
      std::string line;
      std::string dots;
      for (const CurvePoint& p : points) {
        // A level left out here leaves no break: the line runs straight from the level before it
        // to the one after.
        if (p.mode != mode || p.world != w || p.optimal < 0) continue;
        const double x = xOf(p.world, p.level), y = yOf(p.optimal);
        line += Num(x) + "," + Num(y) + " ";
        int blockMost = 0;
        for (const CurvePoint& q : points) {
          // Integer division groups levels 0-9, 10-19 and so on. Levels that tie for the block's
          // highest count all get the large dot.
          if (q.mode == mode && q.world == w && q.level / 10 == p.level / 10) blockMost = std::max(blockMost, q.optimal);
        }
        const bool peak = p.optimal == blockMost;
        dots += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + (peak ? "4" : "2.2") + "\" fill=\"" +
                kWorldColours[w] + "\"/>\n";
      }
      if (!line.empty()) {
        // SVG paints in document order, so the dots follow the line to lie on top of it. They are
        // gathered in a string of their own for that reason.
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(kWorldColours[w]) + "\" stroke-width=\"1.5\" points=\"" +
               line + "\"/>\n" + dots;
      }
    }
    svg += "<text x=\"" + Num(kLeft + plotWidth / 2) + "\" y=\"" + Num(top + kChartHeight + 14) +
           "\" text-anchor=\"middle\" fill=\"#7a6f60\">level 1 to 60 of each world</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace levelcheck
