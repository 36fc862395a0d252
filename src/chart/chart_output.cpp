// A chart as a picture, on the clipboard and on paper.

#include "chart/chart.h"
#include "chart/window/picture_recording.h"
#include "chart/window/print_job.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/picture_exchange.h"
#include "graphics/solid/surface3d.h"
#include "resources/chart_ids.h"
#include "resources/version.h"
#include "win/system_text.h"

namespace pz {
namespace {

std::string MetafileDescription() {
  constexpr std::string_view kPlaceholder = "%s";
  std::string text = PzApplication::String(IDS_METAFILE_DESCRIPTION);
  // Only the first placeholder is replaced, and the string is never used as a format. Text without
  // a placeholder is returned as it is.
  const size_t place = text.find(kPlaceholder);
  return place == text.npos ? text : text.replace(place, kPlaceholder.size(), PZCH_VERSION_TEXT);
}

// A printer that was found but could not be readied for the page is named to a debugger.
PzError PrintAttachFailed(const PzPrintJob& job, PzError error) {
  if (job.Dc()) WriteDebugText("attach print driver FAILED\n");
  return error;
}

}  // namespace

PzError PzChart::RenderPicture(PictureKind kind, TextMode text_mode, PzRef<PzPict>& picture) {
  const bool dither = static_cast<bool>(AllowDithering());
  const bool is_bitmap = kind == PictureKind::kBitmap;
  // The recorder supplies the surface and this draws on it, so both kinds of picture share one
  // path and differ only in resolution.
  const auto draw = [&](PzDsGdi2& surface) {
    const PzIPoint resolution = is_bitmap ? GetResolution() : PzGetMetafileResolution();
    return RenderOnto(surface, kPixelCentre, ToFPoint(resolution), text_mode);
  };
  if (is_bitmap) return PzRecordBitmap(GetExtent(), dither, draw, picture);
  if (kind != PictureKind::kMetafile) return PzError::kNotSupported;
  return PzRecordMetafile(ToIPoint(GetFrame().max), MetafileDescription(), dither, draw, picture);
}

PzError PzChart::EditCopy() {
  // The clipboard call below needs the window, so a chart without one cannot be copied.
  if (!GetHwnd()) return PzError::kDevice;
  PzRef<PzPict> picture;
  PZ_TRY(RenderPicture(PictureKind::kMetafile, TextMode::kDevice, picture));
  return PzPutPictureOnClipboard(GetHwnd(), *picture, /*empty_first=*/true);
}

PzError PzChart::Print(int copies) {
  if (copies < 1) return PzError::kInvalidArgument;
  // The whole job goes by this copy, so a later change to print_settings_ cannot mix two setups on
  // one page.
  const PzChPrintInformation settings = print_settings_;
  PzPrintJob job;
  if (const PzError error = job.Open(settings.landscape, copies); Failed(error)) {
    return PrintAttachFailed(job, error);
  }
  const auto placement = settings.Place(ToIPoint(GetFrame().Size()), job.Page());
  if (!placement) return PzError::kInvalidArgument;
  const PzFPoint resolution = ToFPoint(placement->resolution);

  if (const PzError error = job.StartPage(); Failed(error)) return PrintAttachFailed(job, error);
  PzDsGdi2 printer;
  const bool dither = static_cast<bool>(AllowDithering());
  if (const PzError error = printer.SetHDC(job.Dc(), OutputMode::kPrinter, dither); Failed(error)) {
    return PrintAttachFailed(job, error);
  }
  if (settings.lay_out_for_page) {
    // Text lengths count as device lengths only while the page is laid out; the option gets its
    // old value back at the end of this block.
    const PzScopedValue lengths(Options().text_length_type, TextLengthType::kDevice);
    const PzFRect frame{{}, ToFPoint(placement->size)};
    PZ_TRY(RenderInFrame(printer, frame, placement->offset, resolution, /*feedback=*/false));
  } else {
    // Here the chart keeps its own layout and is only scaled and shifted to its place on the page.
    PZ_TRY(RenderOnto(printer, placement->offset, resolution, TextMode::kDevice));
  }
  // The driver must let go of the job's device context before the job is finished.
  printer.ReleaseHDC();
  const PzError error = job.Finish();
  // Layout runs even when Finish has failed, so that the chart does not keep a layout made for the
  // page. The error of the job is reported before that of the layout.
  return FirstError(error, Layout());
}

PzError PzChart::RunPrintSheet() {
  const auto sheet = ChartUiDLL::Table().print_sheet;
  if (!sheet) return PzError::kNotDone;
  PzChPrintInformationRec record = print_settings_.Get();
  const PzPrintSheetResult result = sheet(AsDialogOwner(), record);
  // Cancelling is no error. The sheet has worked on its own record, so its changes are dropped
  // here.
  if (!result.confirmed) return PzError::kOk;
  print_settings_.Set(record);
  // The settings are kept even when no printing was asked for. The number of copies is checked by
  // Print, which refuses anything below 1.
  return result.print_requested ? Print(result.copies) : PzError::kOk;
}

}  // namespace pz
