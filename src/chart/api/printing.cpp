/*
 * Exported C functions that read and set a chart's print settings, print it and show its print
 * sheet, each forwarding to the chart found by WithChart.
 */
#include "pzchart/printing.h"

#include "chart/api/export_values.h"

using namespace pz;

PzChResult PZCH_CALL PzChGetPrintInformation(PzChHandle handle, PzChPrintInformationRec* settings) {
  return WithChart(handle,
                   [&](PzChart& chart) { return Answer(settings, chart.PrintSettings().Get()); });
}

PzChResult PZCH_CALL PzChSetPrintInformation(PzChHandle handle,
                                             const PzChPrintInformationRec* settings) {
  return WithChart(handle, [&](PzChart& chart) {
    // Both tests precede Set, so a refused record leaves the old settings whole.
    PZ_TRY(Require(settings));
    PZ_TRY(RequireFinite(*settings));
    chart.PrintSettings().Set(*settings);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChPrint(PzChHandle handle) { return PzChPrintCopies(handle, 1); }

PzChResult PZCH_CALL PzChPrintCopies(PzChHandle handle, int16_t copies) {
  // The count is passed on as given, and the chart's answer becomes the result.
  return WithChart(handle, [&](PzChart& chart) { return chart.Print(copies); });
}

PzChResult PZCH_CALL PzChPrintSetup(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { return chart.RunPrintSheet(); });
}
