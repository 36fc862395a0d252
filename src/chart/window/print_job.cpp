#include "chart/window/print_job.h"

#include "chart/window/device_units.h"
#include "foundation/application/application.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/surface/surface.h"
#include "win/global_block.h"

namespace pz {
namespace {

PzOwnedDc CreatePrinterDc(bool landscape, int copies) {
  const PRINTDLGA& setup = PzApplication::TheApplication().GetPrintDialog();
  const PzLockedBlock names_block(setup.hDevNames);
  const auto* names = names_block.As<DEVNAMES>();
  if (!names) return {};

  // A driver's record may be shorter than the system's, but has these fields.
  const PzLockedBlock mode_block(setup.hDevMode);
  auto* mode = reinterpret_cast<DEVMODEA*>(mode_block.Bytes().data());
  if (mode) {
    mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmCopies = static_cast<short>(copies);
    mode->dmFields |= DM_ORIENTATION | DM_COPIES;
  }
  const auto* texts = reinterpret_cast<const char*>(names);
  return PzOwnedDc(CreateDCA(texts + names->wDriverOffset, texts + names->wDeviceOffset,
                             texts + names->wOutputOffset, mode));
}

}  // namespace

PzPrintJob::~PzPrintJob() {
  if (in_document_) AbortDoc(Dc());
}

PzError PzPrintJob::Open(bool landscape, int copies) {
  dc_ = CreatePrinterDc(landscape, copies);
  if (!dc_) return PzError::kDevice;
  const PzIPoint resolution = DeviceResolution(Dc());
  if (resolution.x <= 0 || resolution.y <= 0) return PzError::kDevice;
  const auto size = [&](int width, int height) {
    return ToTwips({GetDeviceCaps(Dc(), width), GetDeviceCaps(Dc(), height)}, resolution);
  };
  page_ = {resolution, size(HORZRES, VERTRES), size(PHYSICALWIDTH, PHYSICALHEIGHT)};
  return DeviceResult(page_.paper_size.x > 0 && page_.paper_size.y > 0);
}

PzError PzPrintJob::StartPage() {
  const DOCINFOA document{sizeof document, "PzChart: Print"};
  in_document_ = StartDocA(Dc(), &document) > 0;
  if (!in_document_ || ::StartPage(Dc()) <= 0) return PzError::kDevice;
  SetWindowOrgEx(Dc(), 0, 0, nullptr);
  return PzError::kOk;
}

PzError PzPrintJob::Finish() {
  if (EndPage(Dc()) <= 0) return PzError::kDevice;
  in_document_ = false;
  return DeviceResult(EndDoc(Dc()) > 0);
}

}  // namespace pz
