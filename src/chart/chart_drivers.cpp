/*
 * Lends the chart's text, display and 3D drivers their device contexts for as long as an
 * Attachment lives. The outermost one binds them; one nested inside finds them bound and leaves
 * them alone. An attachment to another display redirects the shared surface pointers until it
 * ends.
 */
#include "chart/chart_drivers.h"

#include "win/system_text.h"

namespace pz {

PzChartDrivers::PzChartDrivers(PzWindow& window) : window_(window) {
  pick_surface_.ShareViewOf(window_surface_);
}

PzChartDrivers::Attachment::Attachment(PzChartDrivers& drivers)
    : drivers_(drivers),
      display_in_use_(drivers.display_, drivers.display_),
      surface_in_use_(drivers.surface_, drivers.surface_) {
  if (!drivers.display_->GetHDC()) {
    const bool dither = static_cast<bool>(drivers.window_.AllowDithering());
    const HDC dc = display_dc_.emplace(drivers.window_).Get();
    error_ = drivers.display_->SetHDC(dc, OutputMode::kScreen, dither);
    if (Failed(error_)) WriteDebugText("attach display driver FAILED\n");
  }
  BindText();
}

PzChartDrivers::Attachment::Attachment(PzChartDrivers& drivers, PzDsGdi2& display)
    : drivers_(drivers),
      surface_(std::in_place, drivers.text_, display),
      display_in_use_(drivers.display_, &display),
      surface_in_use_(drivers.surface_, &*surface_) {
  surface_->ShareViewOf(drivers.window_surface_);
  BindText();
}

// Text is measured on the screen's device context: a window may have only one, which the display
// surface needs for itself.
void PzChartDrivers::Attachment::BindText() {
  if (drivers_.IsAttached()) return;
  error_ = FirstError(error_, drivers_.text_.SetHDC(text_dc_.emplace().Get()));
}

PzChartDrivers::Attachment::~Attachment() {
  // Runs before the members are destroyed, so the drivers let go while both contexts still exist
  // and display_ is still the one this attachment bound.
  if (text_dc_) drivers_.text_.ReleaseHDC();
  if (display_dc_) drivers_.display_->ReleaseHDC();
}

}  // namespace pz
