#include "foundation/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "foundation/archive/archive.h"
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

// Makes every point where the rings meet a vertex of both, into `crossings`; see
// PzInsertCrossings.
void InsertCrossings(PzPolygon& a, PzPolygon& b, bool edge, Crossings& crossings,
                     std::vector<PzFRect>& boxes_b) {
  crossings.clear();
  // Below this many pairs of edges, building the grid costs more than testing every pair.
  constexpr uint64_t kPairsWorthAGrid = 8192;
  if (uint64_t{a.size()} * b.size() >= kPairsWorthAGrid) {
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

bool Encloses(const PzPolygon& outline, const PzPolygon& ring, std::span<const PzFPoint> probes) {
  return std::ranges::none_of(
      probes, [&](PzFPoint probe) { return !outline.Contains(probe) && ring.Contains(probe); });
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

bool PzPolygon::Contains(PzFPoint point) const { return RingContains(vertices_, point); }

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
  // The rings as they were before the merge.
  std::vector<PzPolygonVertex> own_vertices, other_vertices;
};

PzMergeRoom::PzMergeRoom() : buffers_(std::make_unique<Buffers>()) {}

PzMergeRoom::~PzMergeRoom() = default;

PzError PzPolygon::MergeWith(PzPolygon& other, bool edge) {
  PzMergeRoom room;
  return MergeWith(other, edge, room);
}

PzError PzPolygon::MergeWith(PzPolygon& other, bool edge, PzMergeRoom& room) {
  if (empty() || other.empty()) return PzError::kOk;
  PzMergeRoom::Buffers& buffers = *room.buffers_;
  // A merge that fails gives both rings back as they were: the crossings it inserted would only
  // make the next try of the same pair insert more.
  buffers.own_vertices = vertices_;
  buffers.other_vertices = other.vertices_;
  const PzFRect own_bounds = bounds_, other_bounds = other.bounds_;
  const auto give_back = [&] {
    vertices_.swap(buffers.own_vertices);
    other.vertices_.swap(buffers.other_vertices);
    bounds_ = own_bounds;
    other.bounds_ = other_bounds;
    return PzError::kNotDone;
  };
  InsertCrossings(*this, other, edge, buffers.crossings, buffers.boxes);
  if (buffers.crossings.empty()) {
    if (Contains(other[0])) {
      other.clear();
    } else if (other.Contains(vertices_[0])) {
      TakeVertices(other);
    }
    return PzError::kOk;
  }

  const Meetings meetings(buffers.crossings, *this, other, buffers.slots);
  const std::optional<size_t> own = FirstOutside(*this, other, meetings);
  if (const auto start = own ? own : FirstOutside(other, *this, meetings)) {
    // The probes of this ring, then those of the other.
    std::vector<PzFPoint>& probes = buffers.probes;
    probes.clear();
    AddProbes(*this, meetings, probes);
    const size_t others_probes = probes.size();
    AddProbes(other, meetings, probes);
    const auto holds_both = [&](const PzPolygon& outline) {
      return !outline.empty() && Encloses(outline, *this, std::span(probes).first(others_probes)) &&
             Encloses(outline, other, std::span(probes).subspan(others_probes));
    };
    PzPolygon& outline = buffers.outline;
    const WalkStart outside{own.has_value(), *start};
    WalkOutline(*this, other, outside, meetings, outline);
    if (!holds_both(outline)) {
      // A walk from the same vertex would only repeat the first.
      const WalkStart left = LeftmostStart(*this, other);
      if (left == outside) return give_back();
      WalkOutline(*this, other, left, meetings, outline);
      if (!holds_both(outline)) return give_back();
    }
    TakeVertices(outline);
  }
  other.clear();
  return PzError::kOk;
}

}  // namespace pz
