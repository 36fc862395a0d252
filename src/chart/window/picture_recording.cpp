#include "chart/window/picture_recording.h"

#include "chart/window/device_units.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/picture_exchange.h"
#include "win/gdi_scopes.h"

namespace pz {
namespace {

void DiscardRecording(HDC dc) { DeleteMetaFile(CloseMetaFile(dc)); }
using OwnedRecording = PzOwnedHandle<HDC, DiscardRecording>;

PzError DrawOn(HDC dc, OutputMode mode, bool dither, const PzDrawing& draw) {
  PzDsGdi2 surface;
  PZ_TRY(surface.SetHDC(dc, mode, dither));
  return draw(surface);
}

}  // namespace

void FillWhite(PzDsGdi2& surface, PzIPoint size) {
  surface.Rectangle(PzIRect{{}, size}, PzBrush(kWhite), PzDefaultPen);
}

PzError PzRecordBitmap(PzIPoint pixels, bool dither, const PzDrawing& draw,
                       PzRef<PzPict>& picture) {
  if (pixels.x <= 0 || pixels.y <= 0) return PzError::kDevice;
  const PzWindowDc screen;
  const PzOwnedDc memory(CreateCompatibleDC(screen.Get()));
  const PzOwnedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), pixels.x, pixels.y));
  if (!memory || !bitmap) return PzError::kDevice;
  {
    const PzSelected selected(memory.Get(), bitmap.Get());
    PZ_TRY(DrawOn(memory.Get(), OutputMode::kScreen, dither, [&](PzDsGdi2& surface) {
      FillWhite(surface, pixels);
      return draw(surface);
    }));
  }
  const auto dib = MakeRef<PzPictBMP>();
  if (Failed(dib->SetDib(PzDibFromBitmap(memory.Get(), bitmap.Get())))) return PzError::kDevice;
  picture = dib;
  return PzError::kOk;
}

PzError PzRecordMetafile(PzIPoint twips, std::string_view description, bool dither,
                         const PzDrawing& draw, PzRef<PzPict>& picture) {
  const PzIPoint extent = ToUnits(twips, PzGetMetafileResolution());
  if (!PzIRect{{1, 1}, {INT16_MAX, INT16_MAX}}.Contains(extent)) return PzError::kDevice;
  OwnedRecording recording(CreateMetaFileA(nullptr));
  if (!recording) return PzError::kDevice;

  const HDC dc = recording.Get();
  if (!description.empty()) {
    Escape(dc, MFCOMMENT, static_cast<int>(description.size()), description.data(), nullptr);
  }
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, extent.x, extent.y, nullptr);
  PZ_TRY(DrawOn(dc, OutputMode::kMetafile, dither, draw));

  const PzOwnedMetafile metafile(CloseMetaFile(recording.Detach()));
  const auto wmf = MakeRef<PzPictWMF>();
  if (Failed(wmf->SetPlaceable(MetafileRecords(metafile.Get()), {{}, extent}))) {
    return PzError::kDevice;
  }
  picture = wmf;
  return PzError::kOk;
}

}  // namespace pz
