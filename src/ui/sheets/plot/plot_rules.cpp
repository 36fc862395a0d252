/*
 * Derives from the chart type, and on some pages from one or two further settings, which tabs and
 * controls of the plot sheet can be used. The rule functions build a new list of ids and flags and
 * touch no window: `PzPlotPage::EnableControls` applies the list of a page, and the sheet applies
 * that of `PlotTabRules` to its tabs. They keep no state, so a page has to ask again once its
 * chart type or selection has changed. A list names the same ids for all types, because a control
 * left out would keep the state that an earlier type gave it.
 */
#include "ui/sheets/plot/plot_rules.h"

#include "pzchart/contours.h"
#include "pzchart/plot.h"
#include "resources/plot_sheet_ids.h"
#include "ui/sheets/type_tables.h"

namespace pz {
namespace {

using enum ChartType;

bool IsPieType(ChartType type) { return IsAnyOf(type, {kPie3d, kPie2d, kDoughnut3d}); }
bool IsGanttType(ChartType type) { return IsAnyOf(type, {kGantt2d, kGantt3d}); }

}  // namespace

// With gradient colours and a count of 5, items 0 and 5 are ends and items 1 to 4 are not.
bool PzContourSelection::IsGradientEnd() const {
  return colors == PZCH_CONTOUR_COLORS_GRADIENT && (number == 0 || number == count);
}

// With manual colours and a count of 5, item 5 is open-ended: it has no upper value to enter, so
// `ContourPageRules` disables its value and title.
bool PzContourSelection::IsOpenEnded() const {
  return colors != PZCH_CONTOUR_COLORS_GRADIENT && number == count;
}

bool IsSurfaceType(ChartType type) { return IsAnyOf(type, {kSurface, kContour}); }

// The chart type, position and backdrop tabs are not named here and so stay enabled. As an
// example, kContour keeps walls, elevation and contours, but loses options and series order.
PzEnablings PlotTabRules(ChartType type) {
  const bool is_3d = PzChartTypeIs3d(type);
  return {
      {IDS_TAB_3D_VIEW, is_3d},
      {IDS_TAB_3D_LIGHTS, is_3d && type != kXyz},
      {IDS_TAB_OPTIONS, !IsAnyOf(type, {kLine2d, kArea2d, kStep2d, kXy, kContour})},
      {IDS_TAB_WALLS, !IsPieType(type) && type != kXyz},
      {IDS_TAB_ELEVATION, IsSurfaceType(type)},
      {IDS_TAB_CONTOURS, IsSurfaceType(type)},
      {IDS_TAB_SERIES_ORDER, !IsAnyOf(type, {kSurface, kContour, kScatter3d, kXyz})},
  };
}

PzEnablings ChartTypePageRules(ChartType type, std::optional<SeriesType> series_type) {
  // A null row, as for selected series of mixed types, leaves both lines and markers enabled.
  const PzSeriesTypeRow* row = series_type ? PzSeriesTypeFindRow(type, *series_type) : nullptr;
  return {
      {IDC_TYPE_LINES, !row || row->has_lines},
      {IDC_TYPE_MARKERS, !row || row->has_markers},
      {IDC_TYPE_STACKED, PzChartTypeAllowsStacking(type)},
      {IDC_TYPE_PERCENT_AXES, !IsPieType(type) && !IsGanttType(type)},
      {IDC_TYPE_SERIES, !IsSurfaceType(type)},
      {IDC_TYPE_SERIES_TYPES, !IsSurfaceType(type)},
  };
}

PzEnablings OptionsPageRules(ChartType type, int weight_basis) {
  const bool is_3d = PzChartTypeIs3d(type);
  const bool pie = IsPieType(type);
  const bool polar = IsAnyOf(type, {kPolar, kRadar});
  // A pie has a choice between area and diameter only once a weight basis is set; a bubble chart
  // has it whatever the basis.
  const bool weighted = (pie && weight_basis != PZCH_WEIGHT_NONE) || type == kBubble;
  const bool clustered =
      IsGanttType(type) || IsAnyOf(type, {kBar2d, kCombination2d, kHorizontalBar3d,
                                          kHorizontalBar2d, kClusteredBar3d, kHiLo});
  // The gaps follow from this and `clustered`: kClusteredBar3d gets the bar gap and the X gap but
  // no Z gap, while kBar3d gets the X gap without the bar gap.
  const bool has_rows = is_3d && !pie && !clustered && !IsAnyOf(type, {kScatter3d, kXyz});
  return {
      {IDC_OPTIONS_BAR_GAP, clustered},
      {IDC_OPTIONS_X_GAP, clustered || IsAnyOf(type, {kBar3d, kCombination3d})},
      {IDC_OPTIONS_Z_GAP, has_rows},
      {IDC_OPTIONS_CLOCKWISE, pie || polar},
      {IDC_OPTIONS_STARTING_ANGLE, pie || polar},
      {IDC_OPTIONS_SCALE_ANGLE, polar},
      {IDC_OPTIONS_ANGLE_UNIT, is_3d || polar},
      {IDC_OPTIONS_LABEL_POSITION, pie},
      {IDC_OPTIONS_SORT, pie},
      {IDC_OPTIONS_WEIGHT, pie},
      {IDC_OPTIONS_BY_AREA, weighted},
      {IDC_OPTIONS_BY_DIAMETER, weighted},
      {IDC_OPTIONS_PIE_THICKNESS, pie && is_3d},
      {IDC_OPTIONS_PIE_TOP_RADIUS, type == kPie3d},
      {IDC_OPTIONS_DOUGHNUT_HOLE, type == kDoughnut3d},
      {IDC_OPTIONS_DOUGHNUT_SIDES, type == kDoughnut3d},
      {IDC_OPTIONS_LARGEST_BUBBLE, type == kBubble},
  };
}

PzEnablings WallPageRules(ChartType type) {
  const bool is_3d = PzChartTypeIs3d(type);
  // A contour chart is seen from above: it has a base and no walls.
  const bool has_walls = type != kContour;
  // Either this or `has_walls` is true for any type, so the page is never left without a usable
  // pattern and line style.
  const bool has_base = is_3d || !has_walls;
  return {
      {IDC_BASE_THICKNESS, is_3d}, {IDC_BASE_PATTERN, has_base},  {IDC_BASE_PEN_STYLE, has_base},
      {IDC_WALL_THICKNESS, is_3d}, {IDC_WALL_PATTERN, has_walls}, {IDC_WALL_PEN_STYLE, has_walls},
  };
}

PzEnablings ViewPageRules(ChartType type) {
  // Elevation and distance are not listed, so a pie can still be tilted and seen from nearer or
  // farther.
  const bool box = !IsPieType(type);
  return {
      {IDC_VIEW_ROTATION, box},
      {IDC_VIEW_PROJECTION, box},
      {IDC_VIEW_WIDTH_RATIO, box},
      {IDC_VIEW_DEPTH_RATIO, box},
  };
}

PzEnablings ElevationPageRules(ChartType type) {
  // The contours box is the opposite of all the other controls here, so one page serves both
  // surface types.
  const bool is_3d = PzChartTypeIs3d(type);
  return {
      {IDC_SURFACE_CONTOURS, !is_3d},  {IDC_SURFACE_BASE, is_3d},       {IDC_SURFACE_TOP, is_3d},
      {IDC_SURFACE_STYLE, is_3d},      {IDC_SURFACE_MESH, is_3d},       {IDC_SURFACE_COLOR, is_3d},
      {IDC_SURFACE_MESH_COLOR, is_3d}, {IDC_SURFACE_MESH_WIDTH, is_3d},
  };
}

PzEnablings ContourPageRules(const PzContourSelection& selection, bool automatic_levels) {
  const bool manual = !automatic_levels;
  const bool has_value = manual && !selection.IsOpenEnded();
  // This does not look at `automatic_levels`: colours can be edited even while the chart picks the
  // levels. At item 0 of a gradient with manual levels, the value and both colours are enabled,
  // but the title and the remove button are not.
  const bool has_colors =
      selection.colors == PZCH_CONTOUR_COLORS_MANUAL || selection.IsGradientEnd();
  return {
      {IDC_CONTOUR_ADD, manual},
      {IDC_CONTOUR_REMOVE, manual && selection.count > 1 && selection.number > 0},
      {IDC_CONTOUR_VALUE, has_value},
      {IDC_CONTOUR_TITLE, has_value && !selection.IsGradientEnd()},
      {IDC_CONTOUR_BAND_COLOR, has_colors},
      {IDC_CONTOUR_LINE_COLOR, has_colors},
      {IDC_CONTOUR_BAND_STYLE, manual},
      {IDC_CONTOUR_LINE_WIDTH, manual},
  };
}

}  // namespace pz
