/*
 * Exports the calls that create, copy and delete chart records and that read or set a few
 * properties of a whole chart. Creation and the property calls run a small body inside a guard or
 * handle wrapper, and the body's PzError becomes the host's result. Creation shares one helper,
 * which hands out a handle only for a finished record.
 */
#include "pzchart/chart.h"

#include "chart/api/export_values.h"
#include "chart/chart_record.h"

using namespace pz;

namespace {

// Builds a record, lets create fill it, and answers the handle last, so a failing create returns
// before any handle reaches the caller.
template <class Create>
PzError NewRecord(PzChHandle* handle, Create create) {
  PZ_TRY(Require(handle));
  const auto record = MakeRef<PzChartDLL>();
  PZ_TRY(create(*record));
  return Answer(handle, record->GetHandle());
}

}  // namespace

PzChResult PZCH_CALL PzChNew(PzChHandle* handle, PzChWindow window) {
  return Guarded([&] {
    return NewRecord(handle, [&](PzChartDLL& record) { return record.CreateChart(window); });
  });
}

PzChResult PZCH_CALL PzChCreateWindow(PzChHandle* handle, PzChWindow parent) {
  return Guarded([&] {
    return NewRecord(handle, [&](PzChartDLL& record) { return record.CreateChartWindow(parent); });
  });
}

PzChResult PZCH_CALL PzChDelete(PzChHandle handle) {
  return WithRecord(handle, [](PzChartDLL& record) { record.Destroy(); });
}

PzChResult PZCH_CALL PzChCopy(PzChHandle source, PzChHandle* destination, PzChFlag share_data) {
  return WithRecord(source, [&](PzChartDLL& original) {
    // A null destination also goes this way, since NewRecord refuses it through Require; a handle
    // of 0 asks for a new record.
    if (!destination || *destination == 0) {
      return NewRecord(destination,
                       [&](PzChartDLL& copy) { return copy.CreateCopy(original, share_data); });
    }
    // An existing destination keeps its record and handle; only its chart takes over the source's
    // content.
    const PzRef<PzChartDLL> copy = PzChartDLL::Lookup(*destination);
    return copy ? copy->Chart().Assign(original.Chart(), share_data) : PzError::kBadHandle;
  });
}

PzChResult PZCH_CALL PzChSetToDefaults(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { chart.SetToDefaults(); });
}

PzChResult PZCH_CALL PzChGetChartType(PzChHandle handle, int16_t* type) {
  return WithChart(handle, [&](PzChart& chart) { return Answer(type, chart.GetChartType()); });
}

PzChResult PZCH_CALL PzChSetChartType(PzChHandle handle, int16_t type) {
  return WithChart(handle, [&](PzChart& chart) {
    if (!IsValid(ChartType{type})) return PzError::kInvalidArgument;
    chart.SetChartType(ChartType{type});
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChSetStacking(PzChHandle handle, PzChFlag stacked) {
  return WithChart(handle, [&](PzChart& chart) { chart.SetStacking(stacked); });
}

PzChResult PZCH_CALL PzChGetActiveSeriesCount(PzChHandle handle, int16_t* count) {
  return WithChart(
      handle, [&](PzChart& chart) { return Answer(count, chart.GetSeriesOrder().GetCount()); });
}

PzChResult PZCH_CALL PzChGetChartBackdrop(PzChHandle handle, PzBackdropRec* record) {
  return WithChart(handle,
                   [&](PzChart& chart) { return Answer(record, chart.GetBackdrop().GetRecord()); });
}

PzChResult PZCH_CALL PzChSetChartBackdrop(PzChHandle handle, const PzBackdropRec* record) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(record));
    PZ_TRY(RequireFinite(*record));
    PzBackdrop backdrop;
    // The picture error is held back, so the backdrop is applied even when its picture fails, and
    // the host still learns of it.
    const PzError picture_error = backdrop.SetRecord(*record);
    chart.SetBackdrop(backdrop);
    return picture_error;
  });
}
