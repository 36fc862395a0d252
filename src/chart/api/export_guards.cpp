/*
 * Resolves a host's handle to the record, chart, grid, plot, axis or series that an export works
 * on, then runs the export's body on it. The public guards differ in the `find` and the error that
 * they give to With, which does the lookup, the null checks and the call.
 */
#include "chart/api/export_guards.h"

#include "chart/chart_record.h"

namespace pz {
namespace {

// `find` answers the part of a record, or null for one that is `missing`.
template <class Part, class Find>
PzChResult With(PzChHandle handle, PzExportBody<Part> body, Find find,
                PzError missing = PzError::kNotPresent) {
  return Guarded([&] {
    // This reference lasts until the body returns, so the record outlives a handler that closes
    // the handle during the call.
    const PzRef<PzChartDLL> record = PzChartDLL::Lookup(handle);
    if (!record) return PzError::kBadHandle;
    const PzRef<Part> part = find(*record);
    return part ? body(*part, record->Chart()) : missing;
  });
}

}  // namespace

PzChResult WithRecord(PzChHandle handle, PzExportBody<PzChartDLL> body) {
  return With(handle, body, [](PzChartDLL& record) { return &record; });
}

PzChResult WithChart(PzChHandle handle, PzExportBody<PzChart> body) {
  return With(handle, body, [](PzChartDLL& record) { return &record.Chart(); });
}

PzChResult WithGrid(PzChHandle handle, PzExportBody<PzDataGrid> body) {
  return With(handle, body, [](PzChartDLL& record) { return &record.Chart().GetDataGrid(); });
}

PzChResult WithPlot(PzChHandle handle, PzExportBody<PzChartPlot> body) {
  return With(handle, body, [](PzChartDLL& record) { return &record.Chart().GetPlot(); });
}

PzChResult WithAxis(PzChHandle handle, int16_t axis_id, PzExportBody<PzAxis> body) {
  const auto find = [&](PzChartDLL& record) { return record.Chart().FindAxis(axis_id); };
  return With(handle, body, find, PzError::kNoSuchAxis);
}

PzChResult WithSeries(PzChHandle handle, int16_t number, PzExportBody<PzSeries> body) {
  // Series 1 is element 0; a 0 from the host asks for element -1.
  const auto find = [&](PzChartDLL& record) { return record.Chart().GetSeriesArray()[number - 1]; };
  return With(handle, body, find, PzError::kNoSuchSeries);
}

}  // namespace pz
