#include "foundation/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "foundation/archive/archive.h"
#include "foundation/geometry/box_grid.h"
#include "foundation/geometry/ring.h"
#include "foundation/geometry/ring_crossings.h"
#include "foundation/geometry/segment.h"

namespace pz {
namespace {

using Crossings = std::vector<PzFPoint>;

bool Holds(const Crossings& crossings, PzFPoint point) {
  return std::ranges::find(crossings, point) != crossings.end();
}

PzFRect Edge(const PzPolygon& polygon, size_t index) {
  return {polygon[index], polygon[index + 1 < polygon.size() ? index + 1 : 0]};
}

// Where two edges whose boxes meet have a point in common: an end of `a` that is an end of `b`,
// or else where they cross.
std::optional<PzFPoint> Meeting(const PzFRect& a, const PzFRect& b) {
  for (const PzFPoint end : {a.min, a.max}) {
    if (end == b.min || end == b.max) return end;
  }
  return PzSegmentIntersection(a, b, /*bounded=*/true);
}

// Below this many pairs of edges, building a grid of one ring's edges costs more than testing
// every pair.
bool WorthAGrid(const PzPolygon& a, const PzPolygon& b) {
  constexpr uint64_t kPairsWorthAGrid = 8192;
  return uint64_t{a.size()} * b.size() >= kPairsWorthAGrid;
}

// Makes every point where the rings meet a vertex of both, into `crossings`; see
// PzInsertCrossings.
void InsertCrossings(PzPolygon& a, PzPolygon& b, bool edge, Crossings& crossings,
                     std::vector<PzFRect>& boxes_b) {
  crossings.clear();
  if (WorthAGrid(a, b)) {
    const PzRingCrossings found = PzInsertCrossings(a, b, edge);
    crossings.assign(found.Points().begin(), found.Points().end());
    return;
  }
  // Rounding can make nearly parallel edges cross again at each new vertex.
  const uint64_t most = uint64_t{a.size()} * b.size();
  // Each edge of `b` is met by many of `a`, so its box is kept, and split with the edge.
  boxes_b.clear();
  for (size_t j = 0; j < b.size(); ++j) boxes_b.push_back(PzSegmentBox(Edge(b, j)));
  for (size_t i = 0; i < a.size(); ++i) {
    PzFRect edge_a = Edge(a, i);
    PzFRect box_a = PzSegmentBox(edge_a);
    if (!box_a.Intersects(b.Bounds())) continue;
    for (size_t j = 0; crossings.size() < most; ++j) {
      while (j < boxes_b.size() && !box_a.Intersects(boxes_b[j])) ++j;
      if (j == boxes_b.size()) break;
      const std::optional<PzFPoint> point = Meeting(edge_a, Edge(b, j));
      if (!point || Holds(crossings, *point)) continue;
      a.InsertVertex({*point, edge}, i + 1);
      if (b.InsertVertex({*point, edge}, j + 1)) {
        boxes_b[j] = PzSegmentBox(Edge(b, j));
        boxes_b.insert(boxes_b.begin() + j + 1, PzSegmentBox(Edge(b, j + 1)));
      }
      crossings.push_back(*point);
      edge_a = Edge(a, i);
      box_a = PzSegmentBox(edge_a);
    }
  }
}

// The crossings of two rings, with the vertices of each that lie on them. Looking a vertex up
// here takes the place of comparing it with every crossing, on every walk and test of a merge.
class Meetings {
 public:
  // `slots` is room that the meetings keep while they last.
  Meetings(const Crossings& points, const PzPolygon& a, const PzPolygon& b,
           std::vector<uint32_t>& slots)
      : crossings_(points.size()),
        a_(&a),
        b_offset_(a.size()),
        first_offset_(a.size() + b.size()),
        slots_(slots) {
    slots_.assign(first_offset_ + 2 * crossings_, kNone);
    Mark(a, points, 0, first_offset_);
    Mark(b, points, b_offset_, first_offset_ + crossings_);
  }

  // The vertices of `ring`, one of the two, at the crossings.
  class Side {
   public:
    bool At(size_t index) const { return ids_[index] != kNone; }
    // For a vertex at a crossing, the first vertex of the other ring there, or 0 where it has
    // none.
    size_t Across(size_t index) const {
      const uint32_t first = firsts_across_[ids_[index]];
      return first == kNone ? 0 : first;
    }

   private:
    friend class Meetings;
    Side(std::span<const uint32_t> ids, std::span<const uint32_t> firsts_across)
        : ids_(ids), firsts_across_(firsts_across) {}

    std::span<const uint32_t> ids_;
    std::span<const uint32_t> firsts_across_;
  };

