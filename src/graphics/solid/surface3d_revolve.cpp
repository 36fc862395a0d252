// Solids of revolution: the slices of a doughnut.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/polygon_list.h"
#include "graphics/solid/surface3d.h"

namespace pz {

// Draws pieces that each lie on one side of the y axis. A piece starts at its end nearer to 90
// degrees, the far side of a chart, so that nearer facets cover farther ones without sorting.
//
// On a device of pixels, a facet whose corners reach the device on at most two points paints no
// pixel and is left out, but for its edges; and an edge that reaches the device where the edge
// drawn just before it does, in the same pen and with nothing between, paints as that one did and
// is left out too. Every facet that paints is drawn as it is, in its own shade, so that the picture
// is that of all of them, however many the profile has.
class PzDs3d::Revolution {
 public:
  Revolution(PzDs3d& surface, const PzPolygon& profile, const PzBrush& brush, const PzPen& pen,
             int step)
      : surface_(surface),
        profile_(profile),
        brush_(brush),
        pen_(pen),
        edge_pen_(surface.GetEdgePen(pen)),
        step_(step),
        thins_(surface.target_.DevicePixelsPerUnit().has_value()),
        rims_(std::ranges::any_of(profile, [](const PzPolygonVertex& v) { return v.edge; })) {
    std::vector<PzIPoint>& pixels = surface.device_rings_;
    pixels.resize(2 * profile.size());
    from_pixels_.points = std::span(pixels).first(profile.size());
    to_pixels_.points = std::span(pixels).last(profile.size());
    surface.edge_ends_.clear();
    surface.edge_pens_.clear();
    from_pixels_.moves = &surface.ring_moves_[0];
    to_pixels_.moves = &surface.ring_moves_[1];
    auto& [x, y] = surface.profile_columns_;
    x.clear();
    y.clear();
    for (const PzPolygonVertex& vertex : profile) {
      x.push_back(vertex.x);
      y.push_back(vertex.y);
    }
  }

  // A mirrored piece turns clockwise from `start`.
  bool RevolvePiece(float start, float sweep, bool mirrored, SweepCaps caps) {
    mirrored_ = mirrored;
    last_edge_.reset();
    const PzScopedTransform placement(surface_,
                                      RotationZ(-start) * Scaling({1, mirrored ? -1.f : 1.f, 1}));
    const PzFPoint start_turn = Turn(0), end_turn = Turn(sweep);
    const size_t count = profile_.size();
    const auto shade = [&](PzFPoint turn, size_t a, size_t b, size_t c) {
      return Shade(Turned(turn, a), Turned(turn, b), Turned(turn, c));
    };
    const int32_t start_shade = count < 3 ? kFacingAway : shade(start_turn, 0, 1, 2);
    const int32_t end_shade = count < 3 ? kFacingAway : shade(end_turn, 0, count - 1, count - 2);

    from_turn_ = start_turn;
    MapRing(from_turn_, from_pixels_);
    for (float angle = step_;; angle += step_) {
      to_turn_ = Turn(std::min(angle, sweep));
      MapRing(to_turn_, to_pixels_);
      // A cut that faces away still shows its outline along the facets that are seen.
      const SweepCaps outlined{angle == step_ && caps.start && start_shade < 0,
                               std::trunc(sweep) <= angle && caps.end && end_shade < 0};
      const bool edges = edge_pen_.IsVisible() && (rims_ || outlined.start || outlined.end);
      if (!(edges ? DrawStrip(outlined) : DrawFacetsThatMove())) return false;
      if (angle >= sweep) break;
      from_turn_ = to_turn_;
      std::swap(from_pixels_, to_pixels_);
    }

    return DrawEdges() && (!caps.start || DrawCut(start_turn, start_shade)) &&
           (!caps.end || DrawCut(end_turn, end_shade));
  }

 private:
  // The points at which a ring reaches the target's device, where it tells them.
  struct Pixels {
    std::span<PzIPoint> points;
    std::vector<uint32_t>* moves;  // The vertices after which the next reaches another point.
    bool known = false;
  };
  // A facet's corners: those of its vertex on the two rings, then those of the next.
  enum Corner { kFromVertex, kToVertex, kToNext, kFromNext };
  using Edge = std::pair<Corner, Corner>;
  using Reach = std::pair<PzIPoint, PzIPoint>;  // The points at which an edge reaches the device.
  // In the order in which a facet draws them: the rims of its two vertices, then the outlines of
  // the cuts at its start and at its end.
  static constexpr std::array<Edge, 4> kEdges = {{{kFromVertex, kToVertex},
                                                  {kFromNext, kToNext},
                                                  {kFromVertex, kFromNext},
                                                  {kToVertex, kToNext}}};

