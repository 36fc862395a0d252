// Laying a chart out, and drawing it into its window or onto another device.

#include "chart/chart.h"
#include "chart/chart_drivers.h"
#include "chart/window/device_units.h"
#include "chart/window/picture_recording.h"
#include "chart/window/wait_cursor.h"
#include "graphics/surface/feedback.h"

namespace pz {
namespace {

// What a client area of one pixel or less counts as.
constexpr PzIPoint kFallbackExtent{10, 10};
constexpr PzIPoint kFocusFrameInset{2, 2};

// Works on each axis by itself, and neither part of `denominator` may be zero. With kInch as
// numerator it turns device units into twips, with kInch as denominator twips into device units.
PzFPoint Scaled(PzFPoint point, PzFPoint numerator, PzFPoint denominator) {
  return {point.x * numerator.x / denominator.x, point.y * numerator.y / denominator.y};
}

constexpr PzFPoint kInch = ToFPoint({kTwipsPerInch, kTwipsPerInch});

}  // namespace

// Lends the chart another frame. Custom rectangles come back exactly, which scaling would not do.
class PzChart::ScopedFrame {
 public:
  ScopedFrame(PzChart& chart, const PzFRect& frame) : chart_(chart), frame_(chart.GetFrame()) {
    // The rectangles must be saved before the rescaling below changes them.
    for (size_t i = 0; i < rects_.size(); ++i)
      rects_[i] = chart.contents_->Sections()[i]->GetRect();
    chart.RescaleSections(frame);
  }
  ScopedFrame(const ScopedFrame&) = delete;
  ~ScopedFrame() {
    if (chart_.GetFrame() == frame_) return;
    chart_.RescaleSections(frame_);
    for (size_t i = 0; i < rects_.size(); ++i) {
      PzChartSection& section = *chart_.contents_->Sections()[i];
      // The other sections get their places from the next layout, so only custom rectangles need
      // restoring.
      if (section.GetLocationType() == Location::kCustom) section.SetCustomRect(rects_[i]);
    }
  }

 private:
  PzChart& chart_;
  PzFRect frame_;
  std::array<PzFRect, 4> rects_;
};

// Gives the view that all surfaces share back to the window.
class PzChart::ScopedMapping {
 public:
  explicit ScopedMapping(PzChart& chart) : chart_(chart) {}
  ScopedMapping(const ScopedMapping&) = delete;
  ~ScopedMapping() { chart_.MapToWindow(); }

