#pragma once

#include <cstdint>

#include "foundation/locale/units.h"
#include "foundation/values/host_flag.h"
#include "graphics/solid/view3d.h"
#include "graphics/style/brush.h"
#include "graphics/style/pen.h"

namespace pz {

// What of a plot's own settings has changed. The painter says what that makes stale.
enum class PlotChange {
  kView,  // Also the projection and the ratios.
  kLights,
  kWalls,  // Or the base.
  kBarGap,
  kXGap,
  kZGap,
  kClockwise,
  kStartingAngle,
  kScaleAngle,
  kPieTilt,
  kPie,  // Sub-plot labels, sorting, weighting, and the shape of pies and doughnuts.
  kBubble,
  kSurfaceStyle,
  kContours,
  kAngleUnit,
};

// Hosts and files may hold any number in each of these.
enum class SubPlotLabels : int16_t { kNone, kAbove, kBelow };
enum class SliceSort : int16_t { kNone, kAscending, kDescending };
enum class PieWeightBasis : int16_t { kNone, kTotal, kFirstSeries };
enum class PieWeightStyle : int16_t { kArea, kDiameter };

// The base of a 3D plot, or its walls.
struct PzPlotSlab {
  float thickness = 0;  // Twips.
  PzBrush brush;
  PzPen pen;

  void Members(PzArchive& archive);
};

// What the user chooses for a plot, with the values of a new chart.
struct PzPlotSettings {
  PzPlotSettings();

  float width_ratio = 1;  // To the height.
  float depth_ratio = 1;
  float bar_gap = 0.5f;  // In bar widths.
  float x_gap = 1;
  float z_gap = 1;
  PzPlotSlab base;
  PzPlotSlab wall;
  // As chosen. The one in effect is the view's, which the painter sets in each layout.
  Projection projection = Projection::kPerspective;
  PzHostFlag uniform_axes{PzHostFlag::kTrue};

  PzHostFlag clockwise{PzHostFlag::kTrue};
  float starting_angle = 90;  // Degrees.
  float scale_angle = 90;
  AngleUnit angle_unit = AngleUnit::kDegrees;  // Of the host's angles and of the angle labels.

  SubPlotLabels sub_plot_labels = SubPlotLabels::kAbove;
  SliceSort sort = SliceSort::kNone;
  PieWeightBasis weight_basis = PieWeightBasis::kTotal;
  PieWeightStyle weight_style = PieWeightStyle::kDiameter;
  float pie_thickness_ratio = 0.33f;
  float pie_top_ratio = 1;
  float doughnut_ratio = 0.67f;
  uint16_t doughnut_sides = 4;

  float bubble_ratio = 0.1f;  // Of the largest bubble to the plot.
};

}  // namespace pz
