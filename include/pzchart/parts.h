/* The parts of a chart: which is selected, and which lies under a point. */
#ifndef PZCHART_PARTS_H
#define PZCHART_PARTS_H

#include "base.h"
#include "geometry.h"

/* A part is a kind and up to four indices. Those that a kind lacks are ignored, and read as 0. */
enum {
  PZCH_PART_CHART,
  PZCH_PART_TITLE,
  PZCH_PART_FOOTNOTE,
  PZCH_PART_LEGEND,
  PZCH_PART_PLOT,
  PZCH_PART_SERIES,       /* Series. */
  PZCH_PART_SERIES_LABEL, /* Series. */
  PZCH_PART_POINT,        /* Series, point. */
  PZCH_PART_POINT_LABEL,  /* Series, point. */
  PZCH_PART_AXIS,         /* Axis id. */
  PZCH_PART_AXIS_LABEL,   /* Axis id, 1, level, label. */
  PZCH_PART_AXIS_TITLE    /* Axis id. */
};

/* Raises the part's selection event; a veto still answers PZCH_OK. */
PZCH_API PzChResult PZCH_CALL PzChSelectPart(PzChHandle chart, int16_t kind, int16_t index1,
                                             int16_t index2, int16_t index3, int16_t index4);
/* Raises the selected part's activation event and opens its property sheet. PZCH_E_NOT_ALLOWED when
 * nothing is selected. */
PZCH_API PzChResult PZCH_CALL PzChActivateSelection(PzChHandle chart);

/* These three answer PZCH_E_NOT_PRESENT when there is no part to name. */

PZCH_API PzChResult PZCH_CALL PzChGetSelectedPart(PzChHandle chart, int16_t* kind, int16_t* index1,
                                                  int16_t* index2, int16_t* index3,
                                                  int16_t* index4);
/* The part that a click at this pixel of the window would select. */
PZCH_API PzChResult PZCH_CALL PzChPointToChartPart(PzChHandle chart, const PzIPointRec* point,
                                                   int16_t* kind, int16_t* index1, int16_t* index2,
                                                   int16_t* index3, int16_t* index4);
/* The same in twips from the chart's top left corner. */
PZCH_API PzChResult PZCH_CALL PzChTwipsToChartPart(PzChHandle chart, int32_t x, int32_t y,
                                                   int16_t* kind, int16_t* index1, int16_t* index2,
                                                   int16_t* index3, int16_t* index4);

#endif
