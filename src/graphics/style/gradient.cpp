/*
 * Paints a rectangle in steps of colour, each shape over part of the one before, so the order of
 * painting makes the picture. Fill maps the rectangle to the draw surface, then lays parallel
 * bands or nested shapes there and turns a failed call into an error. The record and archive
 * methods carry the style and both colours to hosts and files.
 */
#include "graphics/style/gradient.h"

#include "foundation/archive/archive.h"
#include "graphics/style/enum_code.h"
#include "graphics/surface/surface.h"

namespace pz {
namespace {

constexpr int32_t kMaxSteps = 36;

// `k` of `n` parts of a length, rounded.
int32_t Share(int32_t length, int k, int n) {
  // The product is taken in 64 bits, and n / 2 rounds to the nearest: 1 of 36 parts of 100 is 118
  // / 36 = 3. At k = n the share is the whole length.
  return static_cast<int32_t>((int64_t{length} * k + n / 2) / n);
}

// Each band reaches the far edge, and the next one paints over most of it.
bool FillBands(const PzGradient& gradient, PzDs& device, const PzIRect& rect,
               int32_t PzIPoint::*axis, bool forward) {
  const int32_t length = rect.Size().*axis;
  // A short length gets one step per unit; an empty one gets none and counts as drawn.
  const int steps = std::min(length, kMaxSteps);
  PzIRect band = rect;
  for (int k = 0; steps > 0 && k <= steps; ++k) {
    band.min.*axis = rect.min.*axis + Share(length, k, steps);
    const PzBrush brush(gradient.BandColor(forward, k, steps));
    if (!device.Rectangle(band, brush, PzDefaultPen)) return false;
  }
  return true;
}

// From the whole rectangle in to a shape of half its size.
bool FillConcentric(const PzGradient& gradient, PzDs& device, const PzIRect& rect) {
  const PzIPoint center = rect.Center();
  const PzIPoint core{rect.Width() / 4, rect.Height() / 4};
  const PzIPoint margin{std::min(center.x - rect.min.x, rect.max.x - center.x) - core.x,
                        std::min(center.y - rect.min.y, rect.max.y - center.y) - core.y};
  // For 200 by 100 units, core and margin are both 50 by 25, which gives 25 steps. A rectangle too
  // small for one step stays unpainted.
  const int steps = std::min({margin.x, margin.y, kMaxSteps});
  if (steps <= 0) return true;
  bool drawn = device.Rectangle(rect, PzBrush(gradient.to), PzDefaultPen);
  // The largest shape goes first, or it would cover the smaller ones. A single step ends with the
  // background, since its colour would be a share of steps - 1 = 0 parts.
  for (int k = steps - 1; drawn && steps > 1 && k >= 0; --k) {
    const PzIPoint half = core + PzIPoint{Share(margin.x, k, steps), Share(margin.y, k, steps)};
    const PzBrush brush(gradient.BandColor(/*forward=*/true, k, steps - 1));
    drawn = gradient.style == GradientStyle::kRectangles
                ? device.Rectangle({center - half, center + half}, brush, PzDefaultPen)
                : device.Ellipse({ToFPoint(center), ToFPoint(half)}, brush, PzDefaultPen);
  }
  return drawn;
}

}  // namespace

PzError PzGradient::Fill(PzDs& surface, const PzIRect& rect) const {
  PzDs& device = surface.GetDrawSurface();
  const PzIRect area = surface.MapRect(rect);
  switch (style) {
    case GradientStyle::kHorizontal:
      // Off a device y grows upwards and the first band lies at the bottom, so the colours run
      // backwards to keep `from` at the top.
      return DeviceResult(FillBands(*this, device, area, &PzIPoint::y, device.IsDevice()));
    case GradientStyle::kVertical:
      return DeviceResult(FillBands(*this, device, area, &PzIPoint::x, /*forward=*/true));
    case GradientStyle::kRectangles:
    case GradientStyle::kEllipses: return DeviceResult(FillConcentric(*this, device, area));
  }
  return PzError::kOk;
}

PzGradientRec PzGradient::GetRecord() const {
  return {CodeOf(style), from.GetRecord(), to.GetRecord()};
}

void PzGradient::SetRecord(const PzGradientRec& record) {
  style = EnumFromCode(record.style, GradientStyle::kEllipses);
  from.SetRecord(record.from);
  to.SetRecord(record.to);
}

void PzGradient::Members(PzArchive& archive) {
  archive.Version(1);
  archive.Value(from, to);
  archive.Int16(style);
}

}  // namespace pz