  // The cosine and sine of a ring's angle.
  static PzFPoint Turn(float angle) { return {PzCosDeg(angle), PzSinDeg(angle)}; }

  // A vertex of the profile turned.
  PzFPoint3 Turned(PzFPoint turn, size_t vertex) const {
    const PzFPoint point = profile_[vertex];
    return {point.x * turn.x, point.x * turn.y, -point.y};
  }

  // The ring of `turn` as ProjectPoint projects it.
  std::span<const PzFPoint> ProjectRing(PzFPoint turn) const {
    std::vector<PzFPoint>& seen = surface_.seen_rings_;
    seen.resize(profile_.size());
    if (!ProjectTurned(surface_.GetViewXform().model_to_device, turn, seen)) {
      for (size_t i = 0; i < seen.size(); ++i) seen[i] = surface_.ProjectPoint(Turned(turn, i));
    }
    return seen;
  }

  // The face of a cut, as PzDs3d::DrawFacet draws the ring of `turn`.
  bool DrawCut(PzFPoint turn, int32_t shade) {
    if (shade < 0 || !(brush_.IsVisible() || pen_.IsVisible())) return true;
    PzPointList& points = surface_.device_points_;
    points.Clear();
    for (const PzFPoint point : ProjectRing(turn)) points.Add(point);
    return surface_.FillShaded(points, brush_, pen_, shade);
  }

  void MapRing(PzFPoint turn, Pixels& pixels) const {
    pixels.known = false;
    if (!thins_) return;
    pixels.known = surface_.target_.MapCorners(ProjectRing(turn), pixels.points);
    if (!pixels.known) return;
    // The vertices from which the ring moves on to another point of the device.
    std::vector<uint32_t>& moves = *pixels.moves;
    const std::span<const PzIPoint> points = pixels.points;
    moves.resize(points.size());
    // Without a branch for each: most stay put, and those that move do so at random.
    const auto whole = [&](size_t i) {
      uint64_t bits;
      std::memcpy(&bits, &points[i], sizeof bits);
      return bits;
    };
    static_assert(sizeof(PzIPoint) == sizeof(uint64_t));
    size_t count = 0;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
      moves[count] = static_cast<uint32_t>(i);
      count += whole(i) != whole(i + 1);
    }
    moves[count] = static_cast<uint32_t>(last);
    count += whole(last) != whole(0);
    moves.resize(count);
  }

  bool DrawStrip(SweepCaps outlined) {
    const size_t count = profile_.size();
    // Of a facet that stays put, at most the outline of one cut shows, along one point.
    const bool one_outline = !rims_ && outlined.start != outlined.end;
    seen_later_.reset();
    for (size_t vertex = 0; vertex < count; ++vertex) {
      const size_t next = vertex + 1 == count ? 0 : vertex + 1;
      if (!one_outline || !StaysPut(vertex, next)) {
        if (!DrawFacet(vertex, next, outlined)) return false;
        continue;
      }
      const PzIPoint at = (outlined.start ? from_pixels_ : to_pixels_).points[vertex];
      const Reach reach{at, at};
      if (reach == last_edge_ || !FacesViewer(vertex, next)) continue;
      const PzFPoint cut = outlined.start ? from_turn_ : to_turn_;
      AddEdge(Turned(cut, vertex), Turned(cut, next));
      last_edge_ = reach;
    }
    return true;
  }

  // Those of a strip without edges: a facet between vertices from which neither ring moves on the
  // device runs there and back.
  bool DrawFacetsThatMove() {
    if (!from_pixels_.known || !to_pixels_.known) return DrawStrip({});
    const std::vector<uint32_t>& from = *from_pixels_.moves;
    const std::vector<uint32_t>& to = *to_pixels_.moves;
    const size_t count = profile_.size();
    for (size_t i = 0, j = 0; i < from.size() || j < to.size();) {
      const uint32_t vertex =
          j == to.size() || (i < from.size() && from[i] < to[j]) ? from[i] : to[j];
      i += i < from.size() && from[i] == vertex;
      j += j < to.size() && to[j] == vertex;
      if (!DrawFacet(vertex, vertex + 1 == count ? 0 : vertex + 1, {})) return false;
    }
    return true;
  }

