/* Surface and contour charts. Contour levels are numbered from the lowest value up. */
#ifndef PZCHART_CONTOURS_H
#define PZCHART_CONTOURS_H

#include "base.h"
#include "styles.h"

enum {
  PZCH_SURFACE_BASE_PEDESTAL,
  PZCH_SURFACE_BASE_PLAIN,
  PZCH_SURFACE_BASE_BANDS,
  PZCH_SURFACE_BASE_LINES
};
enum { PZCH_SURFACE_TOP_NONE, PZCH_SURFACE_TOP_BANDS, PZCH_SURFACE_TOP_LINES };
enum {
  PZCH_SURFACE_MESH_ONLY,
  PZCH_SURFACE_BANDS,
  PZCH_SURFACE_LINES,
  PZCH_SURFACE_SOLID,
  PZCH_SURFACE_SOLID_WITH_LINES
};
enum { PZCH_MESH_BORDER, PZCH_MESH_DATA_LINES, PZCH_MESH_SMOOTHED_LINES };

enum { PZCH_CONTOUR_BANDS, PZCH_CONTOUR_LINES };
enum { PZCH_CONTOUR_COLORS_PALETTE, PZCH_CONTOUR_COLORS_GRADIENT, PZCH_CONTOUR_COLORS_MANUAL };

/* What is drawn on the floor of the plot, on its top and on the surface itself, and the PZCH_MESH_
 * lines in each direction. */
PZCH_API PzChResult PZCH_CALL PzChGetSurfaceOptions(PzChHandle chart, int16_t* base, int16_t* top,
                                                    int16_t* style, int16_t* point_mesh,
                                                    int16_t* series_mesh);
PZCH_API PzChResult PZCH_CALL PzChSetSurfaceOptions(PzChHandle chart, int16_t base, int16_t top,
                                                    int16_t style, int16_t point_mesh,
                                                    int16_t series_mesh);

/* The brush of a solid surface and the pen of its mesh. */
PZCH_API PzChResult PZCH_CALL PzChGetSurfaceAttributes(PzChHandle chart, PzBrushRec* brush,
                                                       PzPenRec* pen);
PZCH_API PzChResult PZCH_CALL PzChSetSurfaceAttributes(PzChHandle chart, const PzBrushRec* brush,
                                                       const PzPenRec* pen);

/* With `split_data`, which reads back as -1 or 0, the first half of the series gives the heights
 * and the second the contours. Smoothing is the steps in each cell, held to 0..32. */
PZCH_API PzChResult PZCH_CALL PzChGetElevationOptions(PzChHandle chart, PzChFlag* split_data,
                                                      int16_t* point_smoothing,
                                                      int16_t* series_smoothing);
PZCH_API PzChResult PZCH_CALL PzChSetElevationOptions(PzChHandle chart, PzChFlag split_data,
                                                      int16_t point_smoothing,
                                                      int16_t series_smoothing);

/* Bands or lines, a PZCH_CONTOUR_COLORS_ code, and whether the levels follow the scale; those
 * cannot have manual colours, and get the gradient for those or for a number that is no code. The
 * options are set even when the answer is PZCH_E_NO_CONTOUR_LEVELS. */
PZCH_API PzChResult PZCH_CALL PzChGetContourOptions(PzChHandle chart, int16_t* display,
                                                    int16_t* colors, PzChFlag* automatic_levels);
PZCH_API PzChResult PZCH_CALL PzChSetContourOptions(PzChHandle chart, int16_t display,
                                                    int16_t colors, PzChFlag automatic_levels);

/* The colours of bands and lines at both ends of the gradient. */
PZCH_API PzChResult PZCH_CALL PzChGetContourGradientColors(PzChHandle chart, PzColorRec* low_band,
                                                           PzColorRec* low_line,
                                                           PzColorRec* high_band,
                                                           PzColorRec* high_line);
PZCH_API PzChResult PZCH_CALL PzChSetContourGradientColors(PzChHandle chart,
                                                           const PzColorRec* low_band,
                                                           const PzColorRec* low_line,
                                                           const PzColorRec* high_band,
                                                           const PzColorRec* high_line);

/* A level has the brush of the band below its value, the pen of its line, and a text for the
 * legend, which may be null. Adding or removing one ends automatic levels. The getter cuts the text
 * without an error. */
PZCH_API PzChResult PZCH_CALL PzChAddContourAttributes(PzChHandle chart, double value,
                                                       const PzBrushRec* brush, const PzPenRec* pen,
                                                       const char* text);
PZCH_API PzChResult PZCH_CALL PzChRemoveContourAttributes(PzChHandle chart, int16_t number);
PZCH_API PzChResult PZCH_CALL PzChGetContourAttributesCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PzChGetContourAttributes(PzChHandle chart, int16_t number,
                                                       double* value, PzBrushRec* brush,
                                                       PzPenRec* pen, char* buffer, int16_t size);

/* For editors: the functions below work on a copy of the chart's levels, and answer
 * PZCH_E_NOT_ALLOWED when there is none. With gradient colours, number 0 and the last number are
 * the two ends of the gradient. */

/* Takes a new copy, and counts its levels. */
PZCH_API PzChResult PZCH_CALL PqChGetContouring(PzChHandle chart, int16_t* count);

/* Gives the chart the copy's levels, colours and gradient. The chart is not redrawn. */
PZCH_API PzChResult PZCH_CALL PqChApplyContouring(PzChHandle chart);

/* Drops the copy, if there is one. Deleting the chart does too. */
PZCH_API PzChResult PZCH_CALL PqChReleaseContouring(PzChHandle chart);

/* As PzChSetContourOptions. */
PZCH_API PzChResult PZCH_CALL PqChComputeContouring(PzChHandle chart, int16_t colors,
                                                    PzChFlag automatic_levels, int16_t* count);

/* Counts the levels, and reads one. */
PZCH_API PzChResult PZCH_CALL PqChGetContourCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PqChGetContour(PzChHandle chart, int16_t number, double* value,
                                             PzBrushRec* brush, PzPenRec* pen, char* buffer,
                                             int16_t size);

/* Add a level, and replace that of `*number`. Both leave its place in the order in `*number`. */
PZCH_API PzChResult PZCH_CALL PqChAddContour(PzChHandle chart, int16_t* number, double value,
                                             const PzBrushRec* brush, const PzPenRec* pen,
                                             const char* text);
PZCH_API PzChResult PZCH_CALL PqChSetContour(PzChHandle chart, int16_t* number, double value,
                                             const PzBrushRec* brush, const PzPenRec* pen,
                                             const char* text);

/* Number 0 removes all levels. */
PZCH_API PzChResult PZCH_CALL PqChRemoveContour(PzChHandle chart, int16_t number);

#endif
