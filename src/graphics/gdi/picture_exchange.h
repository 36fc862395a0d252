// Pictures to and from GDI's handles and the clipboard. Everything is copied.
#pragma once

#include "graphics/picture/pict_bmp.h"
#include "graphics/picture/pict_wmf.h"
#include "win/owned_handle.h"

namespace pz {

// A packed DIB of at most 24 bits per pixel, from a bitmap that is not selected; empty on failure.
std::vector<std::byte> PzDibFromBitmap(HDC dc, HBITMAP bitmap);
// Empty on failure.
std::vector<std::byte> MetafileRecords(HMETAFILE metafile);
// Null on failure.
PzOwnedMetafile MakeMetafile(const PzPictWMF& picture);

// As CF_DIB or CF_METAFILEPICT. kDevice when the clipboard refuses.
PzError PzPutPictureOnClipboard(HWND window, const PzPict& picture, bool empty_first);
// Prefers a bitmap. kNotPresent when there is no picture, or the clipboard cannot be opened.
PzError PzGetPictureFromClipboard(HWND window, PzRef<PzPict>& picture);

}  // namespace pz