  // Where the view has no perspective, each vertex Turned and projected as ProjectPoint projects
  // it, in the same arithmetic, four at a time.
  bool ProjectTurned(const PzMatrix4& to_device, PzFPoint turn, std::span<PzFPoint> seen) const {
    enum { kX, kY, kZ, kW };
    if (to_device.At(kW, kX) != 0 || to_device.At(kW, kY) != 0 || to_device.At(kW, kZ) != 0 ||
        to_device.At(kW, kW) != 1) {
      return false;
    }
    using Floats = float __attribute__((vector_size(16)));
    const auto [cosine, sine] = turn;
    const auto& [profile_x, profile_y] = surface_.profile_columns_;
    const auto row = [&](int r, Floats x, Floats y, Floats z) {
      return to_device.At(r, kX) * x + to_device.At(r, kY) * y + to_device.At(r, kZ) * z +
             to_device.At(r, kW);
    };
    size_t i = 0;
    for (; i + 4 <= seen.size(); i += 4) {
      Floats profile_at, height;
      std::memcpy(&profile_at, &profile_x[i], sizeof profile_at);
      std::memcpy(&height, &profile_y[i], sizeof height);
      const Floats x = profile_at * cosine, y = profile_at * sine, z = -height;
      const Floats seen_x = row(kX, x, y, z), seen_y = row(kY, x, y, z);
      for (size_t k = 0; k < 4; ++k) seen[i + k] = {seen_x[k], seen_y[k]};
    }
    for (; i < seen.size(); ++i) seen[i] = surface_.ProjectPoint(Turned(turn, i));
    return true;
  }

  // Whether both rings reach the device at one point each from the vertex to the next, so that the
  // facet between runs there and back.
  bool StaysPut(size_t vertex, size_t next) const {
    return from_pixels_.known && to_pixels_.known &&
           from_pixels_.points[vertex] == from_pixels_.points[next] &&
           to_pixels_.points[vertex] == to_pixels_.points[next];
  }

