#include "ui/sheets/series/series_type_info.h"

#include "pzchart.h"

namespace pz {

PzChSeriesTypeInfo::PzChSeriesTypeInfo(PzChHandle chart, int16_t series_number)
    : series(series_number) {
  int16_t chart_code = 0, series_code = PZCH_SERIES_DEFAULT;
  PzChGetChartType(chart, &chart_code);
  PzChGetSeriesTypeByChartType(chart, series, chart_code, &series_code);
  chart_type = ChartType{chart_code};
  type = SeriesType{series_code};
}

}  // namespace pz