  Side Of(const PzPolygon& ring) const {
    const std::span<const uint32_t> slots(slots_);
    const auto ids_of_b = slots.subspan(b_offset_, first_offset_ - b_offset_);
    const auto firsts_in_a = slots.subspan(first_offset_, crossings_);
    const auto firsts_in_b = slots.subspan(first_offset_ + crossings_, crossings_);
    return &ring == a_ ? Side(slots.first(b_offset_), firsts_in_b) : Side(ids_of_b, firsts_in_a);
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  void Mark(const PzPolygon& ring, const Crossings& points, size_t ids, size_t firsts) {
    for (size_t i = 0; i < ring.size(); ++i) {
      const auto found = std::ranges::find(points, ring[i].Point());
      if (found == points.end()) continue;
      const auto id = uint32_t(found - points.begin());
      slots_[ids + i] = id;
      if (slots_[firsts + id] == kNone) slots_[firsts + id] = uint32_t(i);
    }
  }

  size_t crossings_;
  const PzPolygon* a_;
  size_t b_offset_, first_offset_;
  // The crossing at each vertex of a and then of b, then the first vertex of a at each crossing
  // and then that of b.
  std::vector<uint32_t>& slots_;
};

std::optional<size_t> FirstOutside(const PzPolygon& ring, const PzPolygon& other,
                                   const Meetings& meetings) {
  const Meetings::Side side = meetings.Of(ring);
  for (size_t i = 0; i < ring.size(); ++i) {
    if (!side.At(i) && !other.Contains(ring[i])) return i;
  }
  return std::nullopt;
}

// Follows `ring` from `index` into `outline`, changing rings at each crossing. Leaves it empty when
// the walk does not come back.
void WalkOutline(const PzPolygon* ring, const PzPolygon* other, size_t index,
                 const Meetings& meetings, PzPolygon& outline) {
  const PzFPoint start = (*ring)[index];
  Meetings::Side side = meetings.Of(*ring), other_side = meetings.Of(*other);
  outline.clear();
  outline.reserve(ring->size() + other->size());
  for (size_t steps = ring->size() + other->size(); steps > 0; --steps) {
    outline.push_back((*ring)[index]);
    if (side.At(index)) {
      index = side.Across(index);
      std::swap(ring, other);
      std::swap(side, other_side);
    }
    if (++index == ring->size()) index = 0;
    if ((*ring)[index].Point() == start) return;
  }
  outline.clear();
}

// Positive for a ring that turns anticlockwise.
double AreaOf(const PzPolygon& ring) {
  double twice = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const auto [from, to] = Edge(ring, i);
    twice += (double{from.x} - to.x) * (double{from.y} + to.y);
  }
  return twice / 2;
}

// Appends a point just inside the longest edge from each crossing of the ring to the next. An
// outline of two rings holds each such point that lies in its ring. A walk loses such stretches
// when it starts on a hole, or when rounding hides a crossing.
void AddProbes(const PzPolygon& ring, const Meetings& meetings, std::vector<PzFPoint>& probes) {
  constexpr float kInset = 0.02f;
  const float inwards = AreaOf(ring) > 0 ? kInset : -kInset;
  const Meetings::Side side = meetings.Of(ring);
  const size_t count = ring.size();
  float longest = 0;
  size_t longest_edge = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t next = i + 1 < count ? i + 1 : 0;
    const float length = std::abs(ring[next].x - ring[i].x) + std::abs(ring[next].y - ring[i].y);
    if (length > longest) {
      longest = length;
      longest_edge = i;
    }
    if (next != 0 && !side.At(next)) continue;
    if (longest > 0) {
      const PzFRect edge = Edge(ring, longest_edge);
      const auto [x, y] = edge.Size();
      probes.push_back(edge.Center() + PzFPoint{-y, x} * (inwards / longest));
    }
    longest = 0;
  }
}

// The edges of a ring by bands of rows, so that testing many points against a large ring meets
// only the edges whose rows reach each point's band. Answers as RingContains.
class RingBands {
 public:
  // False where the ring's edges reach across so many bands that they would not pay.
  bool Build(const PzPolygon& ring) {
    constexpr size_t kMostBands = 4096;
    constexpr size_t kMostEntriesPerEdge = 8;
    ring_ = &ring;
    const size_t count = ring.size();
    float low = HUGE_VALF, high = -HUGE_VALF;
    for (const PzFPoint vertex : ring) {
      if (!std::isfinite(vertex.y)) continue;
      low = std::min(low, vertex.y);
      high = std::max(high, vertex.y);
    }
    bands_ = std::clamp<size_t>(count / 2, 1, kMostBands);
    low_ = low;
    scale_ = high > low ? static_cast<double>(bands_) / (double{high} - low) : 0;
    starts_.assign(bands_ + 1, 0);
    everywhere_.clear();
    size_t entries = 0;
    for (size_t i = 0; i < count; ++i) {
      const auto [from, to] = EdgeRows(i);
      if (!std::isfinite(from) || !std::isfinite(to)) {
        everywhere_.push_back(uint32_t(i));
        continue;
      }
      for (size_t band = Band(from), last = Band(to); band <= last; ++band) ++starts_[band + 1];
      entries += Band(to) - Band(from) + 1;
      if (entries > kMostEntriesPerEdge * count) return false;
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    edges_.resize(entries);
    filled_.assign(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < count; ++i) {
      const auto [from, to] = EdgeRows(i);
      if (!std::isfinite(from) || !std::isfinite(to)) continue;
      for (size_t band = Band(from), last = Band(to); band <= last; ++band) {
        edges_[filled_[band]++] = uint32_t(i);
      }
    }
    return true;
  }

  bool Contains(PzFPoint point) const {
    // No edge's rows reach a row that is not a number.
    if (point.y != point.y) return false;
    const PzPolygonVertex* vertices = ring_->data();
    const size_t count = ring_->size();
    bool inside = false;
    const size_t band = Band(point.y);
    for (size_t at = starts_[band]; at < starts_[band + 1]; ++at) {
      inside ^= RingEdgeFlips(vertices, count, edges_[at], point);
    }
    for (const uint32_t edge : everywhere_) inside ^= RingEdgeFlips(vertices, count, edge, point);
    return inside;
  }

 private:
  std::pair<float, float> EdgeRows(size_t i) const {
    const auto [from, to] = Edge(*ring_, i);
    return std::minmax(from.y, to.y);
  }
  // Grows with the row, so that a row within an edge's lies in one of the edge's bands.
  size_t Band(float y) const {
    const double at = std::clamp((double{y} - low_) * scale_, 0.0, double(bands_ - 1));
    return static_cast<size_t>(at);
  }

  const PzPolygon* ring_ = nullptr;
  size_t bands_ = 1;
  double low_ = 0, scale_ = 0;
  // Where each band's edges begin in `edges_`, and where the last ends.
  std::vector<uint32_t> starts_, filled_, edges_;
  std::vector<uint32_t> everywhere_;  // Of edges whose rows are not all finite.
};

// Whether each probe that lies in `ring` lies in the outline too; `bands`, of the outline where it
// holds them, answers for it.
bool Encloses(const PzPolygon& outline, const RingBands* bands, const PzPolygon& ring,
              std::span<const PzFPoint> probes) {
  return std::ranges::none_of(probes, [&](PzFPoint probe) {
    return !(bands ? bands->Contains(probe) : outline.Contains(probe)) && ring.Contains(probe);
  });
}

// A vertex of the first ring or of the second, where a walk around both begins.
struct WalkStart {
  bool in_first;
  size_t index;

