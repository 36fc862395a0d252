// The plot sheet's working copy, which its pages edit in place. Values are as the exported
// functions give them.
#pragma once

#include "foundation/locale/units.h"
#include "graphics/solid/light.h"
#include "pzchart/geometry.h"
#include "pzchart/styles.h"
#include "ui/sheets/plot/series_data.h"

namespace pz {

// In the order of a check box's states.
enum class TriState { kOff, kOn, kMixed };

struct PzPlotLocationCopy {
  PzChFlag custom;
  alignas(float) PzFRectRec rect;
};

struct PzPlotOptionsCopy {
  float bar_gap, x_gap, z_gap;
  PzChFlag clockwise;
  float starting_angle, scale_angle;
  int16_t label_position, sort;
  int16_t weight_basis, weight_style;
  float pie_thickness, pie_top_radius;
  float doughnut_hole;
  int16_t doughnut_sides;
  float largest_bubble;
};

struct PzPlotViewCopy {
  float width_ratio, depth_ratio;
  int16_t projection;
  float rotation, elevation;
  alignas(float) PzFPoint3Rec eye;
};

// The base, or the walls.
struct PzPlotSlabCopy {
  float thickness;
  PzBrushRec brush;
  PzPenRec pen;
};

// The chart has a mesh and a smoothing for each direction; the sheet gives both the second one's.
struct PzSurfaceCopy {
  int16_t base, top, style, mesh;
  PzChFlag split_data;
  int16_t smoothing;
  int16_t contour_display, contour_colors;
  PzChFlag automatic_levels;
  PzBrushRec brush;
  PzPenRec pen;
};

struct PzPlotCopy {
  // Also has the chart take a copy of its contour levels, which `Store` puts back and drops.
  void Load(PzChHandle chart);
  void Store(PzChHandle chart) const;

  // Converts the four angles.
  void SetAngleUnit(AngleUnit unit);

  ChartType chart_type{};  // Always a valid one.
  PzSeriesRecords series;
  // On when every value axis shows percentages of the default basis, off when none shows any.
  TriState percent_axes{};
  PzPlotLocationCopy location{};
  AngleUnit angle_unit{};
  PzPlotOptionsCopy options{};
  PzPlotViewCopy view{};
  PzRef<PzLight3> lights = MakeRef<PzLight3>();
  PzPlotSlabCopy base{};
  PzPlotSlabCopy walls{};
  PzSurfaceCopy surface{};
};

}  // namespace pz
