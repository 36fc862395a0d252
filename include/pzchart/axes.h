/* The axes of the plot. `axis` is a PZCH_AXIS_ code, or the answer is PZCH_E_NO_SUCH_AXIS;
 * `axis_index` is reserved. `automatic` reads back as 1 or 0. */
#ifndef PZCHART_AXES_H
#define PZCHART_AXES_H

#include "base.h"
#include "styles.h"

enum { PZCH_AXIS_X, PZCH_AXIS_Y, PZCH_AXIS_Y2, PZCH_AXIS_Z };

/* The last two follow from the chart type and its series, and cannot be set. */
enum {
  PZCH_SCALE_LINEAR,
  PZCH_SCALE_LOGARITHMIC,
  PZCH_SCALE_PERCENT,
  PZCH_SCALE_CATEGORY,
  PZCH_SCALE_DATE
};

/* What a percent scale counts as one hundred. */
enum {
  PZCH_PERCENT_LARGEST_OF_CHART,
  PZCH_PERCENT_LARGEST_OF_POINT,
  PZCH_PERCENT_LARGEST_OF_SERIES,
  PZCH_PERCENT_SUM_OF_CHART,
  PZCH_PERCENT_SUM_OF_POINT,
  PZCH_PERCENT_SUM_OF_SERIES
};

enum {
  PZCH_DATE_NONE,
  PZCH_DATE_DAYS,
  PZCH_DATE_WEEKS,
  PZCH_DATE_HALF_MONTHS,
  PZCH_DATE_MONTHS,
  PZCH_DATE_YEARS
};

enum { PZCH_TICKS_NONE, PZCH_TICKS_CENTERED, PZCH_TICKS_INSIDE, PZCH_TICKS_OUTSIDE };

/* A hidden axis still draws its grid. `type` is a PZCH_SCALE_ code: the getter gives the one in
 * force, which is linear for an axis that the chart type does not use. `log_base` is held
 * to 2..100. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisType(PzChHandle chart, int16_t axis, int16_t axis_index,
                                              PzChFlag* hidden, int16_t* type, int16_t* log_base,
                                              int16_t* percent_basis);
PZCH_API PzChResult PZCH_CALL PzChSetAxisType(PzChHandle chart, int16_t axis, int16_t axis_index,
                                              PzChFlag hidden, int16_t type, int16_t log_base,
                                              int16_t percent_basis);

/* The name under which users know the axis; PZCH_E_NOT_PRESENT when it has none. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisTypeName(PzChHandle chart, int16_t axis,
                                                  int16_t axis_index, char* buffer, int16_t size);

/* The range must be finite and not empty, even for an automatic scale, which reads back what the
 * last layout chose. Both counts are held to 1..4000; minor divisions are of each major one.
 * Setting a manual scale of any kind takes the axis out of use until the next layout; see
 * PzChLayout. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisValueScale(PzChHandle chart, int16_t axis,
                                                    int16_t axis_index, PzChFlag* automatic,
                                                    double* minimum, double* maximum,
                                                    int16_t* major_divisions,
                                                    int16_t* minor_divisions);
PZCH_API PzChResult PZCH_CALL PzChSetAxisValueScale(PzChHandle chart, int16_t axis,
                                                    int16_t axis_index, PzChFlag automatic,
                                                    double minimum, double maximum,
                                                    int16_t major_divisions,
                                                    int16_t minor_divisions);

/* A label and a tick mark every so many categories, at least 1. `on_ticks` puts the points on the
 * tick marks rather than between them. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisCategoryScale(PzChHandle chart, int16_t axis,
                                                       int16_t axis_index, PzChFlag* automatic,
                                                       int16_t* label_spacing,
                                                       int16_t* tick_spacing, PzChFlag* on_ticks);
PZCH_API PzChResult PZCH_CALL PzChSetAxisCategoryScale(PzChHandle chart, int16_t axis,
                                                       int16_t axis_index, PzChFlag automatic,
                                                       int16_t label_spacing, int16_t tick_spacing,
                                                       PzChFlag on_ticks);

/* Dates are serial day numbers, and the range must be finite and not empty. Ticks stand every so
 * many PZCH_DATE_ units, held to 1..250. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisDateScale(PzChHandle chart, int16_t axis,
                                                   int16_t axis_index, PzChFlag* automatic,
                                                   double* minimum, double* maximum,
                                                   int16_t* major_unit, int16_t* major_count,
                                                   int16_t* minor_unit, int16_t* minor_count,
                                                   PzChFlag* skip_weekends);
PZCH_API PzChResult PZCH_CALL PzChSetAxisDateScale(PzChHandle chart, int16_t axis,
                                                   int16_t axis_index, PzChFlag automatic,
                                                   double minimum, double maximum,
                                                   int16_t major_unit, int16_t major_count,
                                                   int16_t minor_unit, int16_t minor_count,
                                                   PzChFlag skip_weekends);

/* Where on the intersecting axis this one stands: a value, or a category from 1. With
 * `crossing_only` it is not also drawn at the side of the plot. A value that is not finite is
 * PZCH_E_INVALID_ARGUMENT and changes nothing, here and for the XYZ point below. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisIntersection(PzChHandle chart, int16_t axis,
                                                      int16_t axis_index, PzChFlag* automatic,
                                                      double* value, PzChFlag* crossing_only);
PZCH_API PzChResult PZCH_CALL PzChSetAxisIntersection(PzChHandle chart, int16_t axis,
                                                      int16_t axis_index, PzChFlag automatic,
                                                      double value, PzChFlag crossing_only);

/* The intersecting axis, whose index is always 0; PZCH_E_NOT_PRESENT when there is none. */
PZCH_API PzChResult PZCH_CALL PzChGetIntersectAxisId(PzChHandle chart, int16_t axis,
                                                     int16_t axis_index, int16_t* other_axis,
                                                     int16_t* other_index);

