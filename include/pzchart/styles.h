/* The records that say how a part of a chart looks. A setter takes a style that is out of range as
 * style 0. */
#ifndef PZCHART_STYLES_H
#define PZCHART_STYLES_H

#include "base.h"

#pragma pack(push, 1)

/* Only the low byte of each word counts. The flag is the host's own, and is kept with the colour.
 */
typedef struct PzColorRec {
  uint16_t red, green, blue, flag;
} PzColorRec;
PZCH_RECORD_SIZE(PzColorRec, 8);

enum {
  PZCH_BRUSH_NONE,
  PZCH_BRUSH_SOLID,
  PZCH_BRUSH_PATTERN, /* Patterns 0 to 17, in the foreground colour on the background colour. */
  PZCH_BRUSH_HATCH    /* Hatches 0 to 5, in the background colour on the foreground colour. */
};

typedef struct PzBrushRec {
  int16_t style;
  PzColorRec foreground, background;
  int16_t pattern;
} PzBrushRec;
PZCH_RECORD_SIZE(PzBrushRec, 20);

/* A dot is round, and a dit is a very short dash. */
enum {
  PZCH_PEN_NONE,
  PZCH_PEN_SOLID,
  PZCH_PEN_DASH,
  PZCH_PEN_DOT,
  PZCH_PEN_DASH_DOT,
  PZCH_PEN_DASH_DOT_DOT,
  PZCH_PEN_DIT,
  PZCH_PEN_DASH_DIT,
  PZCH_PEN_DASH_DIT_DIT
};
enum { PZCH_JOIN_MITER, PZCH_JOIN_ROUND, PZCH_JOIN_BEVEL };
enum { PZCH_CAP_FLAT, PZCH_CAP_ROUND, PZCH_CAP_SQUARE };

typedef struct PzPenRec {
  int16_t style, join, cap;
  PzColorRec color;
  int16_t padding;
  float width; /* In points. */
  float limit; /* A mitre longer than this many widths becomes a bevel. */
} PzPenRec;
PZCH_RECORD_SIZE(PzPenRec, 24);

enum { PZCH_FONT_BOLD = 1, PZCH_FONT_ITALIC = 2 };
enum { PZCH_EFFECT_STRIKE_OUT = 0x100, PZCH_EFFECT_UNDERLINE = 0x200 };

typedef struct PzFontRec {
  char face[48]; /* Ended by a NUL, or else padded with blanks. */
  float size;    /* In points. */
  uint16_t style, effects;
  uint16_t red, green, blue;
} PzFontRec;
PZCH_RECORD_SIZE(PzFontRec, 62);

enum { PZCH_SHADOW_NONE, PZCH_SHADOW_DROP };

typedef struct PzShadowRec {
  int16_t style;
  PzBrushRec brush;
  int16_t padding;
  float offset_x, offset_y; /* In points, to the right and downwards. */
} PzShadowRec;
PZCH_RECORD_SIZE(PzShadowRec, 32);

enum {
  PZCH_FRAME_NONE,
  PZCH_FRAME_SINGLE,
  PZCH_FRAME_DOUBLE,
  PZCH_FRAME_THICK_INNER,
  PZCH_FRAME_THICK_OUTER
};

typedef struct PzFrameRec {
  int16_t style;
  PzColorRec color;       /* Of the lines. */
  PzColorRec space_color; /* Between two lines. */
  int16_t padding;
  float width; /* Of one line, in points. */
} PzFrameRec;
PZCH_RECORD_SIZE(PzFrameRec, 24);

enum {
  PZCH_GRADIENT_HORIZONTAL,
  PZCH_GRADIENT_VERTICAL,
  PZCH_GRADIENT_RECTANGLES,
  PZCH_GRADIENT_ELLIPSES
};

typedef struct PzGradientRec {
  int16_t style;
  PzColorRec from; /* At the top, the left or the centre. */
  PzColorRec to;
} PzGradientRec;
PZCH_RECORD_SIZE(PzGradientRec, 18);

