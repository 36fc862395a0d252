/* Services for property sheets and other modules that are built on the library. */
#ifndef PZCHART_SERVICES_H
#define PZCHART_SERVICES_H

#include "base.h"
#include "geometry.h"
#include "styles.h"

/* Windows' HBITMAP. */
typedef struct HBITMAP__* PzChBitmap;
/* The library's object for a window. It is opaque, and never the caller's to destroy. */
typedef struct PzChWindowObjectTag* PzChWindowObject;

/* Raises PZCH_EVENT_CHANGES_APPLIED. */
PZCH_API PzChResult PZCH_CALL PqChApplyChanges(PzChHandle chart);

/* Null for a chart without a window, and for a bad handle. */
PZCH_API PzChResult PZCH_CALL PqChGetCWnd(PzChHandle chart, PzChWindowObject* window);

/* Opens the help file at a topic. Does nothing for a chart without a window. */
PZCH_API PzChResult PZCH_CALL PqChInvokeHelp(PzChHandle chart, uint32_t context);

/* Lays the chart out in `rect`, which is in pixels, with texts and lines `scale` times their size.
 * A scale that leaves no usable resolution is PZCH_E_INVALID_ARGUMENT. */
PZCH_API PzChResult PZCH_CALL PqChDrawScaled(PzChHandle chart, PzChDc dc, const PzIRectRec* rect,
                                             double scale);

/* Whether the point has a look, or label settings, of its own: 1 or 0. */
PZCH_API PzChResult PZCH_CALL PqChIsCustomPoint(PzChHandle chart, int16_t series, int16_t point,
                                                PzChFlag* custom);
PZCH_API PzChResult PZCH_CALL PqChIsCustomPointLabel(PzChHandle chart, int16_t series,
                                                     int16_t point, PzChFlag* custom);

/* Between a colour record and Windows' COLORREF. The last answers black for null. */
PZCH_API PzChResult PZCH_CALL PqChGetColorRef(const PzColorRec* color, uint32_t* color_ref);
PZCH_API PzChResult PZCH_CALL PqChGetPzcColor(uint32_t color_ref, PzColorRec* color);
PZCH_API uint32_t PZCH_CALL PqChGetInitColorRef(const PzColorRec* color);

/* The library's own 8 by 8 bitmap of a brush pattern, or null when there is no such pattern. */
PZCH_API PzChResult PZCH_CALL PqChGetPatternBitmap(int16_t pattern, PzChBitmap* bitmap);

/* Picture records name the entries of one list for the whole process. These functions write the
 * picture's kind into the record. */

/* Enters the file that the record names, unless it is there; else PZCH_E_CANNOT_OPEN. */
PZCH_API PzChResult PZCH_CALL PqChImportPictureFromFile(PzPictureRec* picture);

/* Enters the clipboard's picture under a new name, which the record receives. Without one the
 * answer is PZCH_E_NOT_PRESENT and the name is empty. `owner` may be null. */
PZCH_API PzChResult PZCH_CALL PqChPastePictureFromClipboard(PzChWindowObject owner,
                                                            PzPictureRec* picture);

/* Draws an entry into `rect` with the record's placement; PZCH_E_NOT_PRESENT when there is none. */
PZCH_API PzChResult PZCH_CALL PqChDrawPicture(PzChDc dc, PzPictureRec* picture,
                                              const PzIRectRec* rect);

/* Takes an entry out of the list and empties the record's name. Charts that show it keep it. */
PZCH_API PzChResult PZCH_CALL PqChReleasePicture(PzPictureRec* picture);

#endif
