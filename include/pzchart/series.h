/* The series, of which there is one for each column of data, or row when series are in rows. Any
 * other number is PZCH_E_NO_SUCH_SERIES. A colour whose flag is not 0 follows the series' pen. */
#ifndef PZCHART_SERIES_H
#define PZCHART_SERIES_H

#include "base.h"
#include "styles.h"

enum {
  PZCH_SERIES_DEFAULT = -1,
  PZCH_SERIES_BAR_3D,
  PZCH_SERIES_BAR_2D,
  PZCH_SERIES_HORIZONTAL_BAR_3D,
  PZCH_SERIES_HORIZONTAL_BAR_2D,
  PZCH_SERIES_CLUSTERED_BAR_3D,
  PZCH_SERIES_LINE_3D,
  PZCH_SERIES_LINE_2D,
  PZCH_SERIES_AREA_3D,
  PZCH_SERIES_AREA_2D,
  PZCH_SERIES_STEP_3D,
  PZCH_SERIES_STEP_2D,
  PZCH_SERIES_XY,
  PZCH_SERIES_POLAR,
  PZCH_SERIES_RADAR_LINE,
  PZCH_SERIES_RADAR_AREA,
  PZCH_SERIES_BUBBLE,
  PZCH_SERIES_HI_LO,
  PZCH_SERIES_HI_LO_CLOSE,
  PZCH_SERIES_HI_LO_CLOSE_RIGHT,
  PZCH_SERIES_OPEN_HI_LO_CLOSE,
  PZCH_SERIES_OPEN_HI_LO_CLOSE_BAR,
  PZCH_SERIES_GANTT_2D,
  PZCH_SERIES_GANTT_3D,
  PZCH_SERIES_PIE_3D,
  PZCH_SERIES_PIE_2D,
  PZCH_SERIES_DOUGHNUT_3D,
  PZCH_SERIES_DATES,
  PZCH_SERIES_FLOATING_BAR_3D,
  PZCH_SERIES_FLOATING_BAR_2D,
  PZCH_SERIES_FLOATING_HORIZONTAL_BAR_3D,
  PZCH_SERIES_FLOATING_HORIZONTAL_BAR_2D,
  PZCH_SERIES_FLOATING_CLUSTERED_BAR_3D,
  PZCH_SERIES_SURFACE,
  PZCH_SERIES_CONTOUR,
  PZCH_SERIES_XYZ
};

enum { PZCH_SMOOTHING_NONE, PZCH_SMOOTHING_QUADRATIC, PZCH_SMOOTHING_CUBIC };

enum {
  PZCH_STAT_MINIMUM = 1,
  PZCH_STAT_MAXIMUM = 2,
  PZCH_STAT_MEAN = 4,
  PZCH_STAT_DEVIATION = 8,
  PZCH_STAT_REGRESSION = 16
};

/* A series has a PZCH_SERIES_ type for each chart type. The getter gives that of the current one;
 * the setter gives each chart type the nearest that it can show. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesType(PzChHandle chart, int16_t series, int16_t* type);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesType(PzChHandle chart, int16_t series, int16_t type);
PZCH_API PzChResult PZCH_CALL PzChGetSeriesTypeByChartType(PzChHandle chart, int16_t series,
                                                           int16_t chart_type, int16_t* type);

/* The series' legend text, or else a name made of its number. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesName(PzChHandle chart, int16_t series, char* buffer,
                                                int16_t size);

/* The point's labels, or else a name made of its number; PZCH_E_NOT_ALLOWED below point 1. */
PZCH_API PzChResult PZCH_CALL PzChGetPointName(PzChHandle chart, int16_t series, int16_t point,
                                               char* buffer, int16_t size);

