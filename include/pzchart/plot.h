/* The plot. Angles are in the unit that PzChSetAngleUnits has chosen. */
#ifndef PZCHART_PLOT_H
#define PZCHART_PLOT_H

#include "base.h"
#include "geometry.h"
#include "styles.h"

enum {
  PZCH_PROJECTION_PERSPECTIVE,
  PZCH_PROJECTION_OBLIQUE,
  PZCH_PROJECTION_PARALLEL,
  PZCH_PROJECTION_FRONT,
  PZCH_PROJECTION_TOP
};

enum { PZCH_SUB_PLOT_LABELS_NONE, PZCH_SUB_PLOT_LABELS_ABOVE, PZCH_SUB_PLOT_LABELS_BELOW };
enum { PZCH_SORT_NONE, PZCH_SORT_ASCENDING, PZCH_SORT_DESCENDING };
enum { PZCH_WEIGHT_NONE, PZCH_WEIGHT_TOTAL, PZCH_WEIGHT_FIRST_SERIES };
enum { PZCH_WEIGHT_BY_AREA, PZCH_WEIGHT_BY_DIAMETER };

/* -1 for a three-dimensional chart type, else 0. */
PZCH_API PzChResult PZCH_CALL PzChGet3dChart(PzChHandle chart, PzChFlag* is_3d);

/* The PZCH_PERCENT_ code that suits the chart type. */
PZCH_API PzChResult PZCH_CALL PzChGetDefaultPercentBasis(PzChHandle chart, int16_t* basis);

/* Whether the plot has a rectangle of its own, read back as 1 or 0; see PzChSetTitleLocation. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotLocation(PzChHandle chart, PzChFlag* custom,
                                                  PzFRectRec* rect);
PZCH_API PzChResult PZCH_CALL PzChSetPlotLocation(PzChHandle chart, PzChFlag custom,
                                                  const PzFRectRec* rect);

/* What lies behind the plot and its axes. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotBackdrop(PzChHandle chart, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetPlotBackdrop(PzChHandle chart, const PzBackdropRec* backdrop);

/* A PZCH_ANGLE_ code, which also holds for the labels of a polar chart; the setter holds any other
 * number to the nearest code. */
PZCH_API PzChResult PZCH_CALL PzChGetAngleUnits(PzChHandle chart, int16_t* unit);
PZCH_API PzChResult PZCH_CALL PzChSetAngleUnits(PzChHandle chart, int16_t unit);

/* Whether a unit is equally long on all value axes. */
PZCH_API PzChResult PZCH_CALL PzChGetUniformAxes(PzChHandle chart, PzChFlag* uniform);
PZCH_API PzChResult PZCH_CALL PzChSetUniformAxes(PzChHandle chart, PzChFlag uniform);

/* A PZCH_PROJECTION_ code. */
PZCH_API PzChResult PZCH_CALL PzChGetProjection(PzChHandle chart, int16_t* projection);
PZCH_API PzChResult PZCH_CALL PzChSetProjection(PzChHandle chart, int16_t projection);

/* Both must be finite. The rotation is brought into the turn that the chart type allows, and the
 * elevation is held to a quarter turn. */
PZCH_API PzChResult PZCH_CALL PzChGet3DView(PzChHandle chart, float* rotation, float* elevation);
PZCH_API PzChResult PZCH_CALL PzChSet3DView(PzChHandle chart, float rotation, float elevation);

/* The eye of a perspective: x and y from 0 to 1 across the plot, and z at least 0.5 plot depths in
 * front of it. */
PZCH_API PzChResult PZCH_CALL PzChGetPerspective(PzChHandle chart, PzFPoint3Rec* eye);
PZCH_API PzChResult PZCH_CALL PzChSetPerspective(PzChHandle chart, const PzFPoint3Rec* eye);