  bool operator==(const WalkStart&) const = default;
};

void WalkOutline(const PzPolygon& first, const PzPolygon& second, WalkStart start,
                 const Meetings& meetings, PzPolygon& outline) {
  if (start.in_first) {
    WalkOutline(&first, &second, start.index, meetings, outline);
  } else {
    WalkOutline(&second, &first, start.index, meetings, outline);
  }
}

// The leftmost vertex lies on no hole.
WalkStart LeftmostStart(const PzPolygon& first, const PzPolygon& second) {
  const auto in_first = std::ranges::min_element(first, {}, &PzFPoint::x);
  const auto in_second = std::ranges::min_element(second, {}, &PzFPoint::x);
  return in_first->x <= in_second->x ? WalkStart{true, size_t(in_first - first.begin())}
                                     : WalkStart{false, size_t(in_second - second.begin())};
}

// A sum or product as the rounded result and what rounding left over, which a double holds
// exactly while nothing overflows.
struct TwoTerms {
  double high, low;
};

TwoTerms TwoSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// A vector between two floats, held exactly, or nothing where a double cannot hold it.
struct Exact {
  double x, y;
};

std::optional<double> ExactDifference(float to, float from) {
  const TwoTerms difference = TwoSum(to, -double{from});
  if (!std::isfinite(difference.high) || difference.low != 0) return std::nullopt;
  return difference.high;
}

std::optional<Exact> ExactVector(PzFPoint from, PzFPoint to) {
  const std::optional<double> x = ExactDifference(to.x, from.x);
  const std::optional<double> y = ExactDifference(to.y, from.y);
  if (!x || !y) return std::nullopt;
  return Exact{*x, *y};
}

// Each half of the split holds at most 26 bits, so that the partial products are exact.
TwoTerms Split(double value) {
  constexpr double kSplitter = 134217729;  // 2^27 + 1
  const double scaled = kSplitter * value;
  const double high = scaled - (scaled - value);
  return {high, value - high};
}

TwoTerms TwoProduct(double a, double b) {
  const double product = a * b;
  const auto [a_high, a_low] = Split(a);
  const auto [b_high, b_low] = Split(b);
  const double error =
      ((a_high * b_high - product) + a_high * b_low + a_low * b_high) + a_low * b_low;
  return {product, error};
}

// The sign of a * b - c * d, exactly. Where the rounded difference lies too near zero for its
// sign to hold, the terms are summed into parts that do not overlap, the largest last, so that the
// last part that is not zero has the sign of the whole.
int SignOfDifference(double a, double b, double c, double d) {
  const double ab = a * b, cd = c * d, rounded = ab - cd;
  // Rounding moves the difference by less than this.
  const double error = 3 * std::numeric_limits<double>::epsilon() * (std::abs(ab) + std::abs(cd));
  if (rounded > error) return 1;
  if (rounded < -error) return -1;
  const TwoTerms first = TwoProduct(a, b), second = TwoProduct(c, d);
  double parts[4] = {first.low, first.high};
  size_t count = 2;
  for (const double term : {-second.high, -second.low}) {
    double carry = term;
    for (size_t i = 0; i < count; ++i) {
      const TwoTerms sum = TwoSum(carry, parts[i]);
      parts[i] = sum.low;
      carry = sum.high;
    }
    parts[count++] = carry;
  }
  for (size_t i = count; i-- > 0;) {
    if (parts[i] != 0) return parts[i] > 0 ? 1 : -1;
  }
  return 0;
}

// Positive where `v` turns anticlockwise from `u`.
int Turn(const Exact& u, const Exact& v) { return SignOfDifference(u.x, v.y, u.y, v.x); }

// Positive where `u` and `v` point the same way.
int Along(const Exact& u, const Exact& v) { return SignOfDifference(u.x, v.x, -u.y, v.y); }

// Whether `w` lies in the first half turn anticlockwise from `back`, which is open at `back` and
// holds the opposite direction.
bool InFirstHalf(const Exact& back, const Exact& w) {
  const int turn = Turn(back, w);
  return turn != 0 ? turn > 0 : Along(back, w) < 0;
}

// Whether `u` comes strictly before `v` when turning anticlockwise from `back`.
bool ComesBefore(const Exact& back, const Exact& u, const Exact& v) {
  const bool u_first = InFirstHalf(back, u);
  if (u_first != InFirstHalf(back, v)) return u_first;
  // Within a half turn, the one that is turned to lies later.
  return Turn(u, v) > 0;
}

// Whether `point` lies off the line through `segment` by far more than rounding can move it.
bool PlainlyOff(const PzFRect& segment, PzFPoint point) {
  constexpr double kRounding = 1e-9;
  const double along_x = double{segment.max.x} - segment.min.x;
  const double along_y = double{segment.max.y} - segment.min.y;
  const double to_x = double{point.x} - segment.min.x, to_y = double{point.y} - segment.min.y;
  const double one = along_x * to_y, other = along_y * to_x;
  return std::abs(one - other) > kRounding * (std::abs(one) + std::abs(other));
}

bool OnOneLine(const PzFRect& a, const PzFRect& b) {
  if (PlainlyOff(a, b.min) || PlainlyOff(a, b.max)) return false;
  const std::optional<Exact> along = ExactVector(a.min, a.max);
  const std::optional<Exact> to_start = ExactVector(a.min, b.min);
  const std::optional<Exact> to_end = ExactVector(a.min, b.max);
  if (!along || !to_start || !to_end || (along->x == 0 && along->y == 0)) return false;
  return Turn(*along, *to_start) == 0 && Turn(*along, *to_end) == 0;
}

// A point of one ring to become a vertex of an edge of the other.
struct EdgePoint {
  size_t edge;
  float distance;  // From the edge's start, along its longer side.
  PzFPoint point;
};

// Ends of `edge` that lie strictly inside `into`, on the same line.
void AddEndsWithin(const PzFRect& into, size_t into_index, const PzFRect& edge,
                   std::vector<EdgePoint>& points) {
  const PzFRect box = PzSegmentBox(into);
  const auto axis = box.Width() > box.Height() ? &PzFPoint::x : &PzFPoint::y;
  for (const PzFPoint end : {edge.min, edge.max}) {
    if (end.*axis > box.min.*axis && end.*axis < box.max.*axis) {
      points.push_back({into_index, std::abs(end.*axis - into.min.*axis), end});
    }
  }
}

void InsertEdgePoints(PzPolygon& ring, std::vector<EdgePoint>& points, bool edge) {
  // From the last edge back, and along each from its far end, so that the indices still hold.
  std::ranges::sort(points, [](const EdgePoint& a, const EdgePoint& b) {
    return a.edge != b.edge ? a.edge > b.edge : a.distance > b.distance;
  });
  // Inserting one by one moves the vertices after each; past a few, the ring is rebuilt once.
  constexpr size_t kMovesWorthRebuilding = 256;
  if (points.size() * ring.size() < kMovesWorthRebuilding) {
    for (const EdgePoint& point : points)
      (void)ring.InsertVertex({point.point, edge}, point.edge + 1);
    return;
  }
  std::vector<PzPolygon::CornerVertex> vertices;
  vertices.reserve(points.size());
  for (const EdgePoint& point : points) vertices.push_back({point.edge, {point.point, edge}});
  ring.InsertAfterCorners(vertices);
}

// The ends of edges that lie within an edge of the other ring on the same line, to become vertices
// of that one too, so that the crossings where such edges part are those very corners.
struct SharedStretches {
  std::vector<EdgePoint> into_a, into_b;
  bool any = false;  // Edges overlap along a line, even with the same ends.
};

void FindSharedStretches(const PzPolygon& a, const PzPolygon& b, std::vector<PzFRect>& boxes_b,
                         SharedStretches& shared) {
  shared.into_a.clear();
  shared.into_b.clear();
  shared.any = false;
  boxes_b.clear();
  for (size_t j = 0; j < b.size(); ++j) boxes_b.push_back(PzSegmentBox(Edge(b, j)));
  std::optional<PzBoxGrid> grid;
  std::vector<uint32_t> near;
  if (WorthAGrid(a, b)) {
    grid.emplace(boxes_b);
  } else {
    near.resize(b.size());
    std::iota(near.begin(), near.end(), 0);
  }
  for (size_t i = 0; i < a.size(); ++i) {
    const PzFRect edge_a = Edge(a, i);
    const PzFRect box_a = PzSegmentBox(edge_a);
    if (!box_a.Intersects(b.Bounds())) continue;
    if (grid) grid->Find(box_a, near);
    for (const size_t j : near) {
      if (!box_a.Intersects(boxes_b[j])) continue;
      const PzFRect edge_b = Edge(b, j);
      if (!OnOneLine(edge_a, edge_b)) continue;
      const size_t before = shared.into_a.size() + shared.into_b.size();
      AddEndsWithin(edge_a, i, edge_b, shared.into_a);
      AddEndsWithin(edge_b, j, edge_a, shared.into_b);
      const bool same_ends = PzSegmentBox(edge_b) == box_a;
      shared.any = shared.any || same_ends || shared.into_a.size() + shared.into_b.size() > before;
    }
  }
}

// As the walk above, but at each crossing it goes on along whichever edge leaves it furthest to
// the outside of both rings, which turn the same way. Where edges of the two rings overlap, both
// lead on along the shared stretch, and a walk that changes rings at every crossing can turn back
// into the other ring. Leaves the outline empty where a double cannot hold the difference of two
// corners, so that no turn is guessed.
void WalkOutwards(const PzPolygon* ring, const PzPolygon* other, size_t index,
                  const Meetings& meetings, bool anticlockwise, PzPolygon& outline) {
  const PzFPoint start = (*ring)[index];
  Meetings::Side side = meetings.Of(*ring), other_side = meetings.Of(*other);
  outline.clear();
  outline.reserve(ring->size() + other->size());
  // Mirrored, a clockwise walk turns as an anticlockwise one.
  const auto vector = [&](PzFPoint from, PzFPoint to) {
    std::optional<Exact> v = ExactVector(from, to);
    if (v && !anticlockwise) v->y = -v->y;
    return v;
  };
  for (size_t steps = ring->size() + other->size(); steps > 0; --steps) {
    outline.push_back((*ring)[index]);
    if (side.At(index)) {
      const PzFPoint here = (*ring)[index];
      const size_t across = side.Across(index);
      const auto next = [](const PzPolygon& on, size_t at) { return on[(at + 1) % on.size()]; };
      const PzFPoint before = outline.size() > 1
                                  ? outline[outline.size() - 2]
                                  : (*ring)[(index + ring->size() - 1) % ring->size()];
      const std::optional<Exact> back = vector(here, before);
      const std::optional<Exact> stay = vector(here, next(*ring, index));
      const std::optional<Exact> change = vector(here, next(*other, across));
      if (!back || !stay || !change) break;
      // Turning anticlockwise from the way back, the first edge met is the outermost.
      if (ComesBefore(*back, *change, *stay)) {
        index = across;
        std::swap(ring, other);
        std::swap(side, other_side);
      }
    }
    if (++index == ring->size()) index = 0;
    if ((*ring)[index].Point() == start) return;
  }
  outline.clear();
}
}  // namespace

void PzPolygonVertex::Members(PzArchive& archive) {
  constexpr uint16_t kEdge = 1;
  constexpr uint16_t kMark = 2;
  uint16_t flags = (edge ? kEdge : 0) | (mark ? kMark : 0);
  archive.UInt16(flags);
  edge = flags & kEdge;
  mark = flags & kMark;
  PzFPoint::Members(archive);
}

void PzPolygon::clear() {
  vertices_.clear();
  tags = {};
}

bool PzPolygon::InsertVertex(const PzPolygonVertex& vertex, size_t index) {
  if (!empty()) {
    const size_t before = index > 0 ? index - 1 : size() - 1;
    for (const size_t neighbour : {before, index < size() ? index : 0}) {
      if (vertices_[neighbour].Point() == vertex.Point()) {
        vertices_[neighbour].edge = vertex.edge;
        return false;
      }
    }
  }
  AppendVertex(vertex);
  std::rotate(begin() + index, end() - 1, end());
  return true;
}

void PzPolygon::InsertAfterCorners(std::span<const CornerVertex> vertices) {
  if (vertices.empty()) return;
  // Those of each corner, in the order inserted: each went in next to its corner, before those
  // inserted there already. A vertex at the place of a neighbour gives it its flag instead.
  struct Group {
    size_t corner, start, end;
  };
  std::vector<Group> groups;
  std::vector<PzPolygonVertex> inserted;
  inserted.reserve(vertices.size());
  for (const auto& [corner, vertex] : vertices) {
    if (groups.empty() || groups.back().corner != corner) {
      groups.push_back({corner, inserted.size(), inserted.size()});
    }
    Group& group = groups.back();
    PzPolygonVertex& before = vertices_[corner];
    PzPolygonVertex& after =
        group.end > group.start ? inserted.back() : vertices_[corner + 1 < size() ? corner + 1 : 0];
    if (before.Point() == vertex.Point()) {
      before.edge = vertex.edge;
    } else if (after.Point() == vertex.Point()) {
      after.edge = vertex.edge;
    } else {
      inserted.push_back(vertex);
      bounds_.Include(vertex);
      group.end = inserted.size();
    }
  }
  // From the last vertex back: each group lies after its corner, the last inserted first.
  std::vector<PzPolygonVertex> ring;
  ring.reserve(size() + inserted.size());
  auto group = groups.begin();
  for (size_t corner = size(); corner-- > 0;) {
    if (group != groups.end() && group->corner == corner) {
      ring.insert(ring.end(), inserted.begin() + group->start, inserted.begin() + group->end);
      ++group;
    }
    ring.push_back(vertices_[corner]);
  }
  std::ranges::reverse(ring);
  vertices_ = std::move(ring);
}

bool PzPolygon::Contains(PzFPoint point) const { return RingContains(vertices_, point); }

namespace {

PzFRect EdgeOf(std::span<const PzPolygonVertex> ring, size_t index) {
  return {ring[index], ring[index + 1 < ring.size() ? index + 1 : 0]};
}

// Whether a ray from `point` toward growing y crosses the edges an odd number of times: inside the
// ring, where the edges are all those of a ring that span the point's column.
bool InsideEdges(std::span<const PzFRect> edges, PzFPoint point) {
  bool inside = false;
  for (const auto& [from, to] : edges) {
    if ((from.x > point.x) == (to.x > point.x)) continue;
    const double y =
        from.y + (double{to.y} - from.y) * (double{point.x} - from.x) / (double{to.x} - from.x);
    inside ^= y > point.y;
  }
  return inside;
}

// How far along the edge the point lies on it, from 0 to 1.
double ParameterOf(const PzFRect& edge, PzFPoint point) {
  const double along_x = double{edge.max.x} - edge.min.x, along_y = double{edge.max.y} - edge.min.y;
  const double length = along_x * along_x + along_y * along_y;
  return ((double{point.x} - edge.min.x) * along_x + (double{point.y} - edge.min.y) * along_y) /
         length;
}

PzFPoint PointAt(const PzFRect& edge, double at) {
  return {static_cast<float>(edge.min.x + (double{edge.max.x} - edge.min.x) * at),
          static_cast<float>(edge.min.y + (double{edge.max.y} - edge.min.y) * at)};
}

struct Span {
  double from, to;
};

// Where along `own`, from 0 to 1, a point lies within `reach` of the segment `other`: nothing, or
// one span, as the shape within reach of a segment is convex.
std::optional<Span> SpanNear(const PzFRect& own, const PzFRect& other, double reach) {
  const double px = own.min.x - double{other.min.x}, py = own.min.y - double{other.min.y};
  const double dx = double{own.max.x} - own.min.x, dy = double{own.max.y} - own.min.y;
  Span near{1, 0};
  const auto take = [&](double from, double to) {
    if (from > to) return;
    near = {std::min(near.from, from), std::max(near.to, to)};
  };
  // Round the ends of `other`.
  for (const PzFPoint end : {other.min, other.max}) {
    const double ex = px + other.min.x - end.x, ey = py + other.min.y - end.y;
    const double a = dx * dx + dy * dy, b = 2 * (dx * ex + dy * ey);
    const double c = ex * ex + ey * ey - reach * reach;
    if (a == 0) {
      if (c <= 0) take(0, 1);
      continue;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) continue;
    const double root = std::sqrt(discriminant);
    take((-b - root) / (2 * a), (-b + root) / (2 * a));
  }
  // Beside it: the parameters where the point's place along `other` and off it are in range.
  const double ox = double{other.max.x} - other.min.x, oy = double{other.max.y} - other.min.y;
  const double length = std::hypot(ox, oy);
  if (length > 0) {
    Span beside{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const auto clip = [&](double start, double rate, double low, double high) {
      if (rate == 0) {
        if (start < low || start > high) beside = {1, 0};
        return;
      }
      double from = (low - start) / rate, to = (high - start) / rate;
      if (from > to) std::swap(from, to);
      beside = {std::max(beside.from, from), std::min(beside.to, to)};
    };
    clip((px * ox + py * oy) / length, (dx * ox + dy * oy) / length, 0, length);
    clip((py * ox - px * oy) / length, (dy * ox - dx * oy) / length, -reach, reach);
    take(beside.from, beside.to);
  }
  near = {std::max(near.from, 0.0), std::min(near.to, 1.0)};
  if (near.from > near.to) return std::nullopt;
  return near;
}

}  // namespace

bool PzPolygon::MarkEdgesInside(const PzPolygon& earlier, float reach) {
  // Comparing each edge near the overlap with each edge of the other there costs no more than
  // this many tries for each corner of both.
  constexpr size_t kTriesPerCorner = 16;
  if (empty() || earlier.size() < 3 || !bounds_.Intersects(earlier.Bounds())) return true;
  PzFRect overlap = bounds_;
  overlap.ClipTo(earlier.Bounds());
  // The edges of the other's near enough to this ring's edges in the overlap to keep them outer,
  // and those that span a column of it, which the test of a point there needs.
  const PzFRect around = overlap.Inflated({reach, reach});
  std::vector<PzFRect> meeting, meeting_boxes, spanning;
  for (size_t i = 0; i < earlier.size(); ++i) {
    const PzFRect other = EdgeOf(earlier.vertices_, i);
    const PzFRect box = PzSegmentBox(other);
    if (box.max.x < around.min.x || box.min.x > around.max.x) continue;
    spanning.push_back(other);
    if (box.Intersects(around)) {
      meeting.push_back(other);
      meeting_boxes.push_back(box);
    }
  }
  std::vector<size_t> near;
  for (size_t i = 0; i < size(); ++i) {
    if (PzSegmentBox(EdgeOf(vertices_, i)).Intersects(overlap)) near.push_back(i);
  }
  const size_t budget = kTriesPerCorner * (size() + earlier.size());
  if (near.empty()) return true;
  if (near.size() * spanning.size() > budget) return false;

  const auto inside = [&](PzFPoint from, PzFPoint to) {
    const PzFPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    return overlap.Contains(middle) && InsideEdges(spanning, middle);
  };
  std::vector<PzPolygonVertex> marked;
  marked.reserve(size() + near.size());
  // Only an edge of the other's whose box comes within reach of an edge's box can cross it or keep
  // it outer. The margin covers the rounding of the points where edges cross.
  const float margin = 1e-5f * std::max({1.f, std::abs(around.min.x), std::abs(around.max.x),
                                         std::abs(around.min.y), std::abs(around.max.y)});
  std::vector<PzFRect> nearby;
  std::vector<double> crossings;
  std::vector<Span> close;
  struct Piece {
    double to;
    bool inner;
  };
  std::vector<Piece> pieces;
  auto next_near = near.begin();
  for (size_t i = 0; i < size(); ++i) {
    marked.push_back(vertices_[i]);
    if (next_near == near.end() || *next_near != i) continue;
    ++next_near;
    if (vertices_[i].inner) continue;
    const PzFRect own = EdgeOf(vertices_, i);
    const PzFRect within = PzSegmentBox(own).Inflated({reach + margin, reach + margin});
    nearby.clear();
    for (size_t j = 0; j < meeting.size(); ++j) {
      if (meeting_boxes[j].Intersects(within)) nearby.push_back(meeting[j]);
    }
    crossings.clear();
    close.clear();
    bool measured = false;  // Whether `close` holds the spans near the other's outline.
    for (const PzFRect& other : nearby) {
      const std::optional<PzFPoint> point = PzSegmentIntersection(own, other, /*bounded=*/true);
      if (point) crossings.push_back(ParameterOf(own, *point));
    }
    std::ranges::sort(crossings);
    // Between two crossings, the edge is inner where it lies inside the other and farther than
    // `reach` from its outline, over which a fill without a pen could otherwise paint.
    pieces.clear();
    double from = 0;
    const auto add = [&](double to, bool inner) {
      if (!(to > from)) return;
      if (!pieces.empty() && pieces.back().inner == inner) {
        pieces.back().to = to;
      } else {
        pieces.push_back({to, inner});
      }
      from = to;
    };
    const auto walk_to = [&](double to) {
      if (!inside(PointAt(own, from), PointAt(own, to))) return add(to, false);
      if (!std::exchange(measured, true)) {
        for (const PzFRect& other : nearby) {
          if (const std::optional<Span> span = SpanNear(own, other, reach)) close.push_back(*span);
        }
        std::ranges::sort(close, {}, &Span::from);
      }
      for (const Span& span : close) {
        if (span.to <= from || span.from >= to) continue;
        add(span.from, true);
        add(std::min(span.to, to), false);
      }
      add(to, true);
    };
    for (const double at : crossings) {
      if (at > 0 && at < 1) walk_to(at);
    }
    walk_to(1);
    // A point where the edge is split is no corner.
    for (const Piece& piece : pieces) {
      marked.back().inner = piece.inner;
      if (piece.to >= 1) break;
      const PzFPoint point = PointAt(own, piece.to);
      if (point == own.max) break;
      if (point != PzFPoint(marked.back())) marked.push_back({point, false});
    }
  }
  vertices_ = std::move(marked);
  return true;
}

void PzPolygon::TakeVertices(PzPolygon& other) {
  vertices_.swap(other.vertices_);
  bounds_ = other.bounds_;
  other.clear();
}

struct PzMergeRoom::Buffers {
  Crossings crossings;
  std::vector<PzFRect> boxes;
  std::vector<uint32_t> slots;
  std::vector<PzFPoint> probes;
  PzPolygon outline;
  RingBands bands;
  SharedStretches shared;
  // The rings as they were before the merge.
  std::vector<PzPolygonVertex> own_vertices, other_vertices;
};

PzMergeRoom::PzMergeRoom() : buffers_(std::make_unique<Buffers>()) {}

PzMergeRoom::~PzMergeRoom() = default;

PzError PzPolygon::MergeWith(PzPolygon& other, bool edge) {
  PzMergeRoom room;
  return MergeWith(other, edge, room);
}

// Gives both rings of a merge back as they were, unless released: a merge that fails, or runs out
// of memory halfway, leaves them whole. Their copies are kept in the merge's room.
class PzPolygon::ScopedRestore {
 public:
  ScopedRestore(PzPolygon& ring, PzPolygon& other, PzMergeRoom::Buffers& buffers)
      : ring_(ring),
        other_(other),
        buffers_(buffers),
        ring_bounds_(ring.bounds_),
        other_bounds_(other.bounds_) {
    buffers.own_vertices = ring.vertices_;
    buffers.other_vertices = other.vertices_;
  }
  ScopedRestore(const ScopedRestore&) = delete;
  ScopedRestore& operator=(const ScopedRestore&) = delete;
  // Swapping takes no memory, so it holds even where memory ran out.
  ~ScopedRestore() {
    if (released_) return;
    ring_.vertices_.swap(buffers_.own_vertices);
    other_.vertices_.swap(buffers_.other_vertices);
    RestoreBounds();
  }

