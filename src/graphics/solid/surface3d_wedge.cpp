// Pie slices, prisms, cylinders and cones.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"

namespace pz {

// The unit wedge: a ring of radius 1 at z = 0 and one of the top ratio at z = 1. It is convex or
// open towards its cuts, so culling and a fixed order of the parts hide what must be hidden.
class PzDs3d::Prism {
 public:
  Prism(PzDs3d& surface, const PzBrush& brush, const PzPen& pen, float sweep,
        const WedgeStyle& style)
      : surface_(surface),
        brush_(brush),
        pen_(pen),
        edge_pen_(surface.GetEdgePen(pen)),
        style_(style),
        sweep_(std::clamp(sweep, 0.f, kFullTurn)),
        bottom_{surface.rings_[0], surface.rims_[0], {0, 0, 0}},
        top_{surface.rings_[1], surface.rims_[1], {0, 0, 1}} {
    bottom_.shade = surface.ShadeFacet({1, 1, 0}, {1, 0, 0}, {0, 0, 0});
    top_.shade = surface.ShadeFacet({0, 0, 1}, {1, 0, 1}, {1, 1, 1});
    BuildRings();
  }

  bool Draw() {
    const size_t last = bottom_.ring.size() - 1;
    const PzFPoint3 start_cut[] = {top_.center, bottom_.center, bottom_.ring[0], top_.ring[0]};
    const PzFPoint3 end_cut[] = {bottom_.ring[last], bottom_.center, top_.center, top_.ring[last]};
    const bool cuts_drawn =
        (style_.caps.start ? DrawCut(start_cut) : DrawSeam(0, SeamShade(/*at_end=*/false))) &&
        (style_.caps.end ? DrawCut(end_cut) : DrawSeam(last, SeamShade(/*at_end=*/true)));
    if (!cuts_drawn || last == 0) return cuts_drawn;
    for (size_t side = 1; side <= last; ++side) {
      if (!DrawSide(side)) return false;
    }
    return DrawRun() && DrawRingFace(bottom_) && (!HasTop() || DrawRingFace(top_));
  }

 private:
  struct End {
    std::vector<PzFPoint3>& ring;
    PzPointList& rim;  // In device units, along the current run of visible sides.
    PzFPoint3 center;
    int32_t shade = kFacingAway;
  };

  // Sides side by side in one colour, filled together: from the points `first - 1` to `last`.
  struct Run {
    size_t first, last;
    int32_t shade;
    PzBrush shaded;
  };

  bool HasTop() const { return style_.top_ratio > 0; }

  int ChartStep() const { return PzArcSteps(1, std::max(style_.step, 0)); }

  // The widest side in degrees whose rim lies within a pixel of its arc, or nothing where the
  // target does not tell its pixels.
  std::optional<float> WidestSide() const {
    const auto bottom = surface_.PixelRadius(bottom_.center, 1);
    const auto top = surface_.PixelRadius(top_.center, std::abs(style_.top_ratio));
    if (!bottom || !top) return std::nullopt;
    return kFullTurn / static_cast<float>(PzSidesToShow(std::max(*bottom, *top)));
  }

  void BuildRings() {
    const int step = ChartStep();
    for (End* end : {&bottom_, &top_}) {
      end->ring.clear();
      end->rim.Clear();
    }
    std::vector<PzFPoint3>& unit = surface_.unit_ring_;
    if (const std::pair key{step, sweep_}; unit.empty() || surface_.unit_ring_of_ != key) {
      unit.clear();
      for (float next = 0;; next += step) {
        const float angle = std::min(next, sweep_);
        unit.push_back({PzCosDeg(angle), PzSinDeg(angle), 0});
        if (next >= sweep_) break;
      }
      surface_.unit_ring_of_ = key;
    }
    for (const PzFPoint3& point : unit) {
      bottom_.ring.push_back(point);
      top_.ring.push_back(point * style_.top_ratio + top_.center);
    }
    if (const auto widest = WidestSide(); widest && *widest > static_cast<float>(step)) {
      JoinSidesThatPaintNothing(static_cast<size_t>(*widest / static_cast<float>(step)));
    }
  }