/* The width and the depth of a 3D plot over its height, held to 0.05..20. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotRatios(PzChHandle chart, float* width_ratio,
                                                float* depth_ratio);
PZCH_API PzChResult PZCH_CALL PzChSetPlotRatios(PzChHandle chart, float width_ratio,
                                                float depth_ratio);

/* The gaps between bars, between categories and between rows in depth, in bar widths and held to
 * 0..100. In a 2D chart the first goes down to -1, at which bars cover each other. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotGaps(PzChHandle chart, float* bar_gap, float* x_gap,
                                              float* z_gap);
PZCH_API PzChResult PZCH_CALL PzChSetPlotGaps(PzChHandle chart, float bar_gap, float x_gap,
                                              float z_gap);

/* The floor and the walls. Thickness is in points and held to 0..720; the pen is solid or absent.
 */
PZCH_API PzChResult PZCH_CALL PzChGetBaseAttributes(PzChHandle chart, float* thickness,
                                                    PzBrushRec* brush, PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChSetBaseAttributes(PzChHandle chart, float thickness,
                                                    const PzBrushRec* brush, const PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChGetWallAttributes(PzChHandle chart, float* thickness,
                                                    PzBrushRec* brush, PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChSetWallAttributes(PzChHandle chart, float thickness,
                                                    const PzBrushRec* brush, const PzPenRec* pen);

/* The direction in which slices and angles run. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotClockwise(PzChHandle chart, PzChFlag* clockwise);
PZCH_API PzChResult PZCH_CALL PzChSetPlotClockwise(PzChHandle chart, PzChFlag clockwise);

/* Where they start, and where a polar or radar chart shows its scale; held to one turn either way.
 */
PZCH_API PzChResult PZCH_CALL PzChGetStartingAngle(PzChHandle chart, float* angle);
PZCH_API PzChResult PZCH_CALL PzChSetStartingAngle(PzChHandle chart, float angle);
PZCH_API PzChResult PZCH_CALL PzChGetScaleAngle(PzChHandle chart, float* angle);
PZCH_API PzChResult PZCH_CALL PzChSetScaleAngle(PzChHandle chart, float angle);

/* The thickness of a 3D pie and the radius of its top, over its radius and held to 0..1. */
PZCH_API PzChResult PZCH_CALL PzChGetPieAttributes(PzChHandle chart, float* thickness_ratio,
                                                   float* top_ratio);
PZCH_API PzChResult PZCH_CALL PzChSetPieAttributes(PzChHandle chart, float thickness_ratio,
                                                   float top_ratio);

/* The hole over the radius, held to 0..1, and the sides of the ring's section, held to 1..360. */
PZCH_API PzChResult PZCH_CALL PzChGetDoughnutAttributes(PzChHandle chart, float* hole_ratio,
                                                        int16_t* sides);
PZCH_API PzChResult PZCH_CALL PzChSetDoughnutAttributes(PzChHandle chart, float hole_ratio,
                                                        int16_t sides);

/* Where each of several pies is labelled: a PZCH_SUB_PLOT_LABELS_ code. */
PZCH_API PzChResult PZCH_CALL PzChGetSubPlotLabelPosition(PzChHandle chart, int16_t* position);
PZCH_API PzChResult PZCH_CALL PzChSetSubPlotLabelPosition(PzChHandle chart, int16_t position);

/* The order of slices: a PZCH_SORT_ code. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotSort(PzChHandle chart, int16_t* sort);
PZCH_API PzChResult PZCH_CALL PzChSetPlotSort(PzChHandle chart, int16_t sort);

/* What sizes several pies, a PZCH_WEIGHT_ code, and how, a PZCH_WEIGHT_BY_ code. */
PZCH_API PzChResult PZCH_CALL PzChGetPlotWeighting(PzChHandle chart, int16_t* basis,
                                                   int16_t* style);
PZCH_API PzChResult PZCH_CALL PzChSetPlotWeighting(PzChHandle chart, int16_t basis, int16_t style);

/* The largest bubble over the plot, held to 0.02..0.5. */
PZCH_API PzChResult PZCH_CALL PzChGetBubbleAttributes(PzChHandle chart, float* size_ratio);
PZCH_API PzChResult PZCH_CALL PzChSetBubbleAttributes(PzChHandle chart, float size_ratio);

#endif