  // Both rings as they were, to be tried again.
  void Restore() {
    ring_.vertices_ = buffers_.own_vertices;
    other_.vertices_ = buffers_.other_vertices;
    RestoreBounds();
  }
  // Keeps the rings as they are.
  void Release() { released_ = true; }

 private:
  void RestoreBounds() {
    ring_.bounds_ = ring_bounds_;
    other_.bounds_ = other_bounds_;
  }

  PzPolygon& ring_;
  PzPolygon& other_;
  PzMergeRoom::Buffers& buffers_;
  const PzFRect ring_bounds_, other_bounds_;
  bool released_ = false;
};

PzError PzPolygon::MergeWith(PzPolygon& other, bool edge, PzMergeRoom& room) {
  if (empty() || other.empty()) return PzError::kOk;
  PzMergeRoom::Buffers& buffers = *room.buffers_;
  // The crossings that a failed merge inserted would only make the next try of the same pair
  // insert more.
  ScopedRestore restore(*this, other, buffers);
  InsertCrossings(*this, other, edge, buffers.crossings, buffers.boxes);
  if (buffers.crossings.empty()) {
    if (Contains(other[0])) {
      other.clear();
    } else if (other.Contains(vertices_[0])) {
      TakeVertices(other);
    }
    restore.Release();
    return PzError::kOk;
  }
  const Walked walked = WalkAround(other, buffers, Turning::kNone);
  if (walked != Walked::kFailed) {
    if (walked == Walked::kOutline) TakeVertices(buffers.outline);
    other.clear();
    restore.Release();
    return PzError::kOk;
  }
  restore.Restore();
  // Edges that overlap along a line hide where the rings part; the walk is tried once more with
  // those places as crossings, and turning at each crossing to the outside.
  SharedStretches& shared = buffers.shared;
  FindSharedStretches(*this, other, buffers.boxes, shared);
  if (!shared.any) return PzError::kNotDone;
  const double area = AreaOf(*this), other_area = AreaOf(other);
  const bool same_way = (area > 0 && other_area > 0) || (area < 0 && other_area < 0);
  if (!same_way) return PzError::kNotDone;
  InsertEdgePoints(*this, shared.into_a, edge);
  InsertEdgePoints(other, shared.into_b, edge);
  InsertCrossings(*this, other, edge, buffers.crossings, buffers.boxes);
  const Turning turning = area > 0 ? Turning::kAnticlockwise : Turning::kClockwise;
  if (WalkAround(other, buffers, turning) != Walked::kOutline) return PzError::kNotDone;
  TakeVertices(buffers.outline);
  other.clear();
  restore.Release();
  return PzError::kOk;
}

PzPolygon::Walked PzPolygon::WalkAround(const PzPolygon& other, PzMergeRoom::Buffers& buffers,
                                        Turning turning) const {
  const Meetings meetings(buffers.crossings, *this, other, buffers.slots);
  const std::optional<size_t> own = FirstOutside(*this, other, meetings);
  const auto start = own ? own : FirstOutside(other, *this, meetings);
  if (!start) return Walked::kInside;
  // The probes of this ring, then those of the other.
  std::vector<PzFPoint>& probes = buffers.probes;
  probes.clear();
  AddProbes(*this, meetings, probes);
  const size_t others_probes = probes.size();
  AddProbes(other, meetings, probes);
  const auto holds_both = [&](const PzPolygon& outline) {
    // Below this many edges to try, banding the outline's costs more than it saves.
    constexpr size_t kTriesWorthBands = 4096;
    if (outline.empty()) return false;
    const bool banded =
        probes.size() * outline.size() >= kTriesWorthBands && buffers.bands.Build(outline);
    const RingBands* bands = banded ? &buffers.bands : nullptr;
    return Encloses(outline, bands, *this, std::span(probes).first(others_probes)) &&
           Encloses(outline, bands, other, std::span(probes).subspan(others_probes));
  };
  PzPolygon& outline = buffers.outline;
  const auto walk = [&](WalkStart from) {
    if (turning == Turning::kNone) return WalkOutline(*this, other, from, meetings, outline);
    const PzPolygon* first = this;
    const PzPolygon* second = &other;
    if (!from.in_first) std::swap(first, second);
    WalkOutwards(first, second, from.index, meetings, turning == Turning::kAnticlockwise, outline);
  };
  const WalkStart outside{own.has_value(), *start};
  walk(outside);
  if (holds_both(outline)) return Walked::kOutline;
  // A walk from the same vertex would only repeat the first.
  const WalkStart left = LeftmostStart(*this, other);
  if (left == outside) return Walked::kFailed;
  walk(left);
  return holds_both(outline) ? Walked::kOutline : Walked::kFailed;
}

}  // namespace pz
