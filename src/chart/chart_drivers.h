#pragma once

#include "chart/window/window.h"
#include "graphics/gdi/bitmap.h"
#include "graphics/gdi/gdi_text_driver.h"
#include "graphics/pick/surface3d_pick.h"

namespace pz {

// What a chart measures, draws and picks with. All its 3D surfaces share one view, so that a pick
// finds things where they were drawn.
class PzChartDrivers {
 public:
  // While one of these lives the drivers can be used. They nest.
  class [[nodiscard]] Attachment {
   public:
    // Binds the text driver, and the display surface to the window.
    explicit Attachment(PzChartDrivers& drivers);
    // Binds the text driver, and puts `display` and a 3D surface over it in place of the window's.
    Attachment(PzChartDrivers& drivers, PzDsGdi2& display);
    Attachment(const Attachment&) = delete;
    ~Attachment();

    // After a failure the surfaces draw nothing.
    PzError Error() const { return error_; }

   private:
    void BindText();

    PzChartDrivers& drivers_;
    std::optional<PzDs3d> surface_;
    PzScopedValue<PzDsGdi2*> display_in_use_;
    PzScopedValue<PzDs3d*> surface_in_use_;
    // Only the attachment that has bound a driver has its device context.
    std::optional<PzDisplayDc> display_dc_;
    std::optional<PzWindowDc> text_dc_;
    PzError error_ = PzError::kOk;
  };

  explicit PzChartDrivers(PzWindow& window);

  bool IsAttached() const { return text_.GetHDC() != nullptr; }
  // In device units.
  PzDsGdi2& Display() { return *display_; }
  // In twips. It maps points while it is detached too.
  PzDs3d& Surface() { return *surface_; }
  PzDs3dPick& PickSurface() { return pick_surface_; }
  // The picture of DrawMode::kBuffered; it has no bitmap while that is out of date.
  PzBitmap& OffScreen() { return off_screen_; }

 private:
  PzWindow& window_;
  PzTxGdi2 text_;
  PzDsGdi2 window_display_;
  PzDs3d window_surface_{text_, window_display_};
  PzDs3dPick pick_surface_{text_, window_display_};
  PzDsGdi2* display_ = &window_display_;
  PzDs3d* surface_ = &window_surface_;
  PzBitmap off_screen_;
};

}  // namespace pz