  // Of the chart's sides, keeps each that paints a pixel as it is, and joins runs of those that
  // paint none into one side that paints none either, of at most `most` sides, so that its rims
  // stay within a pixel of theirs. The sides then paint the pixels that all of them would, in
  // the shades of the sides that show there.
  void JoinSidesThatPaintNothing(size_t most) {
    const size_t count = bottom_.ring.size();
    std::vector<PzFPoint>& seen = surface_.seen_rings_;
    std::vector<PzIPoint>& device = surface_.device_rings_;
    seen.resize(2 * count);
    device.resize(2 * count);
    for (size_t i = 0; i < count; ++i) {
      seen[i] = surface_.ProjectPoint(bottom_.ring[i]);
      seen[count + i] = surface_.ProjectPoint(top_.ring[i]);
    }
    if (!surface_.target_.MapCorners(seen, device)) return;
    // Most sides that paint nothing end where they start.
    const auto same_ends = [&](size_t from, size_t to) {
      return device[from] == device[to] && device[count + from] == device[count + to];
    };
    const auto paints_nothing = [&](size_t from, size_t to) {
      const PzIPoint corners[] = {device[from], device[to], device[count + to],
                                  device[count + from]};
      return PzDsTx::PaintsNoPixel(corners);
    };
    // The points kept so far are the first of the rings; the last of them starts the side that
    // is being joined.
    size_t kept = 1;
    size_t start = 0;
    const auto keep = [&](size_t point) {
      bottom_.ring[kept] = bottom_.ring[point];
      top_.ring[kept++] = top_.ring[point];
      start = point;
    };
    for (size_t end = 1; end < count; ++end) {
      const bool unmoved = same_ends(end - 1, end);
      const bool side_paints = !unmoved && !paints_nothing(end - 1, end);
      if (end - 1 > start) {
        // A side whose ends stay where they are leaves a joined side as it was.
        const bool joins = unmoved || (!side_paints && paints_nothing(start, end));
        if (joins && end - start <= most) continue;
        keep(end - 1);
      }
      if (side_paints) keep(end);
    }
    if (start + 1 < count) keep(count - 1);
    bottom_.ring.resize(kept);
    top_.ring.resize(kept);
  }

  // Side i lies between the points i - 1 and i of the rings.
  int32_t SideShade(size_t side) const {
    return surface_.ShadeFacet(bottom_.ring[side - 1], bottom_.ring[side], top_.ring[side]);
  }

  // A seam stands for the edge of the chart's own first or last side, so it takes the shade of that
  // side however few sides the rings have: on a solid narrower than a pixel it is all that shows.
  int32_t SeamShade(bool at_end) const {
    if (bottom_.ring.size() < 2) return kFacingAway;
    const float step = static_cast<float>(ChartStep());
    if (!at_end) return ShadeBetween(0, std::min(step, sweep_));
    // The chart's last side starts at the last multiple of its step below the sweep.
    float steps = std::ceil(sweep_ / step);
    while (steps > 1 && (steps - 1) * step >= sweep_) --steps;
    while (steps * step < sweep_) ++steps;
    return ShadeBetween((steps - 1) * step, sweep_);
  }

  int32_t ShadeBetween(float from, float to) const {
    const PzFPoint3 start{PzCosDeg(from), PzSinDeg(from), 0};
    const PzFPoint3 end{PzCosDeg(to), PzSinDeg(to), 0};
    return surface_.ShadeFacet(start, end, end * style_.top_ratio + top_.center);
  }

  // Covers the gap to a neighbouring solid where no edge is drawn.
  PzPen SeamPen(int32_t shade) const {
    PzPen pen;
    pen.SetShaded(PzPen(brush_.foreground), shade);
    return pen;
  }

  bool DrawCut(std::span<const PzFPoint3> corners) {
    return surface_.DrawFacet(corners, brush_, pen_,
                              surface_.ShadeFacet(corners[0], corners[1], corners[2]));
  }

  bool DrawUpright(size_t point, const PzPen& pen) {
    return surface_.Line3(bottom_.ring[point], top_.ring[point], pen);
  }

  bool DrawSeam(size_t point, int32_t shade) {
    return shade <= 0 || DrawUpright(point, SeamPen(shade));
  }

  bool DrawSide(size_t side) {
    const int32_t shade = SideShade(side);
    if (shade < 0) return DrawRun() && CloseRim(bottom_) && (!HasTop() || CloseRim(top_));
    if (!AddToRun(side, shade)) return false;
    if (!edge_pen_.IsVisible()) return true;

    for (End* end : {&bottom_, &top_}) {
      if (end->rim.IsEmpty()) end->rim.Add(surface_.ProjectPoint(end->ring[side - 1]));
      end->rim.Add(surface_.ProjectPoint(end->ring[side]));
    }
    // The fill has covered part of the edge that the side before it drew.
    const bool before = style_.all_edges || (side == 1 && style_.caps.start);
    const bool after = style_.all_edges || (side + 1 == bottom_.ring.size() && style_.caps.end);
    return (!(before || after) || DrawRun()) && (!before || DrawUpright(side - 1, edge_pen_)) &&
           (!after || DrawUpright(side, edge_pen_));
  }