enum { PZCH_PICTURE_NONE = 0, PZCH_PICTURE_BITMAP = 3, PZCH_PICTURE_METAFILE = 4 };
enum {
  PZCH_PLACE_ACTUAL_SIZE,
  PZCH_PLACE_BEST_FIT,
  PZCH_PLACE_STRETCH,
  PZCH_PLACE_TILE,
  PZCH_PLACE_CROP,
  PZCH_PLACE_STACK_X,
  PZCH_PLACE_STACK_Y
};

typedef struct PzPictureRec {
  int16_t kind; /* Of the setters only PzChSetPointPicture reads it. */
  int16_t placement;
  int16_t embed;  /* -1 stores the picture in chart files, 0 only its file name. */
  char name[256]; /* A BMP or WMF file, a name that the library gave out, or empty for none. */
} PzPictureRec;
PZCH_RECORD_SIZE(PzPictureRec, 262);

enum { PZCH_FILL_NONE, PZCH_FILL_BRUSH, PZCH_FILL_GRADIENT };

/* The picture is drawn on top, whatever the style. */
typedef struct PzFillRec {
  int16_t style;
  PzBrushRec brush;
  PzGradientRec gradient;
  PzPictureRec picture;
} PzFillRec;
PZCH_RECORD_SIZE(PzFillRec, 302);

/* The background of a part, from the outside in. */
typedef struct PzBackdropRec {
  PzShadowRec shadow;
  PzFrameRec frame;
  PzFillRec fill;
} PzBackdropRec;
PZCH_RECORD_SIZE(PzBackdropRec, 358);

enum {
  PZCH_MARKER_DASH,
  PZCH_MARKER_PLUS,
  PZCH_MARKER_CROSS,
  PZCH_MARKER_STAR,
  PZCH_MARKER_CIRCLE,
  PZCH_MARKER_SQUARE,
  PZCH_MARKER_DIAMOND,
  PZCH_MARKER_UP_TRIANGLE,
  PZCH_MARKER_DOWN_TRIANGLE,
  PZCH_MARKER_FILLED_CIRCLE,
  PZCH_MARKER_FILLED_SQUARE,
  PZCH_MARKER_FILLED_DIAMOND,
  PZCH_MARKER_FILLED_UP_TRIANGLE,
  PZCH_MARKER_FILLED_DOWN_TRIANGLE,
  PZCH_MARKER_BALL,
  PZCH_MARKER_NONE
};

/* Setting one also fills the marker with the pen's colour and takes its picture away. */
typedef struct PzMarkerRec {
  int16_t shown;
  int16_t style;
  PzPenRec pen;
  float size; /* In points. */
} PzMarkerRec;
PZCH_RECORD_SIZE(PzMarkerRec, 32);

typedef struct PzMarkerRecEx {
  PzMarkerRec marker;
  PzColorRec fill_color;
  PzPictureRec picture; /* Drawn instead of the shape. */
} PzMarkerRecEx;
PZCH_RECORD_SIZE(PzMarkerRecEx, 302);

enum { PZCH_ALIGN_LEFT, PZCH_ALIGN_RIGHT, PZCH_ALIGN_CENTER };
enum { PZCH_ALIGN_TOP, PZCH_ALIGN_BOTTOM, PZCH_ALIGN_MIDDLE };
enum { PZCH_TEXT_HORIZONTAL, PZCH_TEXT_STACKED, PZCH_TEXT_UP, PZCH_TEXT_DOWN };

typedef struct PzTextLayoutRec {
  int16_t horizontal;
  int16_t vertical; /* Out of range means the middle. */
  int16_t orientation;
  int16_t word_wrap;
} PzTextLayoutRec;
PZCH_RECORD_SIZE(PzTextLayoutRec, 8);

#pragma pack(pop)

#endif
