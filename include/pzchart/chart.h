/* Making, copying and deleting charts, and the settings of a chart as a whole. */
#ifndef PZCHART_CHART_H
#define PZCHART_CHART_H

#include "base.h"
#include "styles.h"

enum {
  PZCH_TYPE_BAR_3D,
  PZCH_TYPE_BAR_2D,
  PZCH_TYPE_LINE_3D,
  PZCH_TYPE_LINE_2D,
  PZCH_TYPE_AREA_3D,
  PZCH_TYPE_AREA_2D,
  PZCH_TYPE_STEP_3D,
  PZCH_TYPE_STEP_2D,
  PZCH_TYPE_COMBINATION_3D,
  PZCH_TYPE_COMBINATION_2D,
  PZCH_TYPE_HORIZONTAL_BAR_3D,
  PZCH_TYPE_HORIZONTAL_BAR_2D,
  PZCH_TYPE_CLUSTERED_BAR_3D,
  PZCH_TYPE_PIE_3D,
  PZCH_TYPE_PIE_2D,
  PZCH_TYPE_DOUGHNUT_3D,
  PZCH_TYPE_XY,
  PZCH_TYPE_POLAR,
  PZCH_TYPE_RADAR,
  PZCH_TYPE_BUBBLE,
  PZCH_TYPE_HI_LO,
  PZCH_TYPE_GANTT_2D,
  PZCH_TYPE_GANTT_3D,
  PZCH_TYPE_SURFACE,
  PZCH_TYPE_CONTOUR,
  PZCH_TYPE_SCATTER_3D,
  PZCH_TYPE_XYZ,
  PZCH_TYPE_COUNT
};

/* Makes a 2D bar chart of 5 rows by 4 columns of random numbers. It paints into `window` when the
 * host passes that window's messages to PzChWinProc. Without a window the chart has no size of its
 * own: draw it with PzChDraw and `lay_out`. */
PZCH_API PzChResult PZCH_CALL PzChNew(PzChHandle* chart, PzChWindow window);
/* The same in a window of the library's own, which needs no forwarding: a child of `parent`, or a
 * pop-up without one. It is 0 by 0 pixels until it is moved; see PzChMove. */
PZCH_API PzChResult PZCH_CALL PzChCreateWindow(PzChHandle* chart, PzChWindow parent);
/* Also destroys a window that the library made. May be called from an event handler. */
PZCH_API PzChResult PZCH_CALL PzChDelete(PzChHandle chart);
/* Copies all but the window and the print settings into the chart `*destination`; when that is 0,
 * into a new chart without a window, whose handle is stored there. With `share_data` both use one
 * data grid and one link. The copy's events go to the source's handlers until it gets its own. */
PZCH_API PzChResult PZCH_CALL PzChCopy(PzChHandle source, PzChHandle* destination,
                                       PzChFlag share_data);
/* Gives the chart the look of a new one. The data stay. */
PZCH_API PzChResult PZCH_CALL PzChSetToDefaults(PzChHandle chart);

/* One of PZCH_TYPE_. A change puts every dragged label back in its place. */
PZCH_API PzChResult PZCH_CALL PzChGetChartType(PzChHandle chart, int16_t* type);
PZCH_API PzChResult PZCH_CALL PzChSetChartType(PzChHandle chart, int16_t type);
/* Puts all series into one stack, or each beside the others. */
PZCH_API PzChResult PZCH_CALL PzChSetStacking(PzChHandle chart, PzChFlag stacked);
/* The series that take part in the plot: not excluded, and not another's further values. */
PZCH_API PzChResult PZCH_CALL PzChGetActiveSeriesCount(PzChHandle chart, int16_t* count);

/* The background of the whole chart. A picture that cannot be found is PZCH_E_NOT_PRESENT, and the
 * rest of the record is still applied. */
PZCH_API PzChResult PZCH_CALL PzChGetChartBackdrop(PzChHandle chart, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetChartBackdrop(PzChHandle chart, const PzBackdropRec* backdrop);

#endif
