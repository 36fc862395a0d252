#pragma once

#include <cstdint>

#include "foundation/archive/archive.h"
#include "foundation/locale/units.h"
#include "foundation/values/host_flag.h"
#include "graphics/style/pen.h"
#include "model/axes/scale_kind.h"

namespace pz {

enum class TickStyle : int16_t {
  kNone,
  kCentred,
  kInside,   // On the side away from the labels.
  kOutside,  // On the labels' side.
};

// Hosts and files may hold any number, which is kept; one that no style names draws as kCentred.
constexpr TickStyle DrawnTickStyle(TickStyle style) {
  return style >= TickStyle::kNone && style <= TickStyle::kOutside ? style : TickStyle::kCentred;
}

// What the user chooses for an axis, as chart files hold it. The values here are those of an axis
// that is about to be read; see PzAxis::SetToDefaults for a new chart's.
struct PzAxisSettings {
  static constexpr PzStoredRange kDivisionRange{1, 4000};
  static constexpr PzStoredRange kSpacingRange{1, INT16_MAX};
  static constexpr PzStoredRange kLogBaseRange{kMinLogBase, kMaxLogBase};
  static constexpr PzStoredRange kDateFrequencyRange{1, 250};

  // A layout writes what it has chosen into the scale of an automatic axis.
  struct Scale {
    double minimum = 0;
    double maximum = 0;
    int major_divisions = 1;
    int minor_divisions = 1;  // Of each major division.
    int label_spacing = 1;    // A label every so many categories,
    int tick_spacing = 1;     // and a tick mark.
    int log_base = kDefaultLogBase;
    PzDateStep major_dates;
    PzDateStep minor_dates;
    PzDateStep third_dates;  // Only kept.
  };

  PzHostFlag hidden;  // All but the grid.
  bool title_hidden = false;

  ValueScaleType value_scale_type = ValueScaleType::kLinear;
  PercentBasis percent_basis = PercentBasis::kLargestOfSeries;
  bool manual_scale = false;
  Scale scale;
  PzHostFlag weekdays_only;
  PzHostFlag categories_on_ticks;  // Rather than between them.

  bool manual_intersection = false;
  double intersection_value = 0;  // On the intersecting axis; categories count from 0.
  PzHostFlag crossing_only;       // Not also drawn at its own place.

  PzPen axis_pen;
  PzPen major_grid_pen;
  PzPen minor_grid_pen;
  TickStyle tick_style = TickStyle::kNone;
  float tick_length = 0;  // Of a major tick mark; minor ones are half as long.
  float tick_extent = 0;  // How much of it stands on the labels' side; set by each layout.

  bool manual_label_layout = false;

  // Polar and radar plots copy these from their own settings. The angle axis uses the first three.
  AngleUnit angle_unit = AngleUnit::kDegrees;
  PzHostFlag clockwise;
  float start_angle = 0;
  float polar_axis_angle = 0;  // The direction in which the radius axis is labelled.
};

}  // namespace pz
