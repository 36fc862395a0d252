/* The label of a series, and the look and the labels of its data points. Point 0 is the series' own
 * setting, which a point follows until it is given one of that group. Offsets are in
 * PZCH_UNIT_LOCALE. */
#ifndef PZCHART_POINTS_H
#define PZCHART_POINTS_H

#include "base.h"
#include "geometry.h"
#include "styles.h"

/* A series' label knows only left, centre and right: at its first, middle and last point. */
enum {
  PZCH_LABEL_NONE,
  PZCH_LABEL_ABOVE,
  PZCH_LABEL_BELOW,
  PZCH_LABEL_CENTER,
  PZCH_LABEL_BASE,
  PZCH_LABEL_INSIDE,
  PZCH_LABEL_OUTSIDE,
  PZCH_LABEL_LEFT,
  PZCH_LABEL_RIGHT
};

/* The line from a label to its point. */
enum { PZCH_LEADER_NONE, PZCH_LEADER_STRAIGHT, PZCH_LEADER_ELBOW };

/* What a point's label is made of. */
enum {
  PZCH_COMPONENT_VALUE = 1,
  PZCH_COMPONENT_PERCENT = 2,
  PZCH_COMPONENT_SERIES_NAME = 4,
  PZCH_COMPONENT_POINT_NAME = 8
};

