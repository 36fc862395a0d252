#include "foundation/geometry/ring_crossings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "foundation/geometry/segment.h"

namespace pz {
namespace {

PzFRect Edge(const PzPolygon& polygon, size_t index) {
  return {polygon[index], polygon[index + 1 < polygon.size() ? index + 1 : 0]};
}

std::optional<PzFPoint> Crossing(const PzFRect& a, const PzFRect& b) {
  if (!PzSegmentBox(a).Intersects(PzSegmentBox(b))) return std::nullopt;
  for (const PzFPoint end : {a.min, a.max}) {
    if (end == b.min || end == b.max) return end;
  }
  return PzSegmentIntersection(a, b, /*bounded=*/true);
}

bool IsFinite(const PzFRect& box) {
  return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
         std::isfinite(box.max.y);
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

// Buckets of the edges of a ring by the cells of a grid that their boxes cover, so that an edge of
// the other ring meets only those near it. A box that is not finite is in every cell.
class EdgeGrid {
 public:
  explicit EdgeGrid(SplitRing& ring) : covered_(ring.EdgeCount()) {
    PzFRect extent;
    bool any = false;
    double widths = 0, heights = 0;
    for (size_t edge = 0; edge < ring.EdgeCount(); ++edge) {
      const PzFRect box = ring.Box(edge);
      if (!IsFinite(box)) continue;
      if (!any) extent = box;
      any = true;
      extent.Include(box.min);
      extent.Include(box.max);
      widths += Span(box.min.x, box.max.x);
      heights += Span(box.min.y, box.max.y);
    }
    origin_ = extent.min;
    if (any) {
      // About as many cells as edges, each about as large as an edge's box.
      const double count = static_cast<double>(ring.EdgeCount());
      const double width = Span(extent.min.x, extent.max.x);
      const double height = Span(extent.min.y, extent.max.y);
      double columns = Cells(width, widths / count);
      double rows = Cells(height, heights / count);
      const double most = 2 * count + 16;
      if (columns * rows > most) {
        const double shrink = std::sqrt(most / (columns * rows));
        columns = std::max(1.0, std::floor(columns * shrink));
        rows = std::max(1.0, std::floor(rows * shrink));
      }
      columns_ = static_cast<size_t>(columns);
      rows_ = static_cast<size_t>(rows);
      scale_ = {width > 0 ? columns / width : 0, height > 0 ? rows / height : 0};
    }
    cells_.resize(columns_ * rows_);
    for (size_t edge = 0; edge < ring.EdgeCount(); ++edge) Cover(edge, ring.Box(edge));
  }

  // Widens the cells in which `edge` is found to those that `box` touches.
  void Cover(size_t edge, const PzFRect& box) {
    Covered& covered = covered_[edge];
    if (covered.everywhere) return;
    if (!IsFinite(box)) {
      covered.everywhere = true;
      everywhere_.push_back(static_cast<uint32_t>(edge));
      return;
    }
    const CellRange wanted = RangeOf(box);
    const CellRange had = covered.cells;
    CellRange& now = covered.cells;
    if (now.Empty()) {
      now = wanted;
    } else {
      now = {std::min(now.column_from, wanted.column_from),
             std::max(now.column_to, wanted.column_to), std::min(now.row_from, wanted.row_from),
             std::max(now.row_to, wanted.row_to)};
    }
    for (size_t row = now.row_from; row <= now.row_to; ++row) {
      for (size_t column = now.column_from; column <= now.column_to; ++column) {
        if (!had.Holds(column, row)) cells_[row * columns_ + column].push_back(uint32_t(edge));
      }
    }
  }

  // The edges whose cells `box` touches, in order.
  void Find(const PzFRect& box, std::vector<uint32_t>& edges) const {
    edges = everywhere_;
    if (!IsFinite(box)) {
      edges.resize(covered_.size());
      for (size_t edge = 0; edge < edges.size(); ++edge) edges[edge] = uint32_t(edge);
      return;
    }
    const CellRange range = RangeOf(box);
    for (size_t row = range.row_from; row <= range.row_to; ++row) {
      for (size_t column = range.column_from; column <= range.column_to; ++column) {
        const std::vector<uint32_t>& cell = cells_[row * columns_ + column];
        edges.insert(edges.end(), cell.begin(), cell.end());
      }
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  }

 private:
  // Inclusive.
  struct CellRange {
    size_t column_from = 1, column_to = 0, row_from = 1, row_to = 0;

    bool Empty() const { return column_from > column_to; }
    bool Holds(size_t column, size_t row) const {
      return column >= column_from && column <= column_to && row >= row_from && row <= row_to;
    }
  };
  struct Covered {
    CellRange cells;
    bool everywhere = false;
  };

  // In double: between finite floats the distance may be too large for a float.
  static double Span(float from, float to) { return double{to} - from; }

  static double Cells(double extent, double mean_edge) {
    if (!(extent > 0)) return 1;
    return std::clamp(std::floor(extent / std::max(mean_edge, extent * 1e-6)), 1.0, 1e6);
  }

  // Clamped, so that boxes that overlap get ranges that overlap.
  static size_t Index(float at, float origin, double scale, size_t count) {
    const double cell = std::floor((double{at} - origin) * scale);
    return static_cast<size_t>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
  }

  CellRange RangeOf(const PzFRect& box) const {
    return {Index(box.min.x, origin_.x, scale_.x, columns_),
            Index(box.max.x, origin_.x, scale_.x, columns_),
            Index(box.min.y, origin_.y, scale_.y, rows_),
            Index(box.max.y, origin_.y, scale_.y, rows_)};
  }

  PzFPoint origin_;
  PzPoint<double> scale_;
  size_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<Covered> covered_;
  std::vector<uint32_t> everywhere_;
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
  SplitRing ring(b);
  EdgeGrid grid(ring);
  PzFRect bounds = b.Bounds();
  std::vector<uint32_t> near, more;
  for (size_t i = 0; i < a.size() && crossings.size() < most; ++i) {
    PzFRect searched = PzSegmentBox(Edge(a, i));
    if (!searched.Intersects(bounds)) continue;
    grid.Find(searched, near);
    for (size_t n = 0; n < near.size() && crossings.size() < most; ++n) {
      const size_t j = near[n];
      for (size_t piece = 0; piece < ring.PieceCount(j) && crossings.size() < most; ++piece) {
        const std::optional<PzFPoint> point = Crossing(Edge(a, i), ring.Piece(j, piece));
        if (!point || crossings.Holds(*point)) continue;
        a.InsertVertex({*point, edge}, i + 1);
        if (ring.Insert({*point, edge}, j, piece)) {
          bounds.Include(*point);
          grid.Cover(j, {*point, *point});
        }
        crossings.Add(*point);
        // The edge now ends at the crossing, which rounding may have put outside its box.
        const PzFRect shorter = PzSegmentBox(Edge(a, i));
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
  b.vertices_ = ring.Vertices();
  b.bounds_ = bounds;
  return crossings;
}

}  // namespace pz