/* The point in which the three axes of an XYZ chart meet. It is automatic, which reads back as -1,
 * when all three are. */
PZCH_API PzChResult PZCH_CALL PzChGetXYZAxisIntersection(PzChHandle chart, int16_t axis_index,
                                                         PzChFlag* automatic, double* x, double* y,
                                                         double* z);
PZCH_API PzChResult PZCH_CALL PzChSetXYZAxisIntersection(PzChHandle chart, int16_t axis_index,
                                                         PzChFlag automatic, double x, double y,
                                                         double z);

/* The pen of the line and the tick marks. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisPen(PzChHandle chart, int16_t axis, int16_t axis_index,
                                             PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChSetAxisPen(PzChHandle chart, int16_t axis, int16_t axis_index,
                                             const PzPenRec* pen);

/* The pens of the grid lines. An axis that only repeats another's grid reads back that one's. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisGrid(PzChHandle chart, int16_t axis, int16_t axis_index,
                                              PzPenRec* major, PzPenRec* minor);
PZCH_API PzChResult PZCH_CALL PzChSetAxisGrid(PzChHandle chart, int16_t axis, int16_t axis_index,
                                              const PzPenRec* major, const PzPenRec* minor);

/* The length of a major tick mark in points, held to 0..72, and a PZCH_TICKS_ code. A number that
 * is no code is kept, and the marks are drawn as PZCH_TICKS_CENTERED draws them. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisTicks(PzChHandle chart, int16_t axis, int16_t axis_index,
                                               float* length, int16_t* style);
PZCH_API PzChResult PZCH_CALL PzChSetAxisTicks(PzChHandle chart, int16_t axis, int16_t axis_index,
                                               float length, int16_t style);

/* A category axis has a level for each level of labels in the data, and any other axis one. For a
 * level that does not exist the functions below answer PZCH_E_OUT_OF_MEMORY. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisLabelLevelCount(PzChHandle chart, int16_t axis,
                                                         int16_t axis_index, int16_t* count);

/* The getter gives an empty backdrop for a level that does not exist. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisLabelBackdrop(PzChHandle chart, int16_t axis,
                                                       int16_t axis_index, int16_t level,
                                                       PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetAxisLabelBackdrop(PzChHandle chart, int16_t axis,
                                                       int16_t axis_index, int16_t level,
                                                       const PzBackdropRec* backdrop);

/* The font of a level's labels. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisLabelFont(PzChHandle chart, int16_t axis,
                                                   int16_t axis_index, int16_t level,
                                                   PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetAxisLabelFont(PzChHandle chart, int16_t axis,
                                                   int16_t axis_index, int16_t level,
                                                   const PzFontRec* font);

/* The number or date format, or an empty text for none. A faulty code changes nothing. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisLabelFormatString(PzChHandle chart, int16_t axis,
                                                           int16_t axis_index, int16_t level,
                                                           char* buffer, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetAxisLabelFormatString(PzChHandle chart, int16_t axis,
                                                           int16_t axis_index, int16_t level,
                                                           const char* text);

/* `automatic` holds for all levels, and leaves the layout as it is. `upright` stands the labels on
 * the floor of a 3D plot up. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisLabelTextLayout(PzChHandle chart, int16_t axis,
                                                         int16_t axis_index, int16_t level,
                                                         PzChFlag* automatic, PzChFlag* upright,
                                                         PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetAxisLabelTextLayout(PzChHandle chart, int16_t axis,
                                                         int16_t axis_index, int16_t level,
                                                         PzChFlag automatic, PzChFlag upright,
                                                         const PzTextLayoutRec* layout);

/* The title's text; null sets an empty one. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisTitle(PzChHandle chart, int16_t axis, int16_t axis_index,
                                               char* buffer, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetAxisTitle(PzChHandle chart, int16_t axis, int16_t axis_index,
                                               const char* text);

/* The title's backdrop, font and text layout. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisTitleBackdrop(PzChHandle chart, int16_t axis,
                                                       int16_t axis_index, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetAxisTitleBackdrop(PzChHandle chart, int16_t axis,
                                                       int16_t axis_index,
                                                       const PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChGetAxisTitleFont(PzChHandle chart, int16_t axis,
                                                   int16_t axis_index, PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetAxisTitleFont(PzChHandle chart, int16_t axis,
                                                   int16_t axis_index, const PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChGetAxisTitleTextLayout(PzChHandle chart, int16_t axis,
                                                         int16_t axis_index,
                                                         PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetAxisTitleTextLayout(PzChHandle chart, int16_t axis,
                                                         int16_t axis_index,
                                                         const PzTextLayoutRec* layout);

/* Reads back as -1 or 0. */
PZCH_API PzChResult PZCH_CALL PzChGetAxisTitleVisible(PzChHandle chart, int16_t axis,
                                                      int16_t axis_index, PzChFlag* visible);
PZCH_API PzChResult PZCH_CALL PzChSetAxisTitleVisible(PzChHandle chart, int16_t axis,
                                                      int16_t axis_index, PzChFlag visible);

#endif
