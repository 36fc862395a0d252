#pragma once

#include <array>
#include <cstdint>

#include "foundation/geometry/point.h"
#include "foundation/values/host_flag.h"
#include "graphics/style/color.h"
#include "graphics/style/pen.h"

namespace pz {

// The codes of a series' notifications.
enum class SeriesChange {
  kAppearance = 0,
  kVisibility = 1,  // Excluded or hidden.
  kContent = 2,     // Name, types, texts, or the offset of a point.
  kSecondaryAxis = 3,
  kPosition = 5,  // Or the order.
  kSmoothing = 6,
  kPointLabels = 7,
};

// Hosts and files may hold any number in each of these three.

// A series label knows only kLeft, kCentre and kRight: at its first, middle and last point.
enum class LabelLocation : int16_t {
  kNone,
  kAbove,
  kBelow,
  kCentre,
  kBase,
  kInside,
  kOutside,
  kLeft,
  kRight,
};
enum class LeaderLine : int16_t { kNone, kStraight, kElbow };
enum class Smoothing : int16_t { kNone, kQuadratic, kCubic };

// The flag of a colour that follows the series' line pen, as any but 0 does.
inline constexpr uint8_t kAutomaticColor = 1;

enum class StatLine : int16_t {
  kMinimum = 1,
  kMaximum = 2,
  kMean = 4,
  kDeviation = 8,
  kRegression = 16,
};

// The statistic lines of a series.
struct PzStatLines {
  PzStatLines();

  bool Shows(StatLine line) const { return (shown & static_cast<int>(line)) != 0; }
  // Any other number than those named means the minimum.
  PenStyle& Style(StatLine line);

  int16_t shown = 0;  // StatLine bits.
  std::array<PenStyle, 5> styles;
  // Files do not hold it. An automatic colour and a negative width are taken from the series' pen
  // when a line is first drawn.
  PzPen pen;
};

// Lines from a series' points to the axes.
struct PzGuideLines {
  PzHostFlag x;
  PzHostFlag y;
  PzHostFlag z;
  PzPen pen;
};

// What the user chooses for a series as a whole, beside the look of its points and their labels.
struct PzSeriesSettings {
  PzHostFlag excluded;  // It takes no part in the plot; see PzSeries::SetExcluded.
  PzHostFlag hidden;    // It keeps its place, but neither the plot nor the legend shows it.
  int position = 0;     // Series of one position are stacked,
  int order = 0;        // from the lowest order up.
  PzHostFlag secondary_axis;

  PzPen line_pen;  // The automatic colours follow it; see PzSeries::SetLinePen.
  PzHostFlag show_lines{PzHostFlag::kTrue};
  PzHostFlag automatic_marker{PzHostFlag::kTrue};
  PzGuideLines guide_lines;
  PzStatLines stat_lines;
  Smoothing smoothing = Smoothing::kNone;
  int16_t smoothing_factor = 12;  // Segments between two points.
  int16_t bar_sides = 4;
  float bar_top_ratio = 1;
  PzColor rising_color;
  PzColor falling_color;

  LabelLocation label_location = LabelLocation::kNone;
  LeaderLine label_line = LeaderLine::kNone;
  PzIPoint label_offset;  // The user's, in twips from the anchor.
  PzIPoint label_anchor;

  // Only kept. Files hold the low 16 bits of the shadow.
  int32_t shadow = 0;
  int32_t reserved = 0;
};

}  // namespace pz
