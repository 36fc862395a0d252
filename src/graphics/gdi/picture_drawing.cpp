#include "graphics/gdi/picture_drawing.h"

#include "graphics/gdi/palette.h"
#include "graphics/gdi/picture_exchange.h"
#include "graphics/surface/surface.h"
#include "win/gdi_scopes.h"

namespace pz {
namespace {

using enum PicturePlacement;

// Copies of a picture in rows and columns.
struct Tiling {
  PzIPoint first;
  PzIPoint size;
  PzIPoint step;
  PzIPoint count{1, 1};
};

int32_t StepsToCover(int32_t length, int32_t step) { return CeilToInt(1.0 * length / step); }

Tiling Stack(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) {
  if (placement == kStackX) {
    const int32_t width = std::max(TruncateToInt(picture.WidthForHeight(rect.Height())), 1);
    return {rect.min, {width, rect.Height()}, {width, 0}, {StepsToCover(rect.Width(), width), 1}};
  }
  const int32_t height = std::max(TruncateToInt(picture.HeightForWidth(rect.Width())), 1);
  return {{rect.min.x, rect.max.y - height},
          {rect.Width(), height},
          {0, -height},
          {1, StepsToCover(rect.Height(), height)}};
}

Tiling Single(const PzPict& picture, PzIPoint resolution, PicturePlacement placement,
              const PzIRect& rect) {
  const PzIRect place = picture.PlaceInRect(resolution, placement, rect);
  return {place.min, place.Size() + (placement == kActualSize ? PzIPoint() : PzIPoint{1, 1})};
}

// Along one direction, leaves out the tiles that lie wholly before `low` or beyond `high`.
void KeepBetween(int32_t low, int32_t high, int32_t PzIPoint::*direction, Tiling& tiling) {
  const double step = tiling.step.*direction;
  if (step == 0) return;
  const double first = tiling.first.*direction;
  const auto [from, to] =
      std::minmax({(low - first - tiling.size.*direction) / step, (high - first) / step});
  const int32_t skipped = std::max(TruncateToInt(from), 0);
  tiling.count.*direction = std::min(tiling.count.*direction, TruncateToInt(to + 1)) - skipped;
  tiling.first.*direction = TruncateToInt(first + skipped * step);
}

// All of it for a metafile, which has no bounds.
Tiling VisiblePart(HDC dc, Tiling tiling) {
  if (RECT box; GetObjectType(dc) != OBJ_METADC && GetObjectType(dc) != OBJ_ENHMETADC &&
                GetClipBox(dc, &box) != ERROR) {
    KeepBetween(box.left, box.right, &PzIPoint::x, tiling);
    KeepBetween(box.top, box.bottom, &PzIPoint::y, tiling);
  }
  return tiling;
}

bool DrawTiles(const Tiling& tiling, auto draw_at) {
  // More than a screen has pixels; beyond that a tiny picture in a huge rectangle would never end.
  constexpr int kMaxTiles = 1 << 21;
  // More than a page has dots. GDI may walk all of a tile, however little of it can be seen.
  constexpr int kMaxSide = 1 << 16;
  if (!PzIRect{{-kMaxSide, -kMaxSide}, {kMaxSide, kMaxSide}}.Contains(tiling.size)) return false;
  int tiles = 0;
  for (int row = 0; row < tiling.count.y && tiling.count.x > 0; ++row) {
    for (int column = 0; column < tiling.count.x; ++column) {
      const PzIPoint corner = tiling.first + PzIPoint{column * tiling.step.x, row * tiling.step.y};
      if (++tiles > kMaxTiles || !draw_at(corner)) return false;
    }
  }
  return true;
}

Tiling BitmapTiling(const PzPictBMP& bitmap, PzIPoint resolution, PicturePlacement placement,
                    const PzIRect& rect) {
  if (placement == kStackX || placement == kStackY) {
    Tiling stack = Stack(bitmap, placement, rect);
    stack.size.Add({1, 1});
    return stack;
  }
  if (placement != kTile) return Single(bitmap, resolution, placement, rect);
  // One pixel of the picture for each hundred to the inch.
  const PzIPoint tile = bitmap.GetSize() * std::max(RoundToInt(resolution.x / 100.0), 1);
  return {rect.min,
          tile,
          tile,
          {StepsToCover(rect.Width(), tile.x), StepsToCover(rect.Height(), tile.y)}};
}

PzOwnedPalette PaletteOf(const PzPictBMP& bitmap) {
  std::vector<PzColor> colors;
  for (auto rest = bitmap.PaletteEntries(); !rest.empty(); rest = rest.subspan(sizeof(RGBQUAD))) {
    const auto& entry = reinterpret_cast<const RGBQUAD&>(rest.front());
    colors.push_back({entry.rgbRed, entry.rgbGreen, entry.rgbBlue});
  }
  return MakePalette(colors);
}

bool Clip(HDC dc, const PzIRect& rect) {
  return IntersectClipRect(dc, rect.min.x, rect.min.y, rect.max.x + 1, rect.max.y + 1) != ERROR;
}

bool DrawBitmap(HDC dc, PzIPoint resolution, const PzPictBMP& bitmap, PicturePlacement placement,
                const PzIRect& rect) {
  const PzOwnedPalette palette = PaletteOf(bitmap);
  const PzSavedDc saved(dc);
  if (bitmap.Dib().empty() || !saved || !Clip(dc, rect)) return false;
  if (palette) {
    SelectPalette(dc, palette.Get(), /*bForceBkgd=*/FALSE);
    RealizePalette(dc);
  }
  SetStretchBltMode(dc, COLORONCOLOR);  // The default mode blackens a picture that it shrinks.
  const Tiling tiling = BitmapTiling(bitmap, resolution, placement, rect);
  const PzIPoint size = bitmap.GetSize();
  const std::vector<std::byte> info = bitmap.InfoForDrawing();
  return DrawTiles(VisiblePart(dc, tiling), [&](PzIPoint corner) {
    return StretchDIBits(dc, corner.x, corner.y, tiling.size.x, tiling.size.y, 0, 0, size.x, size.y,
                         bitmap.Pixels().data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                         DIB_RGB_COLORS, SRCCOPY) != 0;
  });
}

PicturePlacement MetafilePlacement(const PzPictWMF& metafile, PicturePlacement placement) {
  const PzIPoint size = metafile.GetSize();
  if (metafile.MappingMode() == MM_ANISOTROPIC || size.x <= 0 || size.y <= 0) return kStretch;
  if (placement == kActualSize && metafile.MappingMode() == MM_ISOTROPIC) return kBestFit;
  return placement == kTile ? kCrop : placement;
}

// A metafile may restore only the states that it has saved itself.
void Restore(HDC dc, int state, int& saved) {
  const int back = state < 0 ? -state : saved - state + 1;
  if (back > 0 && back <= saved && RestoreDC(dc, -back)) saved -= back;
}

// A metafile's own mapping can make each letter a bitmap of gigabytes.
bool IsFontTooLarge(HDC dc) {
  constexpr double kMaxPixels = 4096;
  LOGFONTA font;
  SIZE window, viewport;
  if (!GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font) ||
      !GetWindowExtEx(dc, &window) || !GetViewportExtEx(dc, &viewport)) {
    return false;
  }
  const double scale =
      std::max(std::abs(1.0 * viewport.cx / window.cx), std::abs(1.0 * viewport.cy / window.cy));
  return std::max(std::abs(font.lfHeight), std::abs(font.lfWidth)) * scale > kMaxPixels;
}

// `context` counts the saved states.
int CALLBACK PlayRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int object_count,
                        LPARAM context) {
  int& saved = *reinterpret_cast<int*>(context);
  // A record is aligned for words only.
  const WORD* words =
      reinterpret_cast<const WORD*>(record) + offsetof(METARECORD, rdParm) / sizeof(WORD);
  const WORD function = words[-1];
  const auto* objects = reinterpret_cast<const HGDIOBJ*>(table);
  switch (function) {
    case META_SAVEDC: saved += SaveDC(dc) != 0; break;
    case META_RESTOREDC: Restore(dc, static_cast<int16_t>(words[0]), saved); break;
    // Wine looks for the objects of these two in other words, which nothing has checked.
    case META_SELECTPALETTE:
      SelectPalette(dc, static_cast<HPALETTE>(objects[words[0]]), /*bForceBkgd=*/TRUE);
      break;
    case META_FRAMEREGION:
      FrameRgn(dc, static_cast<HRGN>(objects[words[0]]), static_cast<HBRUSH>(objects[words[1]]),
               words[3], words[2]);
      break;
    case META_TEXTOUT:
    case META_EXTTEXTOUT:
      if (IsFontTooLarge(dc)) break;
      [[fallthrough]];
    default: PlayMetaFileRecord(dc, table, record, object_count);
  }
  return TRUE;
}

