/* The title, the footnote and the legend, and the lengths of a chart's texts. */
#ifndef PZCHART_SECTIONS_H
#define PZCHART_SECTIONS_H

#include "base.h"
#include "geometry.h"
#include "styles.h"

enum {
  PZCH_LOCATION_TOP_LEFT,
  PZCH_LOCATION_TOP,
  PZCH_LOCATION_TOP_RIGHT,
  PZCH_LOCATION_LEFT,
  PZCH_LOCATION_RIGHT,
  PZCH_LOCATION_BOTTOM_LEFT,
  PZCH_LOCATION_BOTTOM,
  PZCH_LOCATION_BOTTOM_RIGHT,
  PZCH_LOCATION_CUSTOM
};

/* Setting a text shows the title, and an empty one or null hides it. */
PZCH_API PzChResult PZCH_CALL PzChGetTitle(PzChHandle chart, char* buffer, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetTitle(PzChHandle chart, const char* text);

/* `location` is a PZCH_LOCATION_ code. The rectangle is in PZCH_UNIT_LOCALE from the chart's top
 * left corner. The setter uses it only for a custom location, where it must lie within the chart.
 * A number that is no code is kept, and the section is placed as at PZCH_LOCATION_TOP.
 */
PZCH_API PzChResult PZCH_CALL PzChGetTitleLocation(PzChHandle chart, PzChFlag* visible,
                                                   int16_t* location, PzFRectRec* rect);
PZCH_API PzChResult PZCH_CALL PzChSetTitleLocation(PzChHandle chart, PzChFlag visible,
                                                   int16_t location, const PzFRectRec* rect);

/* The title's backdrop, font and text layout. */
PZCH_API PzChResult PZCH_CALL PzChGetTitleBackdrop(PzChHandle chart, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetTitleBackdrop(PzChHandle chart, const PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChGetTitleFont(PzChHandle chart, PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetTitleFont(PzChHandle chart, const PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChGetTitleTextLayout(PzChHandle chart, PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetTitleTextLayout(PzChHandle chart,
                                                     const PzTextLayoutRec* layout);

/* All as for the title. */
PZCH_API PzChResult PZCH_CALL PzChGetFootnote(PzChHandle chart, char* buffer, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChSetFootnote(PzChHandle chart, const char* text);
PZCH_API PzChResult PZCH_CALL PzChGetFootnoteLocation(PzChHandle chart, PzChFlag* visible,
                                                      int16_t* location, PzFRectRec* rect);
PZCH_API PzChResult PZCH_CALL PzChSetFootnoteLocation(PzChHandle chart, PzChFlag visible,
                                                      int16_t location, const PzFRectRec* rect);
PZCH_API PzChResult PZCH_CALL PzChGetFootnoteBackdrop(PzChHandle chart, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetFootnoteBackdrop(PzChHandle chart,
                                                      const PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChGetFootnoteFont(PzChHandle chart, PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetFootnoteFont(PzChHandle chart, const PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChGetFootnoteTextLayout(PzChHandle chart, PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetFootnoteTextLayout(PzChHandle chart,
                                                        const PzTextLayoutRec* layout);

/* All as for the title. The texts are those of the series; see PzChSetSeriesLegendText. */
PZCH_API PzChResult PZCH_CALL PzChGetLegendLocation(PzChHandle chart, PzChFlag* visible,
                                                    int16_t* location, PzFRectRec* rect);
PZCH_API PzChResult PZCH_CALL PzChSetLegendLocation(PzChHandle chart, PzChFlag visible,
                                                    int16_t location, const PzFRectRec* rect);
PZCH_API PzChResult PZCH_CALL PzChGetLegendBackdrop(PzChHandle chart, PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChSetLegendBackdrop(PzChHandle chart,
                                                    const PzBackdropRec* backdrop);
PZCH_API PzChResult PZCH_CALL PzChGetLegendFont(PzChHandle chart, PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChSetLegendFont(PzChHandle chart, const PzFontRec* font);
PZCH_API PzChResult PZCH_CALL PzChGetLegendTextLayout(PzChHandle chart, PzTextLayoutRec* layout);
PZCH_API PzChResult PZCH_CALL PzChSetLegendTextLayout(PzChHandle chart,
                                                      const PzTextLayoutRec* layout);

enum {
  PZCH_MEASURE_FOR_PRINTER, /* By the font's own design, which a fine device follows. */
  PZCH_MEASURE_FOR_SCREEN   /* As the device that is laid out for draws them. */
};

/* Which device the layout measures texts for: a PZCH_MEASURE_ code. */
PZCH_API PzChResult PZCH_CALL PzChGetTextLengthType(PzChHandle chart, int16_t* type);
PZCH_API PzChResult PZCH_CALL PzChSetTextLengthType(PzChHandle chart, int16_t type);

/* The texts that PzChGetTextLength measures, with the meaning of its three numbers. */
enum {
  PZCH_LENGTH_OF_TITLE = 1,
  PZCH_LENGTH_OF_FOOTNOTE = 2,
  PZCH_LENGTH_OF_LEGEND_TEXT = 3,  /* Series. */
  PZCH_LENGTH_OF_SERIES_LABEL = 6, /* Series. */
  PZCH_LENGTH_OF_POINT_LABEL = 8,  /* Series and point. */
  PZCH_LENGTH_OF_AXIS_FORMAT = 10, /* Axis, axis index and label level. */
  PZCH_LENGTH_OF_AXIS_TITLE = 11,  /* Axis and axis index. */
  PZCH_LENGTH_OF_SERIES_NAME = 12, /* Series. */
  PZCH_LENGTH_OF_POINT_NAME = 13   /* Series and point. */
};

/* The size of buffer that a text needs, its NUL included, and at most 65535. It is 1 for any other
 * kind, and after an error. */
PZCH_API PzChResult PZCH_CALL PzChGetTextLength(PzChHandle chart, int16_t kind, int16_t first,
                                                int16_t second, int16_t third, int32_t reserved,
                                                uint16_t* length);

#endif
