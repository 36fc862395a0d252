/*
 * Places a chart section in the room left to it, arranges its content there and draws it.
 * CheckLayout prepares a stale section, Layout then takes its strip out of the shared `remaining`
 * rectangle, and Draw paints the backdrop and the clipped content. The setters that announce a
 * change only drop the layout flags and notify, so a rectangle chosen by the layout is out of date
 * until the next one. Rectangles are kept with y up and flipped for hosts.
 */
#include "model/sections/section.h"

#include <algorithm>
#include <iterator>

#include "graphics/solid/surface3d.h"

namespace pz {
namespace {

constexpr int16_t kDefaultMargin = 240;
constexpr int16_t kDefaultSpacing = 240;
constexpr int kUniformInset = 40;
// The pick that only asks which section is under the mouse.
constexpr int kSectionPickMode = 1;

enum class Side { kLow, kMiddle, kHigh };
struct Anchor {
  Side x;
  Side y;
};

// By Location.
constexpr Anchor kAnchors[] = {
    {Side::kLow, Side::kHigh},   {Side::kMiddle, Side::kHigh}, {Side::kHigh, Side::kHigh},
    {Side::kLow, Side::kMiddle}, {Side::kHigh, Side::kMiddle}, {Side::kLow, Side::kLow},
    {Side::kMiddle, Side::kLow}, {Side::kHigh, Side::kLow},
};

Anchor AnchorOf(Location type) {
  // A negative number turns into a huge index here, so it falls back to kTop like kCustom and
  // unknown types.
  const auto index = static_cast<size_t>(type);
  return kAnchors[index < std::size(kAnchors) ? index : static_cast<size_t>(Location::kTop)];
}

float Align(Side side, float low, float high, float size) {
  // In the middle of 0 to 100, a size of 40 starts at (0 + 100 - 40) / 2 = 30. A size beyond the
  // room overhangs both ends equally.
  return side == Side::kLow ? low : side == Side::kHigh ? high - size : (low + high - size) / 2;
}

PzFRect RectAt(Anchor anchor, const PzFRect& area, PzFPoint size) {
  const PzFPoint corner{Align(anchor.x, area.min.x, area.max.x, size.x),
                        Align(anchor.y, area.min.y, area.max.y, size.y)};
  return {corner, corner + size};
}

// A section takes a whole strip: at the top or bottom, or else at its side.
void CutStrip(Anchor anchor, const PzFRect& section, PzFRect& remaining) {
  // y is tested first, so a corner section takes the full width. The cut runs along the section's
  // edge; the gap comes from the next section's own margin.
  if (anchor.y == Side::kHigh) {
    remaining.max.y = section.min.y;
  } else if (anchor.y == Side::kLow) {
    remaining.min.y = section.max.y;
  } else if (anchor.x == Side::kLow) {
    remaining.min.x = section.max.x;
  } else {
    remaining.max.x = section.min.x;
  }
}

// The four parts overlap at the corners, and only one is kept. Where the section overhangs the
// area, the part on that side gets a negative size and loses to any real one.
PzFRect LargestPartOutside(const PzFRect& section, const PzFRect& area) {
  const PzFRect below{area.min, {area.max.x, section.min.y}};
  const PzFRect right{{section.max.x, area.min.y}, area.max};
  const PzFRect left{area.min, {section.min.x, area.max.y}};
  const PzFRect above{{area.min.x, section.max.y}, area.max};
  return std::ranges::max({below, right, left, above}, {},
                          [](const PzFRect& part) { return part.Width() * part.Height(); });
}

PzFRect Shrunk(const PzFRect& rect, const PzFRect& insets) {
  return {rect.min + insets.min, rect.max - insets.max};
}

PzFPoint BothWays(int length) { return ToFPoint({length, length}); }

// From y up to y down from the frame's top, and back.
PzFRect Flipped(const PzFRect& rect, const PzFRect& frame) {
  // The edges swap roles so that min stays below max: with the frame's top at 1000, 700 to 900
  // becomes 100 to 300, and a second flip restores it.
  return {{rect.min.x, frame.max.y - rect.max.y}, {rect.max.x, frame.max.y - rect.min.y}};
}

void RescaleEdges(float& low, float& high, float old_size, float growth) {
  if (growth == 0) return;
  // There is no proportion to keep, so the section gets the whole new size.
  if (old_size <= 0) {
    low = 0;
    high = growth + old_size;
    return;
  }
  // Both edges scale about zero: growing from 1000 by 500 gives 1.5, and 200 to 400 becomes 300 to
  // 600.
  const float factor = 1 + growth / old_size;
  const float extent = high - low;
  low *= factor;
  high = low + extent * factor;
}

}  // namespace

void PzSectionLocation::Members(PzArchive& archive) {
  archive.Version(1);
  archive.Value(visible, rect);
  archive.Int16(type);
}

void PzChartSection::Members(PzArchive& archive) {
  archive.Int16(margin_);
  archive.Int16(spacing_);
  archive.Value(location_);
  archive.Embedded(backdrop_);
  // The flags are not archived, and the old layout says nothing about the values just read.
  if (archive.IsReading()) InvalidateLayout();
}

PzError PzChartSection::Assign(const PzChartSection& other) {
  margin_ = other.margin_;
  spacing_ = other.spacing_;
  location_ = other.location_;
  backdrop_ = other.backdrop_;
  placed_ = other.placed_;
  arranged_ = other.arranged_;
  return PzError::kOk;
}

void PzChartSection::SetToDefaults() {
  margin_ = kDefaultMargin;
  spacing_ = kDefaultSpacing;
  location_.type = Location::kTop;
  *backdrop_ = PzBackdrop();
  InvalidateLayout();
}

void PzChartSection::AttachSelection(PzChartContext& chart) {
  selection_ = chart.CreateSelection({GetPartKind()});
}

int PzChartSection::GetUniformInset() const { return kUniformInset; }

PzFRect PzChartSection::GetBackdropInsets(PzDs3d& surface) const {
  return ToFRect(backdrop_->GetInsets(surface));
}

PzFRect PzChartSection::GetContentInsets(PzDs3d& surface) const {
  // Without a visible backdrop `spacing_` plays no part. With one, it is added on all four sides.
  if (!backdrop_->IsVisible()) return {BothWays(GetUniformInset()), BothWays(GetUniformInset())};
  return GetBackdropInsets(surface).Moved(BothWays(spacing_));
}

PzFRect PzChartSection::GetContentRect(PzDs3d& surface) const {
  return Shrunk(location_.rect, GetContentInsets(surface));
}

PzSectionLocation PzChartSection::GetLocation(const PzChartContext& chart) const {
  return {location_.visible, location_.type, Flipped(location_.rect, chart.GetFrame())};
}

// The rectangle lasts only for kCustom; for other types Place overwrites it.
void PzChartSection::SetLocation(const PzChartContext& chart, const PzSectionLocation& location) {
  location_ = {location.visible, location.type, Flipped(location.rect, chart.GetFrame())};
  // Clipping follows the flip because the frame is in the chart's plane.
  location_.rect.ClipTo(chart.GetFrame());
  ContentChanged();
}

void PzChartSection::SetCustomRect(const PzFRect& rect) {
  location_.type = Location::kCustom;
  location_.rect = rect;
  ContentChanged();
}

void PzChartSection::SetVisible(PzHostFlag visible) {
  location_.visible = visible;
  ContentChanged();
}

void PzChartSection::SetBackdrop(const PzBackdrop& backdrop) {
  *backdrop_ = backdrop;
  ContentChanged();
}

void PzChartSection::ContentChanged() {
  // Comes before the notification, so that an observer that reacts at once finds the section
  // stale.
  InvalidateLayout();
  Announce(ChartChange::kPlaces);
}

void PzChartSection::Rescale(const PzFRect& old_frame, const PzFRect& new_frame) {
  InvalidateLayout();
  if (location_.type != Location::kCustom) return;
  PzFRect& rect = location_.rect;
  // This equals the growth in size only if both frames share their min corner.
  const PzFPoint growth = new_frame.max - old_frame.max;
  RescaleEdges(rect.min.x, rect.max.x, old_frame.Width(), growth.x);
  RescaleEdges(rect.min.y, rect.max.y, old_frame.Height(), growth.y);
}

bool PzChartSection::CheckLayout(PzChartContext& chart) {
  // The flags stay down until Layout raises them, so another call before that prepares the section
  // again.
  if (placed_ && arranged_) return false;
  PrepareLayout(chart);
  return true;
}

PzError PzChartSection::Layout(PzDs3d& surface, PzFRect& remaining, PzChartContext& chart) {
  if (!IsVisible()) {
    // A hidden section takes no room, and counts as done until SetVisible drops the flags.
    placed_ = arranged_ = true;
    return PzError::kOk;
  }
  // A section that is still placed cuts nothing from `remaining`. A caller that starts with a
  // fresh `remaining` must invalidate the placement first, or later sections may overlap this one.
  if (!placed_) {
    PZ_TRY(Place(surface, remaining, chart));
    placed_ = true;
    arranged_ = false;  // Even in the same rectangle: PrepareLayout has dropped the content.
  }
  if (!arranged_) {
    const PzFRect content = GetContentRect(surface);
    if (content.HasArea()) ArrangeContent(surface, content, chart);
    // Also set when there was no room; DrawClippedContent skips that case too.
    arranged_ = true;
  }
  return PzError::kOk;
}

PzError PzChartSection::Place(PzDs3d& surface, PzFRect& remaining, PzChartContext& chart) {
  PzFRect& rect = location_.rect;
  if (location_.type == Location::kCustom) {
    // A custom rectangle stays as it is, without a margin, and leaves `remaining` alone if it lies
    // outside.
    if (rect.Intersects(remaining)) remaining = LargestPartOutside(rect, remaining);
    return PzError::kOk;
  }

  const PzFRect area = remaining.Inflated(BothWays(-margin_));
  const PzFRect insets = GetContentInsets(surface);
  const PzFPoint both_insets = insets.min + insets.max;
  PzFPoint size;
  // Measure deals in content only. With 10480 twips, a margin of 240 and no backdrop, it is
  // offered 10480 - 480 - 80 = 9920, and the insets are added back to its answer.
  PZ_TRY(Measure(surface, area.Size() - both_insets, chart, size));

  const Anchor anchor = AnchorOf(location_.type);
  rect = RectAt(anchor, area, size + both_insets);
  // Cuts before clipping, so an oversized section uses up the room it asked for.
  CutStrip(anchor, rect, remaining);
  rect.ClipTo(area);
  if (rect.Width() < 0 || rect.Height() < 0) rect = {};
  return PzError::kOk;
}

PzError PzChartSection::Measure(PzDs3d&, PzFPoint available, PzChartContext&, PzFPoint& size) {
  size = available;
  return PzError::kOk;
}

void PzChartSection::Draw(PzDs3d& surface, PzChartContext& chart) {
  if (!IsVisible()) return;
  // Qualified to bypass overrides: the backdrop is drawn in plane mode, and DrawClippedContent
  // calls the virtual one for the content.
  PzChartSection::PrepareSurface(surface);
  const PzScopedHitTarget target = RegisterHitTarget(surface, GetFormatPageId());
  if (surface.GetPickMode() == kSectionPickMode) {
    // The filled rectangle makes the whole section respond, whatever its backdrop shows.
    surface.Rectangle(location_.rect, PzBrush(kBlack), PzDefaultPen);
    return;
  }
  IgnoreError(backdrop_->Draw(surface, ToIRect(location_.rect)));
  DrawClippedContent(surface, chart);
}

void PzChartSection::DrawClippedContent(PzDs3d& surface, PzChartContext& chart) {
  const PzFRect content = GetContentRect(surface);
  // Wider than the content by the spacing, so content may spill into the spacing but not over the
  // frame.
  const PzFRect inside_frame = Shrunk(location_.rect, GetBackdropInsets(surface));
  if (!content.HasArea() || !inside_frame.HasArea()) return;
  const PzScopedClip clip(surface, inside_frame);
  if (Failed(clip.Error())) return;
  PrepareSurface(surface);
  DrawContent(surface, content, chart);
}

void PzChartSection::PrepareSurface(PzDs3d& surface) const { surface.SetPlaneMode(/*reset=*/true); }

PzScopedHitTarget PzChartSection::RegisterHitTarget(PzDs3d& surface, StartPage page) const {
  return PzScopedHitTarget(surface, selection_.Get(), {page});
}

}  // namespace pz
