#include "ui/sheets/type_tables.h"

#include <algorithm>

#include "pzchart/axes.h"
#include "resources/type_names_ids.h"

namespace pz {
namespace {

using enum SeriesType;

const PzChartTypeRow kChartTypes[] = {
    {IDS_TYPE_BAR_2D, ChartType::kBar2d, false, true, {kBar2d, kFloatingBar2d}},
    {IDS_TYPE_LINE_2D, ChartType::kLine2d, false, true, {kLine2d}},
    {IDS_TYPE_AREA_2D, ChartType::kArea2d, false, true, {kArea2d}},
    {IDS_TYPE_STEP_2D, ChartType::kStep2d, false, true, {kStep2d}},
    {IDS_TYPE_COMBINATION_2D,
     ChartType::kCombination2d,
     false,
     true,
     {kBar2d, kLine2d, kArea2d, kStep2d, kFloatingBar2d}},
    {IDS_TYPE_HORIZONTAL_BAR_2D,
     ChartType::kHorizontalBar2d,
     false,
     true,
     {kHorizontalBar2d, kFloatingHorizontalBar2d}},
    {IDS_TYPE_GANTT_2D, ChartType::kGantt2d, false, false, {kGantt2d}},
    {IDS_TYPE_PIE_2D, ChartType::kPie2d, false, false, {kPie2d}},
    {IDS_TYPE_XY, ChartType::kXy, false, false, {kXy}},
    {IDS_TYPE_RADAR, ChartType::kRadar, false, false, {kRadarArea, kRadarLine}},
    {IDS_TYPE_POLAR, ChartType::kPolar, false, false, {kPolar}},
    {IDS_TYPE_BUBBLE, ChartType::kBubble, false, false, {kBubble}},
    {IDS_TYPE_HI_LO,
     ChartType::kHiLo,
     false,
     true,
     {kDates, kHiLo, kHiLoClose, kHiLoCloseRight, kOpenHiLoClose, kOpenHiLoCloseBar, kBar2d,
      kLine2d, kArea2d, kStep2d, kFloatingBar2d}},
    {IDS_TYPE_CONTOUR, ChartType::kContour, false, false, {kContour}},
    {IDS_TYPE_BAR_3D, ChartType::kBar3d, true, true, {kBar3d, kFloatingBar3d}},
    {IDS_TYPE_LINE_3D, ChartType::kLine3d, true, true, {kLine3d}},
    {IDS_TYPE_AREA_3D, ChartType::kArea3d, true, true, {kArea3d}},
    {IDS_TYPE_STEP_3D, ChartType::kStep3d, true, true, {kStep3d}},
    {IDS_TYPE_COMBINATION_3D,
     ChartType::kCombination3d,
     true,
     true,
     {kBar3d, kLine3d, kArea3d, kStep3d, kFloatingBar3d}},
    {IDS_TYPE_CLUSTERED_BAR_3D,
     ChartType::kClusteredBar3d,
     true,
     true,
     {kClusteredBar3d, kFloatingClusteredBar3d}},
    {IDS_TYPE_HORIZONTAL_BAR_3D,
     ChartType::kHorizontalBar3d,
     true,
     true,
     {kHorizontalBar3d, kFloatingHorizontalBar3d}},
    {IDS_TYPE_GANTT_3D, ChartType::kGantt3d, true, false, {kGantt3d}},
    {IDS_TYPE_PIE_3D, ChartType::kPie3d, true, false, {kPie3d}},
    {IDS_TYPE_DOUGHNUT_3D, ChartType::kDoughnut3d, true, false, {kDoughnut3d}},
    {IDS_TYPE_SURFACE, ChartType::kSurface, true, false, {kSurface}},
    {IDS_TYPE_SCATTER_3D, ChartType::kScatter3d, true, false, {kXyz}},
    {IDS_TYPE_XYZ, ChartType::kXyz, true, false, {kXyz}},
};

// In the order of their codes.
constexpr PzSeriesTypeRow kSeriesTypes[kSeriesTypeCount] = {
    {IDS_SERIES_TYPE_BAR_3D, kBar3d, 1, false, true, true},
    {IDS_SERIES_TYPE_BAR_2D, kBar2d, 1, false, true, true},
    {IDS_SERIES_TYPE_HORIZONTAL_BAR_3D, kHorizontalBar3d, 1, false, true, true},
    {IDS_SERIES_TYPE_HORIZONTAL_BAR_2D, kHorizontalBar2d, 1, false, true, true},
    {IDS_SERIES_TYPE_CLUSTERED_BAR_3D, kClusteredBar3d, 1, false, true, true},
    {IDS_SERIES_TYPE_LINE_3D, kLine3d, 1, false, true, true},
    {IDS_SERIES_TYPE_LINE_2D, kLine2d, 1, true, true, true},
    {IDS_SERIES_TYPE_AREA_3D, kArea3d, 1, false, true, true},
    {IDS_SERIES_TYPE_AREA_2D, kArea2d, 1, false, true, true},
    {IDS_SERIES_TYPE_STEP_3D, kStep3d, 1, false, true, true},
    {IDS_SERIES_TYPE_STEP_2D, kStep2d, 1, false, true, true},
    {IDS_SERIES_TYPE_XY, kXy, 2, true, true, false},
    {IDS_SERIES_TYPE_POLAR, kPolar, 2, true, true, false},
    {IDS_SERIES_TYPE_RADAR_LINE, kRadarLine, 1, true, true, false},
    {IDS_SERIES_TYPE_RADAR_AREA, kRadarArea, 1, false, true, false},
    {IDS_SERIES_TYPE_BUBBLE, kBubble, 3, false, false, false},
    {IDS_SERIES_TYPE_HI_LO, kHiLo, 2, false, false, false},
    {IDS_SERIES_TYPE_HI_LO_CLOSE, kHiLoClose, 3, false, false, false},
    {IDS_SERIES_TYPE_HI_LO_CLOSE_RIGHT, kHiLoCloseRight, 3, false, false, false},
    {IDS_SERIES_TYPE_OPEN_HI_LO_CLOSE, kOpenHiLoClose, 4, false, false, false},
    {IDS_SERIES_TYPE_OPEN_HI_LO_CLOSE_BAR, kOpenHiLoCloseBar, 4, false, false, false},
    {IDS_SERIES_TYPE_GANTT_2D, kGantt2d, 2, false, true, false},
    {IDS_SERIES_TYPE_GANTT_3D, kGantt3d, 2, false, true, false},
    {IDS_SERIES_TYPE_PIE_3D, kPie3d, 1, false, false, false},
    {IDS_SERIES_TYPE_PIE_2D, kPie2d, 1, false, false, false},
    {IDS_SERIES_TYPE_DOUGHNUT_3D, kDoughnut3d, 1, false, false, false},
    {IDS_SERIES_TYPE_DATES, kDates, 1, false, true, false},
    {IDS_SERIES_TYPE_FLOATING_BAR_3D, kFloatingBar3d, 2, false, true, false},
    {IDS_SERIES_TYPE_FLOATING_BAR_2D, kFloatingBar2d, 2, false, true, false},
    {IDS_SERIES_TYPE_FLOATING_HORIZONTAL_BAR_3D, kFloatingHorizontalBar3d, 2, false, true, false},
    {IDS_SERIES_TYPE_FLOATING_HORIZONTAL_BAR_2D, kFloatingHorizontalBar2d, 2, false, true, false},
    {IDS_SERIES_TYPE_FLOATING_CLUSTERED_BAR_3D, kFloatingClusteredBar3d, 2, false, true, false},
    {IDS_SERIES_TYPE_SURFACE, kSurface, 1, false, false, false},
    {IDS_SERIES_TYPE_CONTOUR, kContour, 1, false, false, false},
    {IDS_SERIES_TYPE_XYZ, kXyz, 3, false, true, false},
};

const PzChartTypeRow* FindChartType(ChartType type) {
  const auto* row = std::ranges::find(kChartTypes, type, &PzChartTypeRow::type);
  return row == std::end(kChartTypes) ? nullptr : row;
}

}  // namespace

std::span<const PzChartTypeRow> PzChartTypeTable() { return kChartTypes; }

bool PzChartTypeIs3d(ChartType type) {
  const PzChartTypeRow* row = FindChartType(type);
  return row && row->is_3d;
}

bool PzChartTypeAllowsStacking(ChartType type) {
  const PzChartTypeRow* row = FindChartType(type);
  return row && row->allows_stacking;
}

bool PzChartTypeHasValueAxis(ChartType type, int axis) {
  switch (type) {
    case ChartType::kXy:
    case ChartType::kBubble: return axis == PZCH_AXIS_X || axis == PZCH_AXIS_Y;
    case ChartType::kPolar:
    case ChartType::kRadar:
    case ChartType::kSurface:
    case ChartType::kContour: return axis == PZCH_AXIS_Y;
    case ChartType::kScatter3d:
    case ChartType::kXyz: return axis == PZCH_AXIS_X || axis == PZCH_AXIS_Y || axis == PZCH_AXIS_Z;
    default:
      return PzChartTypeAllowsStacking(type) && (axis == PZCH_AXIS_Y || axis == PZCH_AXIS_Y2);
  }
}

std::vector<PzSeriesTypeRow> PzSeriesTypeTable(ChartType chart_type) {
  std::vector<PzSeriesTypeRow> rows;
  if (const PzChartTypeRow* chart = FindChartType(chart_type)) {
    for (SeriesType type : chart->series_types)
      rows.push_back(kSeriesTypes[static_cast<int>(type)]);
  }
  return rows;
}

const PzSeriesTypeRow* PzSeriesTypeFindRow(ChartType chart_type, SeriesType type) {
  const PzChartTypeRow* chart = FindChartType(chart_type);
  return chart && IsAnyOf(type, chart->series_types) ? &kSeriesTypes[static_cast<int>(type)]
                                                     : nullptr;
}

int PzSeriesTypeValuesPerPoint(ChartType chart_type, SeriesType type) {
  const PzSeriesTypeRow* row = PzSeriesTypeFindRow(chart_type, type);
  return row ? row->values_per_point : 0;
}

bool PzSeriesTypeIsStackable(ChartType chart_type, SeriesType type) {
  const PzSeriesTypeRow* row = PzSeriesTypeFindRow(chart_type, type);
  return row && row->is_stackable;
}

}  // namespace pz