  // On a device of pixels, a side in the colour of the one before it joins that one's fill, with a
  // corner at each point of the rings: the fill covers what the sides cover, and costs about what
  // one of them costs, as filling follows the rows a figure spans more than its corners. A metafile
  // keeps a fill for each side.
  bool AddToRun(size_t side, int32_t shade) {
    PzBrush shaded;
    shaded.SetShaded(brush_, shade);
    if (run_ && joins_ && run_->last + 1 == side && run_->shaded == shaded &&
        side - run_->first < kMostSidesInRun) {
      run_->last = side;
      return true;
    }
    if (!DrawRun()) return false;
    run_ = Run{side, side, shade, shaded};
    return true;
  }

  bool DrawRun() {
    if (!run_) return true;
    const Run run = *std::exchange(run_, std::nullopt);
    std::vector<PzFPoint3>& corners = surface_.side_run_;
    corners.assign(bottom_.ring.begin() + static_cast<ptrdiff_t>(run.first - 1),
                   bottom_.ring.begin() + static_cast<ptrdiff_t>(run.last + 1));
    for (size_t point = run.last + 1; point-- > run.first - 1;) corners.push_back(top_.ring[point]);
    return surface_.DrawFacet(corners, brush_, PzDefaultPen, run.shade);
  }

  // A face that shows draws its own rim; that of a hidden one is the silhouette.
  bool CloseRim(End& end) {
    const bool drawn =
        end.shade >= 0 || end.rim.IsEmpty() || surface_.target_.Polyline(end.rim, edge_pen_);
    end.rim.Clear();
    return drawn;
  }

  bool DrawRingFace(End& end) {
    if (end.shade < 0) return CloseRim(end);
    if (sweep_ == kFullTurn) return surface_.DrawFacet(end.ring, brush_, pen_, end.shade);
    end.ring.push_back(end.center);
    if (!surface_.DrawFacet(end.ring, brush_, PzDefaultPen, end.shade)) return false;
    end.ring.pop_back();
    if (!edge_pen_.IsVisible()) return true;
    const PzPen seam_pen = SeamPen(end.shade);
    return surface_.DrawLines3(end.ring, edge_pen_) &&
           surface_.Line3(end.center, end.ring.front(), style_.caps.start ? edge_pen_ : seam_pen) &&
           surface_.Line3(end.ring.back(), end.center, style_.caps.end ? edge_pen_ : seam_pen);
  }

  PzDs3d& surface_;
  const PzBrush& brush_;
  const PzPen& pen_;
  const PzPen edge_pen_;
  const WedgeStyle& style_;
  const float sweep_;
  End bottom_;
  End top_;
  // A run keeps to 64 corners, which a device fills at once.
  static constexpr size_t kMostSidesInRun = 31;
  const bool joins_ = !style_.all_edges && surface_.target_.DevicePixelsPerUnit().has_value();
  std::optional<Run> run_;
};

bool PzDs3d::Prism3(const PzBrush& brush, const PzPen& pen, float sweep, const WedgeStyle& style) {
  return !std::isfinite(sweep) || Prism(*this, brush, pen, sweep, style).Draw();
}

bool PzDs3d::Wedge3(const PzArc& arc, float depth, const PzBrush& brush, const PzPen& pen,
                    const WedgeStyle& style) {
  float start = arc.start;
  float sweep = arc.sweep;
  if (!std::isfinite(start) || !std::isfinite(sweep)) return true;
  if (!Is3dMode() || (HidesDepth() && style.top_ratio == 1)) {
    return Arc(arc, ArcKind::kPie, brush, pen);
  }

  WedgeStyle unit = style;
  unit.top_ratio = std::abs(style.top_ratio);
  unit.step = PzArcSteps(std::max(arc.radii.x, arc.radii.y), std::max(style.step, 0));
  PzMatrix4 placement = Translation(PzFPoint3::FromFPoint(arc.center));
  if (style.top_ratio < 0) {
    placement.Multiply(Translation({0, 0, depth})).Multiply(RotationX(kHalfTurn));
    start = -start;
    sweep = -sweep;
  }
  if (sweep < 0) {
    start += sweep;
    sweep = -sweep;
    std::swap(unit.caps.start, unit.caps.end);
  }
  if (sweep >= kFullTurn) unit.caps = {};

  const PzScopedTransform placed(*this, placement * Scaling({arc.radii.x, arc.radii.y, depth}) *
                                            RotationZ(-PzNormalizeAngle(start)));
  return Prism3(brush, pen, sweep, unit);
}

}  // namespace pz
