/*
 * Keeps one handler and its user data for each event number in the record behind a handle, and
 * brackets batches of changes on its chart. A guard resolves the handle first, so a bad one is
 * answered before a body runs.
 */
#include "pzchart/events.h"

#include "chart/api/export_guards.h"
#include "chart/chart_record.h"

using namespace pz;

PzChResult PZCH_CALL PzChSetEventHandler(PzChHandle handle, int16_t event, PzChEventHandler handler,
                                         intptr_t user_data) {
  return WithRecord(handle, [&](PzChartDLL& record) {
    record.SetEventSlot(event, {handler, user_data});
  });
}

PzChResult PZCH_CALL PzChGetEventHandler(PzChHandle handle, int16_t event,
                                         PzChEventHandler* handler, intptr_t* user_data) {
  return WithRecord(handle, [&](PzChartDLL& record) {
    PZ_TRY(Require(handler, user_data));
    // With no slot, both outputs keep what they held and the answer is still kOk.
    if (const PzChartDLL::EventSlot* slot = record.GetEventSlot(event)) {
      *handler = slot->handler;
      *user_data = slot->user_data;
    }
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChBeginChanges(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { chart.BeginChanges(); });
}

PzChResult PZCH_CALL PzChEndChanges(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { chart.EndChanges(); });
}
