#include "foundation/geometry/ring_crossings.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "foundation/geometry/box_grid.h"
#include "foundation/geometry/segment.h"

namespace pz {
namespace {

std::optional<PzFPoint> Crossing(const PzFRect& a, const PzFRect& b) {
  if (!PzSegmentBox(a).Intersects(PzSegmentBox(b))) return std::nullopt;
  for (const PzFPoint end : {a.min, a.max}) {
    if (end == b.min || end == b.max) return end;
  }
  return PzSegmentIntersection(a, b, /*bounded=*/true);
}

bool Holds(const PzFRect& outer, const PzFRect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// A ring whose edges are split as crossings are found. Each edge of the ring as it was given keeps
// its number; its pieces run from its first corner through the vertices inserted into it.
class SplitRing {
 public:
  explicit SplitRing(const PzPolygon& ring)
      : corners_(ring.begin(), ring.end()), inserted_(ring.size()) {}

  size_t EdgeCount() const { return corners_.size(); }
  size_t PieceCount(size_t edge) const { return inserted_[edge].size() + 1; }
  PzFRect Piece(size_t edge, size_t piece) { return {Start(edge, piece), End(edge, piece)}; }
  PzFRect Box(size_t edge) { return PzSegmentBox(Piece(edge, 0)); }

  // As PzPolygon::InsertVertex between the ends of the piece: true when inserted.
  bool Insert(const PzPolygonVertex& vertex, size_t edge, size_t piece) {
    for (PzPolygonVertex* end : {&Start(edge, piece), &End(edge, piece)}) {
      if (end->Point() == vertex.Point()) {
        end->edge = vertex.edge;
        return false;
      }
    }
    inserted_[edge].insert(inserted_[edge].begin() + piece, vertex);
    return true;
  }

  std::vector<PzPolygonVertex> Vertices() const {
    std::vector<PzPolygonVertex> vertices;
    for (size_t edge = 0; edge < corners_.size(); ++edge) {
      vertices.push_back(corners_[edge]);
      vertices.insert(vertices.end(), inserted_[edge].begin(), inserted_[edge].end());
    }
    return vertices;
  }

 private:
  PzPolygonVertex& Start(size_t edge, size_t piece) {
    return piece == 0 ? corners_[edge] : inserted_[edge][piece - 1];
  }
  PzPolygonVertex& End(size_t edge, size_t piece) {
    return piece < inserted_[edge].size() ? inserted_[edge][piece]
                                          : corners_[(edge + 1) % corners_.size()];
  }

  std::vector<PzPolygonVertex> corners_;
  std::vector<std::vector<PzPolygonVertex>> inserted_;
};

uint64_t KeyOf(PzFPoint point) {
  // Adding 0 turns -0 into +0, which compares equal to it.
  return uint64_t{std::bit_cast<uint32_t>(point.x + 0.0f)} << 32 |
         std::bit_cast<uint32_t>(point.y + 0.0f);
}

}  // namespace

bool PzRingCrossings::Holds(PzFPoint point) const {
  return point == point && keys_.contains(KeyOf(point));
}

void PzRingCrossings::Add(PzFPoint point) {
  points_.push_back(point);
  keys_.insert(KeyOf(point));
}

PzRingCrossings PzInsertCrossings(PzPolygon& a, PzPolygon& b, bool edge) {
  // Rounding can make nearly parallel edges cross again at each new vertex.
  const uint64_t most = uint64_t{a.size()} * b.size();
  PzRingCrossings crossings;
  // Both rings are split in place of inserting into them, which would move all the vertices after
  // each crossing.
  SplitRing walked(a), ring(b);
  PzFRect walked_bounds = a.Bounds();
  std::vector<PzFRect> boxes(ring.EdgeCount());
  for (size_t edge = 0; edge < boxes.size(); ++edge) boxes[edge] = ring.Box(edge);
  PzBoxGrid grid(boxes);
  PzFRect bounds = b.Bounds();
  std::vector<uint32_t> near, more;
  for (size_t i = 0; i < walked.EdgeCount() && crossings.size() < most; ++i) {
    // Each piece of the edge is walked in turn: a crossing cuts the one walked short, and the rest
    // of the edge is walked after it.
    for (size_t own = 0; own < walked.PieceCount(i) && crossings.size() < most; ++own) {
      PzFRect searched = PzSegmentBox(walked.Piece(i, own));
      if (!searched.Intersects(bounds)) continue;
      grid.Find(searched, near);
      for (size_t n = 0; n < near.size() && crossings.size() < most; ++n) {
        const size_t j = near[n];
        for (size_t piece = 0; piece < ring.PieceCount(j) && crossings.size() < most; ++piece) {
          const std::optional<PzFPoint> point =
              Crossing(walked.Piece(i, own), ring.Piece(j, piece));
          if (!point || crossings.Holds(*point)) continue;
          if (walked.Insert({*point, edge}, i, own)) walked_bounds.Include(*point);
          if (ring.Insert({*point, edge}, j, piece)) {
            bounds.Include(*point);
            grid.Cover(j, {*point, *point});
          }
          crossings.Add(*point);
          // The piece now ends at the crossing, which rounding may have put outside its box.
          const PzFRect shorter = PzSegmentBox(walked.Piece(i, own));
          if (Holds(searched, shorter)) continue;
          searched.Include(shorter.min);
          searched.Include(shorter.max);
          grid.Find(searched, more);
          near.resize(n + 1);
          for (const uint32_t later : more) {
            if (later > j) near.push_back(later);
          }
        }
      }
    }
  }
  a.vertices_ = walked.Vertices();
  a.bounds_ = walked_bounds;
  b.vertices_ = ring.Vertices();
  b.bounds_ = bounds;
  return crossings;
}

}  // namespace pz
