#include "ui/sheets/plot/plot_copy.h"

#include <cstring>

#include "chart/api/export_guards.h"
#include "pzchart.h"
#include "ui/framework/chart_lists.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/axis_type.h"
#include "ui/sheets/position_page.h"
#include "ui/sheets/type_tables.h"

namespace pz {
namespace {

constexpr int16_t kAxes[] = {PZCH_AXIS_X, PZCH_AXIS_Y, PZCH_AXIS_Y2, PZCH_AXIS_Z};
constexpr int16_t kAxisIndex = 1;

ChartType ChartTypeOf(PzChHandle chart) {
  int16_t type = 0;
  PzChGetChartType(chart, &type);
  return IsValid(ChartType{type}) ? ChartType{type} : ChartType::kBar2d;
}

// All that the setters of a series want.
struct SeriesFlags {
  SeriesFlags(PzChHandle chart, int16_t number) {
    PzChGetSeriesPosition(chart, number, &excluded, &hidden, &position, &order);
    PzChGetSeriesMarkersAndLines(chart, number, &automatic_markers, &markers, &lines);
    PzChGetSeriesSecondaryAxis(chart, number, &secondary_axis);
  }

  PzChFlag excluded = 0, hidden = 0;
  int16_t position = 1, order = 1;
  PzChFlag automatic_markers = 0, markers = 0, lines = 0;
  PzChFlag secondary_axis = 0;
};

SeriesType SeriesTypeOf(PzChHandle chart, int16_t number, ChartType chart_type) {
  int16_t type = 0;
  PzChGetSeriesTypeByChartType(chart, number, static_cast<int16_t>(chart_type), &type);
  return SeriesType{type};
}

PzSeriesData LoadSeries(PzChHandle chart, int16_t number) {
  const SeriesFlags flags(chart, number);
  PzSeriesData series{.name = ReadHostText(PzChGetSeriesLabel, chart, number),
                      .position = flags.position - 1,
                      .order = flags.order - 1,
                      .lines = flags.lines,
                      .markers = flags.markers,
                      .secondary_axis = flags.secondary_axis != 0};
  for (const PzChartTypeRow& row : PzChartTypeTable()) {
    series.TypeIn(row.type) = SeriesTypeOf(chart, number, row.type);
  }
  return series;
}

// Setting the type reaches those of all other chart types, and setting the markers those of single
// points, so neither is set without a reason.
void StoreSeries(PzChHandle chart, int16_t number, const PzSeriesData& series, ChartType chart_type,
                 bool new_chart_type) {
  const SeriesType type = series.TypeIn(chart_type);
  if (new_chart_type || type != SeriesTypeOf(chart, number, chart_type)) {
    PzChSetSeriesType(chart, number, static_cast<int16_t>(type));
  }
  const SeriesFlags old(chart, number);
  if (series.markers != old.markers || series.lines != old.lines) {
    PzChSetSeriesMarkersAndLines(chart, number, old.automatic_markers, series.markers,
                                 series.lines);
  }
  PzChSetSeriesPosition(chart, number, old.excluded, old.hidden, series.position + 1,
                        series.order + 1);
}

int16_t DefaultPercentBasis(PzChHandle chart) {
  int16_t basis = 0;
  PzChGetDefaultPercentBasis(chart, &basis);
  return basis;
}

TriState LoadPercentAxes(PzChHandle chart) {
  bool any = false;
  bool all = true;
  for (int16_t axis : kAxes) {
    if (!PzChartTypeHasValueAxis(ChartTypeOf(chart), axis)) continue;
    const PzAxisType type(chart, axis);
    any |= type.scale == PZCH_SCALE_PERCENT;
    all &= type.scale == PZCH_SCALE_PERCENT && type.basis == DefaultPercentBasis(chart);
  }
  return !any ? TriState::kOff : all ? TriState::kOn : TriState::kMixed;
}

void StorePercentAxes(PzChHandle chart, TriState state) {
  for (int16_t axis : kAxes) {
    const PzAxisType old(chart, axis);
    if (state == TriState::kOff && old.scale == PZCH_SCALE_PERCENT) {
      PzChSetAxisType(chart, axis, kAxisIndex, old.hidden, PZCH_SCALE_LINEAR, old.log_base,
                      old.basis);
    } else if (state == TriState::kOn && PzChartTypeHasValueAxis(ChartTypeOf(chart), axis)) {
      PzChSetAxisType(chart, axis, kAxisIndex, old.hidden, PZCH_SCALE_PERCENT, old.log_base,
                      DefaultPercentBasis(chart));
    }
  }
}

PzPlotLocationCopy LoadLocation(PzChHandle chart) {
  PzPlotLocationCopy location{};
  PzChGetPlotLocation(chart, &location.custom, &location.rect);
  return location;
}

// The way to the user's units and back rounds, so the location and the angles are set only when
// they differ.
void StoreLocation(PzChHandle chart, const PzPlotLocationCopy& location) {
  const PzPlotLocationCopy old = LoadLocation(chart);
  if (location.custom != old.custom ||
      std::memcmp(&location.rect, &old.rect, sizeof old.rect) != 0) {
    const PzFRectRec rect = WithinChart(chart, location.rect);
    PzChSetPlotLocation(chart, location.custom, &rect);
  }
}

PzPlotOptionsCopy LoadOptions(PzChHandle chart) {
  PzPlotOptionsCopy options{};
  PzChGetPlotGaps(chart, &options.bar_gap, &options.x_gap, &options.z_gap);
  PzChGetScaleAngle(chart, &options.scale_angle);
  PzChGetPlotClockwise(chart, &options.clockwise);
  PzChGetStartingAngle(chart, &options.starting_angle);
  PzChGetPlotSort(chart, &options.sort);
  PzChGetPlotWeighting(chart, &options.weight_basis, &options.weight_style);
  PzChGetPieAttributes(chart, &options.pie_thickness, &options.pie_top_radius);
  PzChGetDoughnutAttributes(chart, &options.doughnut_hole, &options.doughnut_sides);
  PzChGetBubbleAttributes(chart, &options.largest_bubble);
  PzChGetSubPlotLabelPosition(chart, &options.label_position);
  return options;
}

void StoreOptions(PzChHandle chart, const PzPlotOptionsCopy& options) {
  const PzPlotOptionsCopy old = LoadOptions(chart);
  PzChSetPlotGaps(chart, options.bar_gap, options.x_gap, options.z_gap);
  if (options.scale_angle != old.scale_angle) PzChSetScaleAngle(chart, options.scale_angle);
  PzChSetPlotClockwise(chart, options.clockwise);
  if (options.starting_angle != old.starting_angle) {
    PzChSetStartingAngle(chart, options.starting_angle);
  }
  PzChSetPlotSort(chart, options.sort);
  PzChSetPlotWeighting(chart, options.weight_basis, options.weight_style);
  PzChSetPieAttributes(chart, options.pie_thickness, options.pie_top_radius);
  PzChSetDoughnutAttributes(chart, options.doughnut_hole, options.doughnut_sides);
  PzChSetBubbleAttributes(chart, options.largest_bubble);
  PzChSetSubPlotLabelPosition(chart, options.label_position);
}

PzPlotViewCopy LoadView(PzChHandle chart) {
  PzPlotViewCopy view{};
  PzChGetPlotRatios(chart, &view.width_ratio, &view.depth_ratio);
  PzChGetProjection(chart, &view.projection);
  PzChGet3DView(chart, &view.rotation, &view.elevation);
  PzChGetPerspective(chart, &view.eye);
  return view;
}

void StoreView(PzChHandle chart, const PzPlotViewCopy& view, bool new_chart_type) {
  const PzPlotViewCopy old = LoadView(chart);
  PzChSetPlotRatios(chart, view.width_ratio, view.depth_ratio);
  PzChSetProjection(chart, view.projection);
  // The chart type and the projection decide which rotations there are.
  if (new_chart_type || view.projection != old.projection || view.rotation != old.rotation ||
      view.elevation != old.elevation) {
    PzChSet3DView(chart, view.rotation, view.elevation);
  }
  PzChSetPerspective(chart, &view.eye);
}

PzSurfaceCopy LoadSurface(PzChHandle chart) {
  PzSurfaceCopy surface{};
  int16_t unused = 0;
  PzChGetContourOptions(chart, &surface.contour_display, &surface.contour_colors,
                        &surface.automatic_levels);
  PzChGetElevationOptions(chart, &surface.split_data, &unused, &surface.smoothing);
  PzChGetSurfaceOptions(chart, &surface.base, &surface.top, &surface.style, &unused, &surface.mesh);
  PzChGetSurfaceAttributes(chart, &surface.brush, &surface.pen);
  PqChGetContouring(chart, &unused);
  return surface;
}

void StoreSurface(PzChHandle chart, const PzSurfaceCopy& surface) {
  PzChSetContourOptions(chart, surface.contour_display, surface.contour_colors,
                        surface.automatic_levels);
  PzChSetElevationOptions(chart, surface.split_data, surface.smoothing, surface.smoothing);
  PzChSetSurfaceOptions(chart, surface.base, surface.top, surface.style, surface.mesh,
                        surface.mesh);
  PzChSetSurfaceAttributes(chart, &surface.brush, &surface.pen);
  PqChApplyContouring(chart);
  PqChReleaseContouring(chart);
}

}  // namespace

void PzPlotCopy::Load(PzChHandle chart) {
  chart_type = ChartTypeOf(chart);
  location = LoadLocation(chart);
  series.clear();
  for (int number = 1, count = CountSeriesAndPoints(chart).series; number <= count; ++number) {
    series.push_back(LoadSeries(chart, number));
  }
  percent_axes = LoadPercentAxes(chart);
  int16_t unit = 0;
  PzChGetAngleUnits(chart, &unit);
  angle_unit = AngleUnit{unit};
  options = LoadOptions(chart);
  view = LoadView(chart);
  WithPlot(chart, [&](PzChartPlot& plot) { return lights->CopyFrom(plot.Lights()); });
  PzChGetBaseAttributes(chart, &base.thickness, &base.brush, &base.pen);
  PzChGetWallAttributes(chart, &walls.thickness, &walls.brush, &walls.pen);
  surface = LoadSurface(chart);
}

void PzPlotCopy::Store(PzChHandle chart) const {
  StoreLocation(chart, location);
  const bool new_chart_type = chart_type != ChartTypeOf(chart);
  PzChSetChartType(chart, static_cast<int16_t>(chart_type));
  for (int i = 0, count = std::min<int>(CountSeriesAndPoints(chart).series, series.size());
       i < count; ++i) {
    StoreSeries(chart, i + 1, series[i], chart_type, new_chart_type);
  }
  StorePercentAxes(chart, percent_axes);
  PzChSetAngleUnits(chart, static_cast<int16_t>(angle_unit));
  StoreOptions(chart, options);
  StoreView(chart, view, new_chart_type);
  WithPlot(chart, [&](PzChartPlot& plot) {
    IgnoreError(plot.Lights().CopyFrom(*lights));
    plot.Changed(PlotChange::kLights);
  });
  PzChSetBaseAttributes(chart, base.thickness, &base.brush, &base.pen);
  PzChSetWallAttributes(chart, walls.thickness, &walls.brush, &walls.pen);
  StoreSurface(chart, surface);
}

void PzPlotCopy::SetAngleUnit(AngleUnit unit) {
  if (unit == angle_unit) return;
  for (float* angle :
       {&options.starting_angle, &options.scale_angle, &view.rotation, &view.elevation}) {
    *angle = PzUnitsFromDegrees(PzUnitsToDegrees(*angle, angle_unit), unit);
  }
  angle_unit = unit;
}

}  // namespace pz
