/*
 * Draws a chart into a host's device context and renders it as a bitmap, metafile, file or
 * clipboard picture. The picture exports share Render, which turns the host's flags into a text
 * mode, and then hand the result over in the form asked for. Metafile resolution is a setting
 * apart from any chart, so its two calls take no handle.
 */
#include "pzchart/drawing.h"

#include "chart/api/export_guards.h"
#include "chart/window/device_units.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/gdi_surface.h"
#include "graphics/gdi/picture_exchange.h"
#include "graphics/solid/surface3d.h"
#include "win/global_block.h"

using namespace pz;

namespace {

PzError Render(PzChart& chart, PictureKind kind, int16_t flags, PzRef<PzPict>& picture) {
  const bool outlines = flags & PZCH_PICTURE_OUTLINE_TEXT;
  return chart.RenderPicture(kind, outlines ? TextMode::kOutline : TextMode::kDevice, picture);
}

// The kinds of a picture record name the same two.
PictureKind KindToMake(int16_t kind) {
  // Hosts may pass a PZCH_MAKE_ value or the number of a PictureKind; whatever is not one of the
  // two PZCH_MAKE_ values is cast unchanged.
  if (kind == PZCH_MAKE_BITMAP) return PictureKind::kBitmap;
  return kind == PZCH_MAKE_METAFILE ? PictureKind::kMetafile : PictureKind{kind};
}

PzIPointRec RecordOf(PzIPoint point) { return {point.x, point.y}; }

}  // namespace

PzChResult PZCH_CALL PzChDraw(PzChHandle handle, PzChDc dc, int16_t device, const PzIRectRec* rect,
                              PzChFlag lay_out, PzChFlag fit) {
  // The range test relies on these two being the lowest and highest device numbers, and it guards
  // the cast to OutputMode below.
  if (device < PZCH_DEVICE_OTHER || device > PZCH_DEVICE_METAFILE) return PZCH_E_INVALID_ARGUMENT;
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(dc, rect));
    // Must come before SetMapMode, so that the state kept is the one the host passed in.
    const PzSavedDc saved(dc);
    // MM_TEXT maps one logical unit to one pixel; a metafile keeps the mapping mode its host
    // chose.
    if (device != PZCH_DEVICE_METAFILE) SetMapMode(dc, MM_TEXT);
    PzDsGdi2 surface;
    PZ_TRY(surface.SetHDC(dc, OutputMode{device}, static_cast<bool>(chart.AllowDithering())));
    // Laying out wins over fit: with both flags set the chart is laid out and not stretched.
    const DrawFit how = lay_out ? DrawFit::kLayOut : fit ? DrawFit::kStretch : DrawFit::kOwnSize;
    // A host may paint the chart's window itself, or through a bitmap of its own.
    chart.Painted(chart.GetHwnd() && WindowFromDC(dc) == chart.GetHwnd() ? dc : nullptr);
    return chart.Draw(surface, surface.GetResolution(),
                      {{rect->min.x, rect->min.y}, {rect->max.x, rect->max.y}}, how,
                      /*feedback=*/device == PZCH_DEVICE_SCREEN);
  });
}

PzChResult PZCH_CALL PzChLayout(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { return chart.Layout(); });
}

PzChResult PZCH_CALL PzChGetChartTwips(PzChHandle handle, PzIPointRec* size) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(size, RecordOf(ToIPoint(chart.GetFrame().Size())));
  });
}

PzChResult PZCH_CALL PzChGetBitmap(PzChHandle handle, int16_t flags, PzChGlobal* dib) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(dib));
    PzRef<PzPict> picture;
    PZ_TRY(Render(chart, PictureKind::kBitmap, flags, picture));
    *dib = MakeGlobalBlock(picture->As<PzPictBMP>()->Dib()).Detach();
    // Detach has given up the block, so a non-null handle now belongs to the host; null means it
    // could not be made.
    return *dib ? PzError::kOk : PzError::kOutOfMemory;
  });
}

PzChResult PZCH_CALL PzChGetMetaFile(PzChHandle handle, int16_t flags, PzChMetafile* metafile,
                                     int32_t* width, int32_t* height) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(metafile, width, height));
    // The size is answered before rendering, so width and height are filled in even when the
    // metafile fails.
    const PzIPoint size = ToTwips(chart.GetExtent(), chart.GetResolution());
    *width = size.x;
    *height = size.y;
    PzRef<PzPict> picture;
    PZ_TRY(Render(chart, PictureKind::kMetafile, flags, picture));
    *metafile = MakeMetafile(*picture->As<PzPictWMF>()).Detach();
    return *metafile ? PzError::kOk : PzError::kOutOfMemory;
  });
}

PzChResult PZCH_CALL PzChWritePictureToFile(PzChHandle handle, const char* path, int16_t kind,
                                            int16_t flags) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(path));
    PzRef<PzPict> picture;
    PZ_TRY(Render(chart, KindToMake(kind), flags, picture));
    using enum PzPict::FileForm;
    // The flag matters only to the file's form and plays no part in Render, which reads just the
    // outline flag.
    return picture->SaveFile(path, flags & PZCH_PICTURE_PLAIN_METAFILE ? kPlain : kWithHeader);
  });
}

PzChResult PZCH_CALL PzChGetMetafileRes(PzIPointRec* resolution) {
  return Guarded([&] { return Answer(resolution, RecordOf(PzGetMetafileResolution())); });
}

PzChResult PZCH_CALL PzChSetMetafileRes(const PzIPointRec* resolution) {
  return Guarded([&] {
    // A null pointer stops at the first test, so it and a resolution that is not taken give the
    // same error.
    const bool taken = resolution && PzSetMetafileResolution({resolution->x, resolution->y});
    return taken ? PzError::kOk : PzError::kInvalidArgument;
  });
}

PzChResult PZCH_CALL PzChEditCopy(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { return chart.EditCopy(); });
}

PzChResult PZCH_CALL PzChEditPaste(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { return chart.EditPaste(); });
}
