/* Stands in for the wizard: makes the chart a line chart, and answers a code of its own. */

#include <pzchart.h>

enum { kOwnCode = 77 };

__declspec(dllexport) PzChResult PZCH_CALL UseWizard(PzChHandle chart) {
  return PzChSetChartType(chart, PZCH_TYPE_LINE_2D) == PZCH_OK ? kOwnCode : PZCH_E_NOT_DONE;
}