void Play(HDC dc, HMETAFILE metafile) {
  int saved = 0;
  EnumMetaFile(dc, metafile, PlayRecord, reinterpret_cast<LPARAM>(&saved));
  if (saved > 0) RestoreDC(dc, -saved);
}

bool DrawMetafile(HDC dc, PzIPoint resolution, const PzPictWMF& metafile,
                  PicturePlacement placement, const PzIRect& rect) {
  const PzOwnedMetafile handle = MakeMetafile(metafile);
  const PzSavedDc saved(dc);
  if (!handle || !saved || !Clip(dc, rect)) return false;
  placement = MetafilePlacement(metafile, placement);
  const Tiling tiling = placement == kStackX || placement == kStackY
                            ? Stack(metafile, placement, rect)
                            : Single(metafile, resolution, placement, rect);
  const PzIPoint size = metafile.GetSize();
  return DrawTiles(VisiblePart(dc, tiling), [&](PzIPoint corner) {
    const PzSavedDc tile(dc);
    // The host may have moved its origin, as a printer's margins do.
    POINT origin{corner.x, corner.y};
    LPtoDP(dc, &origin, 1);
    SetMapMode(dc, placement == kActualSize ? metafile.MappingMode() : MM_ANISOTROPIC);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    SetViewportExtEx(dc, tiling.size.x, tiling.size.y, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // An extent of 1 stands for none; such a metafile sets its own.
    if (size.x > 1 && size.y > 1) SetWindowExtEx(dc, size.x, size.y, nullptr);
    Play(dc, handle.Get());
    return true;
  });
}

}  // namespace

PzError PzDrawPicture(HDC dc, PzIPoint resolution, const PzPict& picture,
                      PicturePlacement placement, const PzIRect& rect) {
  if (const auto* bitmap = picture.As<PzPictBMP>()) {
    return DeviceResult(DrawBitmap(dc, resolution, *bitmap, placement, rect));
  }
  const auto* metafile = picture.As<PzPictWMF>();
  if (!metafile) return PzError::kInvalidArgument;
  return DeviceResult(DrawMetafile(dc, resolution, *metafile, placement, rect));
}

}  // namespace pz
