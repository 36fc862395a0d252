/* Drawing a chart into a device context, a bitmap or a metafile, and the clipboard. */
#ifndef PZCHART_DRAWING_H
#define PZCHART_DRAWING_H

#include "base.h"
#include "geometry.h"

/* What kind of device context is drawn into. */
enum {
  PZCH_DEVICE_OTHER = 0,  /* As a printer. */
  PZCH_DEVICE_SCREEN = 1, /* Also a bitmap. Shows the focus frame and the selection. */
  PZCH_DEVICE_PRINTER = 2,
  PZCH_DEVICE_METAFILE = 3
};

/* Draws over what is there, from the top left corner of `rect`, which is in device units. With
 * `lay_out` the chart is laid out anew to fill the rectangle; otherwise it keeps its layout and is
 * stretched to the rectangle with `fit`, or drawn at its own size. */
PZCH_API PzChResult PZCH_CALL PzChDraw(PzChHandle chart, PzChDc dc, int16_t device,
                                       const PzIRectRec* rect, PzChFlag lay_out, PzChFlag fit);
/* Brings the places of the parts and the automatic scales up to date, as drawing would. */
PZCH_API PzChResult PZCH_CALL PzChLayout(PzChHandle chart);
/* The chart's own size, which follows its window. */
PZCH_API PzChResult PZCH_CALL PzChGetChartTwips(PzChHandle chart, PzIPointRec* size);

/* Kinds of picture to make. */
enum { PZCH_MAKE_BITMAP = 1, PZCH_MAKE_METAFILE = 2 };

/* Flags for making a picture. */
enum {
  PZCH_PICTURE_PLAIN_METAFILE = 1, /* The file has no placeable header, and so no size. */
  PZCH_PICTURE_OUTLINE_TEXT = 2    /* Text becomes filled shapes, which need no font. */
};

/* A picture has the size of the chart's window; one without an area is PZCH_E_DEVICE. */

/* A packed DIB in a global block, which the caller frees with GlobalFree. */
PZCH_API PzChResult PZCH_CALL PzChGetBitmap(PzChHandle chart, int16_t flags, PzChGlobal* dib);
/* A metafile, which the caller frees with DeleteMetaFile, and its size in twips. */
PZCH_API PzChResult PZCH_CALL PzChGetMetaFile(PzChHandle chart, int16_t flags,
                                              PzChMetafile* metafile, int32_t* width,
                                              int32_t* height);
/* A BMP or WMF file. An unknown kind is PZCH_E_NOT_SUPPORTED. */
PZCH_API PzChResult PZCH_CALL PzChWritePictureToFile(PzChHandle chart, const char* path,
                                                     int16_t kind, int16_t flags);

/* Units per inch of all metafiles, 1000 at first. A metafile spans at most 32767 units each way. */
PZCH_API PzChResult PZCH_CALL PzChGetMetafileRes(PzIPointRec* resolution);
PZCH_API PzChResult PZCH_CALL PzChSetMetafileRes(const PzIPointRec* resolution);

/* Puts the chart on the clipboard as a metafile. Needs a window. */
PZCH_API PzChResult PZCH_CALL PzChEditCopy(PzChHandle chart);
/* Gives the clipboard's picture to the selected part, if there is one. */
PZCH_API PzChResult PZCH_CALL PzChEditPaste(PzChHandle chart);

#endif