  int32_t Shade(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const {
    return surface_.ShadeFacet(a, b, c, mirrored_);
  }

  // The edges go to the target together, in order, where a device of pixels may leave out those
  // that later ones paint over; a fill between them draws those before it first.
  void AddEdge(const PzFPoint3& from, const PzFPoint3& to) {
    surface_.edge_ends_.push_back(surface_.ProjectPoint(from));
    surface_.edge_ends_.push_back(surface_.ProjectPoint(to));
    surface_.edge_pens_.push_back(&edge_pen_);
  }
  bool DrawEdges() {
    std::vector<PzFPoint>& ends = surface_.edge_ends_;
    std::vector<const PzPen*>& pens = surface_.edge_pens_;
    const bool drawn = pens.empty() || surface_.target_.DrawLinesInPens(ends, pens);
    ends.clear();
    pens.clear();
    return drawn;
  }

  // As Shade tells it, without lighting the facet.
  bool FacesViewer(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const {
    return mirrored_ ? surface_.FacesViewer(c, b, a) : surface_.FacesViewer(a, b, c);
  }
  // Of the facet from `vertex` to `next` in the strip drawn, whose vertices DrawStrip takes in
  // order: each corner of the later ring that the eye sees is that of the facet before.
  bool FacesViewer(size_t vertex, size_t next) {
    const PzMatrix4& to_eye = surface_.GetViewXform().model_to_eye;
    const auto seen_on_later = [&](size_t i) {
      if (seen_later_ && seen_later_->first == i) return seen_later_->second;
      return to_eye.TransformPoint3(Turned(to_turn_, i));
    };
    const PzFPoint3 a = Turned(from_turn_, vertex), b = Turned(to_turn_, vertex);
    const PzFPoint3 seen_b = seen_on_later(vertex), seen_c = seen_on_later(next);
    seen_later_ = {next, seen_c};
    // As DrawFacet lights it.
    const PzFPoint3 seen_d = to_eye.TransformPoint3(Turned(from_turn_, a == b ? next : vertex));
    return a == b ? FacesViewerSeen(seen_b, seen_c, seen_d)
                  : FacesViewerSeen(seen_d, seen_b, seen_c);
  }
  bool FacesViewerSeen(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const {
    return mirrored_ ? FacesViewerInEye(c, b, a) : FacesViewerInEye(a, b, c);
  }

  bool DrawFacet(size_t vertex, size_t next, SweepCaps outlined) {
    const bool known = from_pixels_.known && to_pixels_.known;
    const PzIPoint pixels[] = {known ? from_pixels_.points[vertex] : PzIPoint{},
                               known ? to_pixels_.points[vertex] : PzIPoint{},
                               known ? to_pixels_.points[next] : PzIPoint{},
                               known ? from_pixels_.points[next] : PzIPoint{}};
    const bool fills = !known || !PzDsTx::PaintsNoPixel(pixels);
    const PzFPoint3 corners[] = {Turned(from_turn_, vertex), Turned(to_turn_, vertex),
                                 Turned(to_turn_, next), Turned(from_turn_, next)};
    const auto& [a, b, c, d] = corners;
    // A vertex on the axis stays.
    const std::array<const PzFPoint3*, 3> lit =
        a == b ? std::array{&b, &c, &d} : std::array{&a, &b, &c};
    if (fills) {
      const int32_t shade = Shade(*lit[0], *lit[1], *lit[2]);
      if (shade < 0) return true;
      if (!DrawEdges() || !surface_.DrawFacet(corners, brush_, PzDefaultPen, shade)) return false;
      last_edge_.reset();
    }
    if (!edge_pen_.IsVisible()) return true;
    const bool wanted[] = {profile_[vertex].edge, profile_[next].edge, outlined.start,
                           outlined.end};
    std::array<const Edge*, kEdges.size()> drawn;
    size_t count = 0;
    std::optional<Reach> last = last_edge_;
    for (size_t i = 0; i < kEdges.size(); ++i) {
      if (!wanted[i]) continue;
      const Reach reach{pixels[kEdges[i].first], pixels[kEdges[i].second]};
      if (known && reach == last) continue;
      drawn[count++] = &kEdges[i];
      last = known ? std::optional(reach) : std::nullopt;
    }
    if (count == 0 || (!fills && !FacesViewer(*lit[0], *lit[1], *lit[2]))) return true;
    for (const Edge* edge : std::span(drawn).first(count)) {
      AddEdge(corners[edge->first], corners[edge->second]);
    }
    last_edge_ = last;
    return true;
  }

  PzDs3d& surface_;
  const PzPolygon& profile_;
  const PzBrush& brush_;
  const PzPen& pen_;
  const PzPen edge_pen_;
  const float step_;
  PzFPoint from_turn_, to_turn_;  // Those of the strip drawn.
  const bool thins_;              // Whether the target is a device of pixels.
  const bool rims_;               // Whether a vertex of the profile shows its edge.
  Pixels from_pixels_, to_pixels_;
  // A vertex of the later ring of the strip drawn and where the eye sees it.
  std::optional<std::pair<size_t, PzFPoint3>> seen_later_;
  // Where the last edge reaches the device, until anything else is drawn.
  std::optional<Reach> last_edge_;
  bool mirrored_ = false;
};

bool PzDs3d::Revolve3(const PzPolygonList& profile, const PzBrush& brush, const PzPen& pen,
                      float start, float sweep, int step, SweepCaps caps) {
  if (profile.IsEmpty() || !std::isfinite(start) || !std::isfinite(sweep)) return true;
  if (sweep < 0) {
    start += sweep;
    sweep = -sweep;
    std::swap(caps.start, caps.end);
  }
  start = PzNormalizeAngle(start);
  const float end = start + std::min(sweep, kFullTurn);
  const PzFRect bounds = profile.First().Bounds();
  step = PzArcSteps(std::max(bounds.max.x, bounds.max.y), std::max(step, 0));
  Revolution solid(*this, profile.First(), brush, pen, step);

  bool on_the_right = true;
  for (float axis = kQuarterTurn;; axis += kHalfTurn, on_the_right = !on_the_right) {
    if (axis <= start) continue;
    const float from = std::max(start, axis - kHalfTurn);
    const float to = std::min(end, axis);
    const bool first = caps.start && from == start;
    const bool last = caps.end && to == end;
    const bool drawn = on_the_right ? solid.RevolvePiece(to, to - from, true, {last, first})
                                    : solid.RevolvePiece(from, to - from, false, {first, last});
    if (!drawn || to == end) return drawn;
  }
}

}  // namespace pz
