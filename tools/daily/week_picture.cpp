// Draws the week: per weekday a bar from the fewest to the most optimal moves, a box over the middle half,
// the median as a dot and the planned depth as a line, with the day's board size and mode beneath.
#include "tools/daily/week_picture.h"

#include <algorithm>
#include <cstdio>

using rules::LevelMode;
using rules::ToString;

namespace daily_tool {

namespace {

// Canvas size and margins in SVG units. They leave a plot of 760 - 56 - 16 = 688 by 420 - 48 - 70
// = 302; the left margin holds the axis numbers, the bottom one the two label rows and the legend.
constexpr double kWidth = 760, kHeight = 420, kLeft = 56, kRight = 16, kTop = 48, kBottom = 70;
constexpr const char* kClassic = "#3b7dd8";
constexpr const char* kStar = "#d9822b";

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Picks the value at a percentage of the way through the list, rounding the position down and
// never interpolating. For 52 values, 25, 50 and 75 percent give the indexes 12, 25 and 38. The
// list must be sorted and not empty, since size() - 1 would wrap around.
int At(const std::vector<int>& sorted, int percent) {
  return sorted[(sorted.size() - 1) * static_cast<std::size_t>(percent) / 100];
}

}  // namespace

std::string WeekSvg(const std::vector<DayResult>& results, const std::string& span) {
  // The weekday's number is used directly as an index, so the enum has to run from 0 to 6; the
  // loop further down casts back the same way.
  std::vector<int> byDay[7];
  for (const DayResult& r : results) byDay[static_cast<int>(r.weekday)].push_back(r.optimal);
  int most = 10;
  for (const DayResult& r : results) most = std::max(most, r.optimal);
  // Rounds the top of the axis up to a multiple of 5, so the last grid line falls on the plot's
  // upper edge: 12 becomes 15, while 10 stays 10. Starting from 10 also keeps the division in yOf
  // away from zero.
  most = (most + 4) / 5 * 5;
  const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
  // SVG's y grows downwards, so the scale is turned over: 0 moves lie at 350 and the top value at
  // 48.
  auto yOf = [&](double moves) { return kTop + plotHeight * (1.0 - moves / most); };
  // The middle of the day's column, one of seven equal ones; day 0 lies at 56 + 688 * 0.5 / 7,
  // about 105.1.
  auto xOf = [&](int day) { return kLeft + plotWidth * (day + 0.5) / 7; };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) +
                    "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
                    "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f2\"/>\n";
  svg += "<text x=\"" + Num(kLeft) + "\" y=\"24\" font-size=\"16\" font-weight=\"bold\">Daily puzzle: optimal moves by "
         "weekday</text>\n";
  // The span goes into the markup as it is, so it must not contain characters such as < or &.
  svg += "<text x=\"" + Num(kWidth - kRight) + "\" y=\"24\" text-anchor=\"end\" fill=\"#7a6f60\">" + span + "</text>\n";
  for (int v = 0; v <= most; v += 5) {
    svg += "<line x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kWidth - kRight) + "\" y1=\"" + Num(yOf(v)) + "\" y2=\"" +
           Num(yOf(v)) + "\" stroke=\"#ddd5c8\"/>\n";
    svg += "<text x=\"" + Num(kLeft - 8) + "\" y=\"" + Num(yOf(v) + 4) + "\" text-anchor=\"end\">" + std::to_string(v) +
           "</text>\n";
  }
  std::string planned;
  for (int d = 0; d < 7; ++d) {
    const rules::DailyShape& shape = rules::ShapeOf(static_cast<rules::Weekday>(d));
    const std::string colour = shape.mode == LevelMode::Star ? kStar : kClassic;
    const double x = xOf(d);
    // Collected before the check for an empty day, so the dashed line runs through all seven
    // weekdays even when some have no results.
    planned += Num(x) + "," + Num(yOf(shape.moves)) + " ";
    svg += "<text x=\"" + Num(x) + "\" y=\"" + Num(kHeight - kBottom + 20) + "\" text-anchor=\"middle\">" +
           std::string(rules::ToString(static_cast<rules::Weekday>(d))) + "</text>\n";
    svg += "<text x=\"" + Num(x) + "\" y=\"" + Num(kHeight - kBottom + 38) + "\" text-anchor=\"middle\" fill=\"" + colour +
           "\">" + std::to_string(shape.size) + "x" + std::to_string(shape.size) + " " + std::string(ToString(shape.mode)) +
           "</text>\n";
    std::vector<int>& v = byDay[d];
    // A day without results keeps its labels but gets no bar, box or dot, because front, back and
    // At need at least one value.
    if (v.empty()) continue;
    std::sort(v.begin(), v.end());
    const double w = plotWidth / 7 * 0.36;
    svg += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + Num(yOf(v.front())) + "\" y2=\"" + Num(yOf(v.back())) +
           "\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n";
    // The upper quartile gives the top edge, as more moves mean a smaller y. The height is at
    // least 2 so the box stays visible when both quartiles are equal.
    svg += "<rect x=\"" + Num(x - w / 2) + "\" y=\"" + Num(yOf(At(v, 75))) + "\" width=\"" + Num(w) + "\" height=\"" +
           Num(std::max(2.0, yOf(At(v, 25)) - yOf(At(v, 75)))) + "\" fill=\"" + colour + "\" fill-opacity=\"0.35\" stroke=\"" +
           colour + "\"/>\n";
    svg += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(yOf(At(v, 50))) + "\" r=\"5\" fill=\"" + colour + "\"/>\n";
    svg += "<text x=\"" + Num(x + w / 2 + 6) + "\" y=\"" + Num(yOf(At(v, 50)) + 4) + "\">" + std::to_string(At(v, 50)) +
           "</text>\n";
  }
  // Added after all the days, so the line is painted over the bars and boxes.
  svg += "<polyline fill=\"none\" stroke=\"#24313c\" stroke-dasharray=\"5 4\" stroke-width=\"1.5\" points=\"" + planned +
         "\"/>\n";
  svg += "<text x=\"" + Num(kLeft) + "\" y=\"" + Num(kHeight - 8) + "\" fill=\"#7a6f60\">dot: median, box: middle half, "
         "bar: fewest to most; dashed: the depth planned (a date varies it by one)</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace daily_tool