/* The legend shows the series' label in the data until it is given a text. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesLegendText(PzChHandle chart, int16_t series,
                                                      char* buffer, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesLegendText(PzChHandle chart, int16_t series,
                                                      const char* text);

/* The pen of lines. Setting it also recolours the series' brush. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesPen(PzChHandle chart, int16_t series, PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesPen(PzChHandle chart, int16_t series,
                                               const PzPenRec* pen);

/* An excluded series takes no part in the plot, and a hidden one keeps its place. Series of one
 * position are stacked, from the lowest order up; both count from 1. `excluded` reads back as 1 or
 * 0. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesPosition(PzChHandle chart, int16_t series,
                                                    PzChFlag* excluded, PzChFlag* hidden,
                                                    int16_t* position, int16_t* order);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesPosition(PzChHandle chart, int16_t series,
                                                    PzChFlag excluded, PzChFlag hidden,
                                                    int16_t position, int16_t order);

/* Whether the series is plotted against the second Y axis. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesSecondaryAxis(PzChHandle chart, int16_t series,
                                                         PzChFlag* secondary);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesSecondaryAxis(PzChHandle chart, int16_t series,
                                                         PzChFlag secondary);

/* The shape of 3D bars: 1 to 360 sides, of which 1 means round, and the size of the top over that
 * of the foot, held to 0..100. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesBarAttributes(PzChHandle chart, int16_t series,
                                                         int16_t* sides, float* top_ratio);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesBarAttributes(PzChHandle chart, int16_t series,
                                                         int16_t sides, float top_ratio);

/* Whether the library chooses the marker, and whether markers and lines are drawn. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesMarkersAndLines(PzChHandle chart, int16_t series,
                                                           PzChFlag* automatic_markers,
                                                           PzChFlag* show_markers,
                                                           PzChFlag* show_lines);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesMarkersAndLines(PzChHandle chart, int16_t series,
                                                           PzChFlag automatic_markers,
                                                           PzChFlag show_markers,
                                                           PzChFlag show_lines);

/* A PZCH_SMOOTHING_ code, and the segments between two points, held to 2..50. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesSmoothing(PzChHandle chart, int16_t series,
                                                     int16_t* kind, int16_t* factor);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesSmoothing(PzChHandle chart, int16_t series, int16_t kind,
                                                     int16_t factor);

/* Lines from the points to the X, Y or Z axis, and their pen. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesGuideLines(PzChHandle chart, int16_t series,
                                                      int16_t axis, PzChFlag* shown);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesGuideLines(PzChHandle chart, int16_t series,
                                                      int16_t axis, PzChFlag shown);
PZCH_API PzChResult PZCH_CALL PzChGetSeriesGuideLinePen(PzChHandle chart, int16_t series,
                                                        PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesGuideLinePen(PzChHandle chart, int16_t series,
                                                        const PzPenRec* pen);

/* The colours of stock bars that close higher and lower. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesHiLoAttributes(PzChHandle chart, int16_t series,
                                                          PzColorRec* rising, PzColorRec* falling);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesHiLoAttributes(PzChHandle chart, int16_t series,
                                                          const PzColorRec* rising,
                                                          const PzColorRec* falling);

/* The PZCH_STAT_ bits of the statistic lines that are drawn. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesStatLines(PzChHandle chart, int16_t series,
                                                     int16_t* lines);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesStatLines(PzChHandle chart, int16_t series,
                                                     int16_t lines);

/* The pen style of one of them; a `line` that is no single bit means the minimum. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesStatLinesStyle(PzChHandle chart, int16_t series,
                                                          int16_t line, int16_t* style);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesStatLinesStyle(PzChHandle chart, int16_t series,
                                                          int16_t line, int16_t style);

/* The colour and the width in points of all of them. Chart files hold neither. A width that is not
 * finite in twips is PZCH_E_INVALID_ARGUMENT and changes nothing. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesStatLinesAttributes(PzChHandle chart, int16_t series,
                                                               PzColorRec* color, float* width);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesStatLinesAttributes(PzChHandle chart, int16_t series,
                                                               const PzColorRec* color,
                                                               float width);

/* A number that is kept for the host and not drawn. Chart files hold its low 16 bits. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesShadow(PzChHandle chart, int16_t series,
                                                  int32_t* shadow);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesShadow(PzChHandle chart, int32_t series, int32_t shadow);

#endif
