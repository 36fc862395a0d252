/* What a chart tells its host. */
#ifndef PZCHART_EVENTS_H
#define PZCHART_EVENTS_H

#include "base.h"

enum {
  PZCH_EVENT_CHANGED,

  PZCH_EVENT_CHART_SELECTED,
  PZCH_EVENT_TITLE_SELECTED,
  PZCH_EVENT_FOOTNOTE_SELECTED,
  PZCH_EVENT_LEGEND_SELECTED,
  PZCH_EVENT_PLOT_SELECTED,
  PZCH_EVENT_AXIS_SELECTED,         /* Axis id, 1. */
  PZCH_EVENT_AXIS_LABEL_SELECTED,   /* Axis id, 1, level, label. */
  PZCH_EVENT_AXIS_TITLE_SELECTED,   /* Axis id, 1. */
  PZCH_EVENT_POINT_SELECTED,        /* Series, point. */
  PZCH_EVENT_POINT_LABEL_SELECTED,  /* Series, point. */
  PZCH_EVENT_SERIES_SELECTED,       /* Series. */
  PZCH_EVENT_SERIES_LABEL_SELECTED, /* Series. */

  /* Before the part's property sheet opens; with the same words. */
  PZCH_EVENT_CHART_ACTIVATED,
  PZCH_EVENT_TITLE_ACTIVATED,
  PZCH_EVENT_FOOTNOTE_ACTIVATED,
  PZCH_EVENT_LEGEND_ACTIVATED,
  PZCH_EVENT_PLOT_ACTIVATED,
  PZCH_EVENT_AXIS_ACTIVATED,
  PZCH_EVENT_AXIS_LABEL_ACTIVATED,
  PZCH_EVENT_AXIS_TITLE_ACTIVATED,
  PZCH_EVENT_POINT_ACTIVATED,
  PZCH_EVENT_POINT_LABEL_ACTIVATED,
  PZCH_EVENT_SERIES_ACTIVATED,
  PZCH_EVENT_SERIES_LABEL_ACTIVATED,

  PZCH_EVENT_CHANGES_APPLIED, /* By a property sheet, the data sheet or a link. */
  PZCH_EVENT_COUNT
};

/* For a selection or an activation, `data` holds the words named above, then the mouse's MK_ flags,
 * then a word that the handler sets to veto it. For the other two events it holds two zeros. The
 * answer is ignored. A handler may call any function of the library, PzChDelete too. */
typedef int32_t(PZCH_CALL* PzChEventHandler)(PzChHandle chart, int16_t event, int16_t* data,
                                             intptr_t user_data);

/* One handler, or null, for each event. Both do nothing for an unknown event. */
PZCH_API PzChResult PZCH_CALL PzChSetEventHandler(PzChHandle chart, int16_t event,
                                                  PzChEventHandler handler, intptr_t user_data);
PZCH_API PzChResult PZCH_CALL PzChGetEventHandler(PzChHandle chart, int16_t event,
                                                  PzChEventHandler* handler, intptr_t* user_data);

/* All changes between these two raise one PZCH_EVENT_CHANGED, at the outermost end. */
PZCH_API PzChResult PZCH_CALL PzChBeginChanges(PzChHandle chart);
PZCH_API PzChResult PZCH_CALL PzChEndChanges(PzChHandle chart);

#endif
