#pragma once

#include "graphics/picture/pict.h"
#include "win/win32.h"

namespace pz {

// Draws a picture into a rectangle of the device, clipped to it, and leaves the device context as
// it was. kDevice when the device refuses.
PzError PzDrawPicture(HDC dc, PzIPoint resolution, const PzPict& picture,
                      PicturePlacement placement, const PzIRect& rect);

}  // namespace pz
