/*
 * Extra services for a host: scaled drawing, help, color conversion, and moving pictures in and
 * out of picture records. Calls about a chart or series run inside WithChart or WithSeries, and
 * the others mostly inside Guarded, so that their lambdas can return a PzError. Picture calls
 * share the PzPictureRec: importing or pasting fills it, drawing looks its entry up, and releasing
 * gives the entry back.
 */
#include "pzchart/services.h"

#include "chart/api/export_values.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/gdi_surface.h"
#include "graphics/gdi/picture_drawing.h"
#include "graphics/gdi/picture_exchange.h"
#include "resources/dialogs_ids.h"
#include "win/gdi_scopes.h"
#include "win/resources.h"

using namespace pz;

namespace {

PzIRect RectOf(const PzIRectRec& rect) {
  return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

// Scales both units in place, with the product taken in double so that it cannot overflow an int.
// With 96 units, a scale of 1.5 gives 144, while 0.01 gives 0.96 and is refused. On failure x may
// already be scaled, so the caller must drop the resolution.
PzError ScaleResolution(double scale, PzIPoint& resolution) {
  for (int32_t* units : {&resolution.x, &resolution.y}) {
    const double scaled = *units * scale;
    // Written as a negated range test so that a NaN scale is refused too.
    if (!(scaled >= 1 && scaled <= INT32_MAX)) return PzError::kInvalidArgument;
    *units = TruncateToInt(scaled);
  }
  return PzError::kOk;
}

}  // namespace

PzChResult PZCH_CALL PqChApplyChanges(PzChHandle handle) {
  return WithChart(handle, [&](PzChart& chart) { chart.FireEvent(ChartEvent::kChangesApplied); });
}

PzChResult PZCH_CALL PqChGetCWnd(PzChHandle handle, PzChWindowObject* window) {
  // Cleared before the handle is looked up, so a host that ignores the result of a failed call
  // finds null here.
  if (window) *window = nullptr;
  return WithChart(handle, [&](PzChart& chart) {
    // Converting to the PzWindow base first matters: the cast below keeps the address as it is,
    // and the base need not start where the chart does. A chart without a window answers null.
    PzWindow* object = chart.GetHwnd() ? &chart : nullptr;
    return Answer(window, reinterpret_cast<PzChWindowObject>(object));
  });
}

PzChResult PZCH_CALL PqChInvokeHelp(PzChHandle handle, uint32_t context) {
  return WithChart(handle, [&](PzChart& chart) {
    const std::optional<std::string> file = LoadResourceString(IDS_HELP_FILE);
    if (!file) return PzError::kMissingString;
    // A chart without a window shows no help but still succeeds; a missing file name is reported
    // either way.
    if (chart.GetHwnd()) WinHelpA(chart.GetHwnd(), file->c_str(), HELP_CONTEXT, context);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PqChDrawScaled(PzChHandle handle, PzChDc dc, const PzIRectRec* rect,
                                    double scale) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(rect));
    // The device context belongs to the host, so its state is saved before the mapping mode
    // changes. The named object has to live until drawing ends.
    const PzSavedDc saved(dc);
    SetMapMode(dc, MM_TEXT);
    PzDsGdi2 target;
    PZ_TRY(target.SetHDC(dc, OutputMode::kScreen, static_cast<bool>(chart.AllowDithering())));
    PzIPoint resolution = target.GetResolution();
    // Only the resolution is scaled. The rectangle stays as the host gave it, so a scale of 2 lays
    // the chart out as on a device twice as fine.
    PZ_TRY(ScaleResolution(scale, resolution));
    chart.Painted(nullptr);  // It may be a host's bitmap for the chart's window.
    return chart.Draw(target, resolution, RectOf(*rect), DrawFit::kLayOut, /*feedback=*/false);
  });
}

PzChResult PZCH_CALL PqChIsCustomPoint(PzChHandle handle, int16_t number, int16_t point,
                                       PzChFlag* custom) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesPoint* entry = series.FindCustomPoint(point - 1);
    // An entry can exist for its label settings alone, so finding one is not enough; the element
    // must be there too.
    return Answer(custom, OneIf(entry && entry->element));
  });
}

PzChResult PZCH_CALL PqChIsCustomPointLabel(PzChHandle handle, int16_t number, int16_t point,
                                            PzChFlag* custom) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesPoint* entry = series.FindCustomPoint(point - 1);
    return Answer(custom, OneIf(entry && entry->label_settings));
  });
}

PzChResult PZCH_CALL PqChGetColorRef(const PzColorRec* color, uint32_t* color_ref) {
  return Guarded([&] {
    // A null color is an error here, while PqChGetInitColorRef, which does the conversion, takes
    // null as black.
    PZ_TRY(Require(color));
    return Answer(color_ref, PqChGetInitColorRef(color));
  });
}

PzChResult PZCH_CALL PqChGetPzcColor(uint32_t color_ref, PzColorRec* color) {
  return Guarded([&] { return Answer(color, PzColorFromColorRef(color_ref).GetRecord()); });
}

uint32_t PZCH_CALL PqChGetInitColorRef(const PzColorRec* color) {
  return PzColorToColorRef(color ? FromRecord<PzColor>(*color) : kBlack);
}

PzChResult PZCH_CALL PqChGetPatternBitmap(int16_t pattern, PzChBitmap* bitmap) {
  return Guarded([&] { return Answer(bitmap, PzGetPatternBitmap(pattern)); });
}

PzChResult PZCH_CALL PqChImportPictureFromFile(PzPictureRec* picture) {
  return Guarded([&] {
    PZ_TRY(Require(picture));
    return PzPicture::ImportFile(*picture) ? PzError::kOk : PzError::kCannotOpen;
  });
}

PzChResult PZCH_CALL PqChPastePictureFromClipboard(PzChWindowObject /*owner*/,
                                                   PzPictureRec* picture) {
  return Guarded([&] {
    PZ_TRY(Require(picture));
    // Reading the clipboard needs no window, so an owner of any origin is safe to ignore.
    PzRef<PzPict> pasted;
    const PzError result = PzGetPictureFromClipboard(nullptr, pasted);
    // Runs after a failed paste as well, with null for the picture; the host still gets the
    // clipboard's error.
    PzPicture::AddEmbedded(Failed(result) ? nullptr : pasted, *picture);
    return result;
  });
}

PzChResult PZCH_CALL PqChDrawPicture(PzChDc dc, PzPictureRec* picture, const PzIRectRec* rect) {
  return Guarded([&] {
    PZ_TRY(Require(picture, rect));
    const PzPicture* entry = PzPicture::Find(*picture);
    // Covers both a record with no entry and an entry that holds no picture.
    if (!entry || !entry->GetPict()) return PzError::kNotPresent;
    if (!dc) return PzError::kDevice;
    return PzDrawPicture(dc, DeviceResolution(dc), *entry->GetPict(),
                         PicturePlacement{picture->placement}, RectOf(*rect));
  });
}

PzChResult PZCH_CALL PqChReleasePicture(PzPictureRec* picture) {
  return Guarded([&] {
    PZ_TRY(Require(picture));
    return PzPicture::Release(*picture);
  });
}
