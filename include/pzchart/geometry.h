/* Units, points and rectangles. */
#ifndef PZCHART_GEOMETRY_H
#define PZCHART_GEOMETRY_H

#include "base.h"

enum {
  PZCH_UNIT_TWIPS, /* 1440 to the inch. */
  PZCH_UNIT_INCHES,
  PZCH_UNIT_POINTS,
  PZCH_UNIT_MILLIMETRES,
  PZCH_UNIT_CENTIMETRES,
  PZCH_UNIT_LOCALE /* Centimetres or inches, as the user has chosen. */
};

enum { PZCH_ANGLE_DEGREES, PZCH_ANGLE_RADIANS, PZCH_ANGLE_GRADS };

#pragma pack(push, 1)

typedef struct PzFPointRec {
  float x, y;
} PzFPointRec;
PZCH_RECORD_SIZE(PzFPointRec, 8);

typedef struct PzFPoint3Rec {
  float x, y, z;
} PzFPoint3Rec;
PZCH_RECORD_SIZE(PzFPoint3Rec, 12);

typedef struct PzFRectRec {
  PzFPointRec min, max;
} PzFRectRec;
PZCH_RECORD_SIZE(PzFRectRec, 16);

/* Laid out as Windows' POINT. */
typedef struct PzIPointRec {
  int32_t x, y;
} PzIPointRec;
PZCH_RECORD_SIZE(PzIPointRec, 8);

/* Laid out as Windows' RECT. */
typedef struct PzIRectRec {
  PzIPointRec min, max;
} PzIRectRec;
PZCH_RECORD_SIZE(PzIRectRec, 16);

#pragma pack(pop)

#endif
