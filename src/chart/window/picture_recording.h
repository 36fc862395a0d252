// Pictures of what is drawn on a surface. A size without an area, and any failure of the system, is
// kDevice.
#pragma once

#include <functional>
#include <string_view>

#include "graphics/gdi/gdi_surface.h"
#include "graphics/picture/pict.h"

namespace pz {

using PzDrawing = std::function<PzError(PzDsGdi2&)>;

void FillWhite(PzDsGdi2& surface, PzIPoint size);

// On white, at the depth of the screen.
PzError PzRecordBitmap(PzIPoint pixels, bool dither, const PzDrawing& draw, PzRef<PzPict>& picture);
// At the metafile resolution, where the size must fit 16 bits. A description becomes a comment.
PzError PzRecordMetafile(PzIPoint twips, std::string_view description, bool dither,
                         const PzDrawing& draw, PzRef<PzPict>& picture);

}  // namespace pz
