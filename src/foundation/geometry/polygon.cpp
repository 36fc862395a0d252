#include "foundation/geometry/polygon.h"

#include <algorithm>
#include <cmath>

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

// Makes every point where the rings meet a vertex of both; see PzInsertCrossings.
Crossings InsertCrossings(PzPolygon& a, PzPolygon& b, bool edge) {
  // Below this many pairs of edges, building the grid costs more than testing every pair.
  constexpr uint64_t kPairsWorthAGrid = 8192;
  if (uint64_t{a.size()} * b.size() >= kPairsWorthAGrid) {
    const PzRingCrossings found = PzInsertCrossings(a, b, edge);
    return {found.Points().begin(), found.Points().end()};
  }
  // Rounding can make nearly parallel edges cross again at each new vertex.
  const uint64_t most = uint64_t{a.size()} * b.size();
  // Rings whose bounds meet nearly always cross, at a few points.
  constexpr size_t kFewCrossings = 8;
  Crossings crossings;
  crossings.reserve(kFewCrossings);
  for (size_t i = 0; i < a.size(); ++i) {
    PzFRect edge_a = Edge(a, i);
    PzFRect box_a = PzSegmentBox(edge_a);
    if (!box_a.Intersects(b.Bounds())) continue;
    for (size_t j = 0; j < b.size() && crossings.size() < most; ++j) {
      const PzFRect edge_b = Edge(b, j);
      if (!box_a.Intersects(PzSegmentBox(edge_b))) continue;
      const std::optional<PzFPoint> point = Meeting(edge_a, edge_b);
      if (!point || Holds(crossings, *point)) continue;
      a.InsertVertex({*point, edge}, i + 1);
      b.InsertVertex({*point, edge}, j + 1);
      crossings.push_back(*point);
      edge_a = Edge(a, i);
      box_a = PzSegmentBox(edge_a);
    }
  }
  return crossings;
}

std::optional<size_t> FirstOutside(const PzPolygon& ring, const PzPolygon& other,
                                   const Crossings& crossings) {
  for (size_t i = 0; i < ring.size(); ++i) {
    if (!other.Contains(ring[i]) && !Holds(crossings, ring[i])) return i;
  }
  return std::nullopt;
}

// Follows `ring` from `index`, changing rings at each crossing. Empty when it does not come back.
PzPolygon WalkOutline(const PzPolygon* ring, const PzPolygon* other, size_t index,
                      const Crossings& crossings) {
  const PzFPoint start = (*ring)[index];
  PzPolygon outline;
  outline.reserve(ring->size() + other->size());
  for (size_t steps = ring->size() + other->size(); steps > 0; --steps) {
    const PzPolygonVertex& vertex = (*ring)[index];
    outline.push_back(vertex);
    if (Holds(crossings, vertex)) {
      std::swap(ring, other);
      index = ring->FindVertex(vertex).value_or(0);
    }
    index = (index + 1) % ring->size();
    if ((*ring)[index].Point() == start) return outline;
  }
  return {};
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

// Whether the outline holds the ring, judged just inside the longest edge from each crossing to the
// next. A walk loses such stretches when it starts on a hole, or when rounding hides a crossing.
bool Encloses(const PzPolygon& outline, const PzPolygon& ring, const Crossings& crossings) {
  constexpr float kInset = 0.02f;
  const float inwards = AreaOf(ring) > 0 ? kInset : -kInset;
  float longest = 0;
  PzFPoint probe;
  for (size_t i = 0; i < ring.size(); ++i) {
    const PzFRect edge = Edge(ring, i);
    const auto [x, y] = edge.Size();
    if (const float length = std::abs(x) + std::abs(y); length > longest) {
      longest = length;
      probe = edge.Center() + PzFPoint{-y, x} * (inwards / length);
    }
    if (i + 1 < ring.size() && !Holds(crossings, edge.max)) continue;
    if (longest > 0 && !outline.Contains(probe) && ring.Contains(probe)) return false;
    longest = 0;
  }
  return true;
}

// The leftmost vertex lies on no hole.
PzPolygon WalkFromTheLeft(const PzPolygon& a, const PzPolygon& b, const Crossings& crossings) {
  const auto in_a = std::ranges::min_element(a, {}, &PzFPoint::x);
  const auto in_b = std::ranges::min_element(b, {}, &PzFPoint::x);
  return in_a->x <= in_b->x ? WalkOutline(&a, &b, in_a - a.begin(), crossings)
                            : WalkOutline(&b, &a, in_b - b.begin(), crossings);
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

void PzPolygon::push_back(const PzPolygonVertex& vertex) {
  if (!empty() && vertices_.back().Point() == vertex.Point()) {
    vertices_.back().edge |= vertex.edge;
  } else {
    AppendVertex(vertex);
  }
}

void PzPolygon::AppendVertex(const PzPolygonVertex& vertex) {
  if (empty()) bounds_ = {vertex, vertex};
  bounds_.Include(vertex);
  vertices_.push_back(vertex);
}

bool PzPolygon::InsertVertex(const PzPolygonVertex& vertex, size_t index) {
  for (const size_t neighbour : {index + size() - 1, index}) {
    if (!empty() && vertices_[neighbour % size()].Point() == vertex.Point()) {
      vertices_[neighbour % size()].edge = vertex.edge;
      return false;
    }
  }
  AppendVertex(vertex);
  std::rotate(begin() + index, end() - 1, end());
  return true;
}

std::optional<size_t> PzPolygon::FindVertex(PzFPoint point) const {
  const auto found = std::ranges::find(vertices_, point, &PzPolygonVertex::Point);
  return found == end() ? std::nullopt : std::optional<size_t>(found - begin());
}

bool PzPolygon::Contains(PzFPoint point) const { return RingContains(vertices_, point); }

void PzPolygon::TakeVertices(PzPolygon& other) {
  vertices_.swap(other.vertices_);
  bounds_ = other.bounds_;
  other.clear();
}

PzError PzPolygon::MergeWith(PzPolygon& other, bool edge) {
  if (empty() || other.empty()) return PzError::kOk;
  const Crossings crossings = InsertCrossings(*this, other, edge);
  if (crossings.empty()) {
    if (Contains(other[0])) {
      other.clear();
    } else if (other.Contains(vertices_[0])) {
      TakeVertices(other);
    }
    return PzError::kOk;
  }

  const std::optional<size_t> own = FirstOutside(*this, other, crossings);
  if (const auto start = own ? own : FirstOutside(other, *this, crossings)) {
    const auto holds_both = [&](const PzPolygon& outline) {
      return !outline.empty() && Encloses(outline, *this, crossings) &&
             Encloses(outline, other, crossings);
    };
    PzPolygon outline = own ? WalkOutline(this, &other, *start, crossings)
                            : WalkOutline(&other, this, *start, crossings);
    if (!holds_both(outline)) {
      outline = WalkFromTheLeft(*this, other, crossings);
      if (!holds_both(outline)) return PzError::kNotDone;
    }
    TakeVertices(outline);
  }
  other.clear();
  return PzError::kOk;
}

}  // namespace pz