 private:
  PzChart& chart_;
};

void PzChart::OnSize(PzIPoint size) {
  PzWindow::OnSize(size);
  // PaintBuffered() takes an existing bitmap to be current, so one of the old size must not
  // survive.
  drivers_->OffScreen().Delete();
  PzIPoint last_pixel = size - PzIPoint{1, 1};
  if (last_pixel.x <= 0 || last_pixel.y <= 0) last_pixel = kFallbackExtent;
  // The frame reaches from the centre of the first pixel to that of the last. A client area 97
  // pixels wide at 96 dpi gives 96 * 1440 / 96 = 1440 twips.
  RescaleSections({{}, Scaled(ToFPoint(last_pixel), kInch, ToFPoint(GetResolution()))});
}

void PzChart::RescaleSections(const PzFRect& frame) {
  if (frame != contents_->frame) {
    // Sections rescale from the old frame to the new, so the stored frame may change only after
    // the loop.
    for (PzChartSection* section : contents_->Sections()) section->Rescale(contents_->frame, frame);
    contents_->frame = frame;
    InvalidateLayout();
  }
  MapToWindow();
}

void PzChart::MapToWindow() { MapToDevice(kPixelCentre, ToFPoint(GetResolution())); }

// The top left corner of the frame lands on `offset`.
void PzChart::MapToDevice(PzFPoint offset, PzFPoint resolution) {
  PzDs3d& surface = drivers_->Surface();
  surface.SetPlaneMode(/*reset=*/true);
  // With a frame 1440 twips high, 96 dpi and an offset of 0.5, the top edge at y = 1440 lands on
  // 0.5 and the bottom edge at y = 0 on 96.5.
  surface.SetDeviceMapping({0, GetFrame().max.y}, offset, resolution, /*recompute=*/true);
}

PzIPoint PzChart::TwipsToDevice(PzFPoint point) const {
  return ToIPoint(drivers_->Surface().MapPoint2(point));
}

PzError PzChart::Layout() {
  const PzChartDrivers::Attachment attachment(*drivers_);
  PZ_TRY(attachment.Error());
  LayoutSections(drivers_->Surface());
  return PzError::kOk;
}

// Answers whether anything is stale.
bool PzChart::PrepareLayout() {
  bool stale = !laid_out_ || !series_order_valid_;
  // The operator does not short-circuit: each section gets its CheckLayout() call even when
  // something before it was stale.
  for (PzChartSection* section : contents_->Sections()) stale |= section->CheckLayout(*this);
  return stale;
}

void PzChart::LayoutSections(PzDs3d& surface) {
  const PzScopedValue busy(busy_, true);
  if (!GetFrame().HasArea() || !PrepareLayout()) return;
  // The buffered picture shows the old layout; without it the next buffered paint renders anew.
  drivers_->OffScreen().Delete();
  GetSeriesOrder();
  PlaceSections(surface);
  // A legend that has outgrown its place gets one more pass, in which the other sections are
  // placed again too. There is no third pass, so this cannot loop.
  if (GetLegend().IsOutgrown(surface, *this)) {
    for (PzChartSection* section : contents_->Sections()) section->InvalidatePlacement();
    PlaceSections(surface);
  }
  laid_out_ = true;
}

void PzChart::PlaceSections(PzDs3d& surface) {
  surface.SetPlaneMode(/*reset=*/true);
  const PzFRect insets = ToFRect(GetBackdrop().GetInsets(surface));
  PzFRect remaining{GetFrame().min + insets.min, GetFrame().max - insets.max};
  try {
    for (PzChartSection* section : contents_->Sections()) {
      IgnoreError(section->Layout(surface, remaining, *this));  // The others still get a place.
    }
  } catch (...) {
    InvalidateLayout();  // A section that keeps its place takes no room the next time.
    throw;
  }
}

// Runs against the order of the layout: the plot comes first and the title last, so the title lies
// on top where they overlap.
void PzChart::DrawSections(PzDs3d& surface) {
  const auto sections = contents_->Sections();
  for (auto each = sections.rbegin(); each != sections.rend(); ++each)
    (*each)->Draw(surface, *this);
}

void PzChart::RenderContents(PzDs3d& surface) {
  if (!GetFrame().HasArea()) return;
  const PzWaitCursor wait;
  // LayoutSections() sets the flag for itself only; this one covers the drawing that follows.
  const PzScopedValue busy(busy_, true);
  LayoutSections(surface);
  surface.SetPlaneMode(/*reset=*/true);
  IgnoreError(GetBackdrop().Draw(surface, ToIRect(GetFrame())));
  DrawSections(surface);
}

PzError PzChart::PaintContents(const PzIRect& update) {
  const PzChartDrivers::Attachment attachment(*drivers_);
  PZ_TRY(attachment.Error());
  PzDsGdi2& display = drivers_->Display();
  // What is painted next covers the old handles, so the selection must not count on them when the
  // base class draws it at the end.
  if (GetSelection()) GetSelection()->ForgetFeedback();
  if (Options().repaint && Options().draw_mode == DrawMode::kBuffered) {
    PZ_TRY(PaintBuffered(display));
  } else {
    FillWhite(display, GetExtent());
    if (!Options().repaint) return PzError::kOk;
    RenderContents(drivers_->Surface());
  }
  if (const PzRef<PzSelection> pressed = GetPressedSelection()) pressed->RepaintDragFrame();
  return PzWindow::PaintContents(update);
}

PzError PzChart::PaintBuffered(PzDsGdi2& display) {
  // Must come before the bitmap is looked at. A stale layout deletes it here, so a bitmap that is
  // still there shows the current chart and is only copied to the display.
  LayoutSections(drivers_->Surface());
  // Taken out meanwhile, so that a failure leaves no half-drawn picture behind.
  PzBitmap bitmap = std::exchange(drivers_->OffScreen(), PzBitmap());
  const bool is_current = bitmap.Handle() != nullptr;
  if (!is_current) PZ_TRY(bitmap.Create(display, GetExtent()));
  const std::unique_ptr<PzDsGdi2> memory =
      PzBitmap::CreateMemorySurface(display, static_cast<bool>(AllowDithering()));
  if (!memory) return PzError::kOutOfMemory;

  PZ_TRY(bitmap.Select(*memory));
  if (!is_current) {
    FillWhite(*memory, GetExtent());
    PZ_TRY(RenderOnto(*memory, kPixelCentre, ToFPoint(GetResolution()), TextMode::kDevice));
  }
  PZ_TRY(PzBitBlt(display, {{}, GetExtent()}, *memory, {}));
  // A bitmap can be selected into one memory device at a time, so it is released before it is kept
  // for the next paint.
  PZ_TRY(bitmap.Deselect(*memory));
  drivers_->OffScreen() = std::move(bitmap);
  return PzError::kOk;
}

void PzChart::DrawFocusFrame() {
  const PzChartDrivers::Attachment attachment(*drivers_);
  const PzScopedFeedback feedback(drivers_->Display());
  // In a window of 200 by 100 pixels the frame runs from (2, 2) to (198, 98).
  drivers_->Display().DrawFocusRect({kFocusFrameInset, GetExtent() - kFocusFrameInset});
}

PzError PzChart::RenderOnto(PzDsGdi2& target, PzFPoint offset, PzFPoint resolution,
                            TextMode text_mode, bool feedback) {
  // Declared before the attachment and so destroyed after it: the window's mapping returns once
  // the target is detached.
  const ScopedMapping mapping(*this);
  const PzChartDrivers::Attachment attachment(*drivers_, target);
  PZ_TRY(attachment.Error());
  MapToDevice(offset, resolution);
  drivers_->Surface().SetTextMode(text_mode);
  {
    // This scope has to end before the feedback is drawn, because only then does GetSelection()
    // answer the window's own selection again, which is cloned below.
    const auto no_selection = SuspendSelection();
    RenderContents(drivers_->Surface());
  }
  if (!feedback) return PzError::kOk;

  // The handles lie elsewhere on this device than in the window.
  const auto stand_in = SuspendSelection(CloneOf(GetSelection()));
  // Named with its class on purpose: the chart's own PaintContents() would attach to the window
  // and draw the contents once more.
  return PzWindow::PaintContents(ToIRect(GetFrame()));
}

// Lays the chart out for `frame` and renders it. Its own layout is stale afterwards.
PzError PzChart::RenderInFrame(PzDsGdi2& target, const PzFRect& frame, PzFPoint offset,
                               PzFPoint resolution, bool feedback) {
  // Outlives `lent`, so the chart is still deaf to notifications, and schedules no paint, while
  // the old frame and rectangles are put back.
  const PzScopedValue busy(busy_, true);
  const ScopedFrame lent(*this, frame);
  return RenderOnto(target, offset, resolution, TextMode::kDevice, feedback);
}

PzError PzChart::Draw(PzDsGdi2& target, PzIPoint resolution, const PzIRect& rect, DrawFit fit,
                      bool feedback) {
  const PzFRect twips = ToFRect({ToTwips(rect.min, resolution), ToTwips(rect.max, resolution)});
  PzFPoint scale = ToFPoint(resolution);
  // Taken from the true resolution, before stretching changes `scale`; otherwise the position
  // would be stretched along with the size.
  const PzFPoint offset = Scaled(twips.min, scale, kInch);
  if (fit == DrawFit::kLayOut) {
    // A rectangle of 960 by 480 pixels at 96 dpi is 14400 by 7200 twips and gives a frame of 14399
    // by 7199.
    const PzFRect frame{{}, twips.Size() - PzFPoint{1, 1}};
    if (!frame.HasArea()) return PzError::kOk;
    PZ_TRY(RenderInFrame(target, frame, offset, scale, feedback));
    // Brings the layout back to the chart's own frame at once rather than at the next paint.
    return Layout();
  }

  if (!GetFrame().HasArea()) return PzError::kOk;
  if (fit == DrawFit::kStretch) {
    if (!twips.HasArea()) return PzError::kOk;
    // Stretching works by pretending another resolution: a frame 7200 twips wide in a rectangle of
    // 14400 turns 96 dpi into 192. The axes are scaled apart, so proportions may change. The frame
    // was found to have an area above, which rules out a division by zero.
    scale = Scaled(scale, twips.Size(), GetFrame().Size());
  }
  // For kOwnSize only the corner of `rect` counts; its size is not used.
  return RenderOnto(target, offset, scale, TextMode::kDevice, feedback);
}

}  // namespace pz