/* The label shows the series' label in the data until it is given a text. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesLabel(PzChHandle chart, int16_t series, char* buffer,
                                                 int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesLabel(PzChHandle chart, int16_t series,
                                                 const char* text);

/* A PZCH_LABEL_ code, a PZCH_LEADER_ code, and how far the label is moved from its place. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesLabelAttributes(PzChHandle chart, int16_t series,
                                                           int16_t* location, int16_t* leader,
                                                           PzFPointRec* offset);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesLabelAttributes(PzChHandle chart, int16_t series,
                                                           int16_t location, int16_t leader,
                                                           const PzFPointRec* offset);

/* The label's backdrop, font and text layout. */
PZCH_API PzChResult PZCH_CALL PzChGetSeriesLabelBackdrop(PzChHandle chart, int16_t series,
                                                         PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesLabelBackdrop(PzChHandle chart, int16_t series,
                                                         const PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChGetSeriesLabelFont(PzChHandle chart, int16_t series,
                                                     PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesLabelFont(PzChHandle chart, int16_t series,
                                                     const PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChGetSeriesLabelTextLayout(PzChHandle chart, int16_t series,
                                                           PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetSeriesLabelTextLayout(PzChHandle chart, int16_t series,
                                                           const PzTextLayoutRec* layout);

/* A point's fill, its outline, which is solid or absent, and its marker. The series' own brush also
 * recolours its pen. A marker's picture that cannot be found is left out. */
PZCH_API PzChResult PZCH_CALL PzChGetPointAttributes(PzChHandle chart, int16_t series,
                                                     int16_t point, PzBrushRec* brush,
                                                     PzPenRec* pen, PzMarkerRec* marker);
PZCH_API PzChResult PZCH_CALL PzChSetPointAttributes(PzChHandle chart, int16_t series,
                                                     int16_t point, const PzBrushRec* brush,
                                                     const PzPenRec* pen,
                                                     const PzMarkerRec* marker);
PZCH_API PzChResult PZCH_CALL PzChGetPointAttributesEx(PzChHandle chart, int16_t series,
                                                       int16_t point, PzBrushRec* brush,
                                                       PzPenRec* pen, PzMarkerRecEx* marker);
PZCH_API PzChResult PZCH_CALL PzChSetPointAttributesEx(PzChHandle chart, int16_t series,
                                                       int16_t point, const PzBrushRec* brush,
                                                       const PzPenRec* pen,
                                                       const PzMarkerRecEx* marker);

/* The picture on a 2D bar. Kind 0 is none, and is then all that the getter writes. A picture that
 * cannot be found is PZCH_E_NOT_PRESENT and changes nothing. */
PZCH_API PzChResult PZCH_CALL PzChGetPointPicture(PzChHandle chart, int16_t series, int16_t point,
                                                  PzPictureRec* picture);
PZCH_API PzChResult PZCH_CALL PzChSetPointPicture(PzChHandle chart, int16_t series, int16_t point,
                                                  const PzPictureRec* picture);

/* How far a slice is pulled out, in radii and not negative. Point 0 is PZCH_E_NOT_ALLOWED. */
PZCH_API PzChResult PZCH_CALL PzChGetPointOffset(PzChHandle chart, int16_t series, int16_t point,
                                                 float* offset);
PZCH_API PzChResult PZCH_CALL PzChSetPointOffset(PzChHandle chart, int16_t series, int16_t point,
                                                 float offset);

/* Make a point's look, or its label, follow the series again; point 0 means all points. */
PZCH_API PzChResult PZCH_CALL PzChResetCustomPoint(PzChHandle chart, int16_t series, int16_t point);
PZCH_API PzChResult PZCH_CALL PzChResetCustomPointLabel(PzChHandle chart, int16_t series,
                                                        int16_t point);

/* The label's text; setting one makes it custom. Point 0 is PZCH_E_NOT_ALLOWED. */
PZCH_API PzChResult PZCH_CALL PzChGetPointLabel(PzChHandle chart, int16_t series, int16_t point,
                                                char* buffer, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabel(PzChHandle chart, int16_t series, int16_t point,
                                                const char* text);

/* A PZCH_LABEL_ code, whether the label keeps its custom text, the PZCH_COMPONENT_ bits from which
 * it is made otherwise, and a PZCH_LEADER_ code. A new location takes the offset away. */
PZCH_API PzChResult PZCH_CALL PzChGetPointLabelAttributes(PzChHandle chart, int16_t series,
                                                          int16_t point, int16_t* location,
                                                          PzChFlag* custom_text,
                                                          int16_t* components, int16_t* leader);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabelAttributes(PzChHandle chart, int16_t series,
                                                          int16_t point, int16_t location,
                                                          PzChFlag custom_text, int16_t components,
                                                          int16_t leader);

/* How far the label is moved from its place. Point 0 cannot be set: PZCH_E_NOT_ALLOWED. */
PZCH_API PzChResult PZCH_CALL PzChGetPointLabelOffset(PzChHandle chart, int16_t series,
                                                      int16_t point, PzFPointRec* offset);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabelOffset(PzChHandle chart, int16_t series,
                                                      int16_t point, const PzFPointRec* offset);

/* The formats of the value and of the percentage. One without a code leaves its buffer as it is.
 * The value's is set even when the other is faulty. */
PZCH_API PzChResult PZCH_CALL PzChGetPointLabelFormatStrings(PzChHandle chart, int16_t series,
                                                             int16_t point, char* value_buffer,
                                                             int16_t value_size,
                                                             char* percent_buffer,
                                                             int16_t percent_size);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabelFormatStrings(PzChHandle chart, int16_t series,
                                                             int16_t point,
                                                             const char* value_format,
                                                             const char* percent_format);

/* The label's backdrop, font and text layout. */
PZCH_API PzChResult PZCH_CALL PzChGetPointLabelBackdrop(PzChHandle chart, int16_t series,
                                                        int16_t point, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabelBackdrop(PzChHandle chart, int16_t series,
                                                        int16_t point,
                                                        const PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChGetPointLabelFont(PzChHandle chart, int16_t series, int16_t point,
                                                    PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabelFont(PzChHandle chart, int16_t series, int16_t point,
                                                    const PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChGetPointLabelTextLayout(PzChHandle chart, int16_t series,
                                                          int16_t point, PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetPointLabelTextLayout(PzChHandle chart, int16_t series,
                                                          int16_t point,
                                                          const PzTextLayoutRec* layout);

#endif
