#include "foundation/geometry/fill_strips.h"

#include <algorithm>
#include <utility>

namespace pz {
namespace {

struct Edge {
  PzIPoint from;
  PzIPoint to;

  int32_t Left() const { return std::min(from.x, to.x); }
  int32_t Right() const { return std::max(from.x, to.x); }
  bool IsSlanted() const { return from.x != to.x && from.y != to.y; }
};

template <class Visit>
void ForEachRing(const PzFillRings& rings, Visit visit) {
  size_t first = 0;
  for (const int count : rings.counts) {
    if (count > 0) visit(std::span(rings.points).subspan(first, static_cast<size_t>(count)));
    first += static_cast<size_t>(std::max(count, 0));
  }
}

template <class Visit>
void ForEachEdge(std::span<const PzIPoint> ring, Visit visit) {
  for (size_t i = 0; i < ring.size(); ++i) visit(Edge{ring[i], ring[(i + 1) % ring.size()]});
}

// The corners' columns that no slanted edge crosses, from left to right.
std::vector<int32_t> FreeColumns(const PzFillRings& rings, std::vector<Edge>& edges) {
  std::vector<std::pair<int32_t, int32_t>> spans;
  std::vector<int32_t> columns;
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) {
    ForEachEdge(ring, [&](const Edge& edge) {
      edges.push_back(edge);
      columns.push_back(edge.from.x);
      if (edge.IsSlanted()) spans.emplace_back(edge.Left(), edge.Right());
    });
  });
  std::ranges::sort(spans);
  std::ranges::sort(columns);
  const auto [repeats, end] = std::ranges::unique(columns);
  columns.erase(repeats, end);

  // A column is taken when a span holds it strictly inside.
  std::vector<int32_t> free;
  auto span = spans.begin();
  int32_t reach = INT32_MIN;  // The furthest right end of the spans that begin left of `column`.
  for (const int32_t column : columns) {
    for (; span != spans.end() && span->first < column; ++span)
      reach = std::max(reach, span->second);
    if (reach <= column) free.push_back(column);
  }
  return free;
}

// Cuts at free columns, each once the edges that begin left of it since the last cut are enough.
std::vector<int32_t> ChooseCuts(const std::vector<int32_t>& free, std::vector<Edge>& edges,
                                size_t edges_per_strip) {
  std::ranges::sort(edges, {}, &Edge::Left);
  std::vector<int32_t> cuts;
  size_t begun = 0, at_last_cut = 0;
  for (const int32_t column : free) {
    while (begun < edges.size() && edges[begun].Left() < column) ++begun;
    if (begun - at_last_cut >= edges_per_strip &&
        edges.size() - begun >= std::max<size_t>(edges_per_strip / 2, 1)) {
      cuts.push_back(column);
      at_last_cut = begun;
    }
  }
  return cuts;
}

class StripBuilder {
 public:
  StripBuilder(std::vector<int32_t> cuts, int32_t top)
      : cuts_(std::move(cuts)), top_(top), strips_(cuts_.size() + 1) {}

  void AddRing(std::span<const PzIPoint> ring) {
    std::vector<PzIPoint> corners = WithCutsOnLevelEdges(ring);
    std::vector<size_t> strip_of(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
      strip_of[i] = StripOf(Edge{corners[i], corners[(i + 1) % corners.size()]});
    }
    // Starts where the strip changes, so that every run lies in one piece.
    size_t start = 0;
    while (start < corners.size() &&
           strip_of[start] == strip_of[(start + corners.size() - 1) % corners.size()]) {
      ++start;
    }
    if (start == corners.size()) {
      AddPoints(strip_of[0], corners, 0, corners.size(), /*closed=*/true);
      return;
    }
    for (size_t done = 0; done < corners.size();) {
      const size_t first = (start + done) % corners.size();
      size_t length = 1;
      while (done + length < corners.size() &&
             strip_of[(first + length) % corners.size()] == strip_of[first]) {
        ++length;
      }
      AddPoints(strip_of[first], corners, first, length, /*closed=*/false);
      done += length;
    }
  }

  std::vector<PzFillRings> Finish() {
    std::erase_if(strips_, [](const PzFillRings& strip) { return strip.counts.empty(); });
    return std::move(strips_);
  }

 private:
  // Gives a level edge a corner on every cut that it crosses; a level edge changes no winding.
  std::vector<PzIPoint> WithCutsOnLevelEdges(std::span<const PzIPoint> ring) const {
    std::vector<PzIPoint> corners;
    ForEachEdge(ring, [&](const Edge& edge) {
      corners.push_back(edge.from);
      if (edge.from.y != edge.to.y) return;
      const auto first = std::ranges::upper_bound(cuts_, edge.Left());
      const auto last = std::ranges::lower_bound(cuts_, edge.Right());
      if (edge.from.x < edge.to.x) {
        for (auto cut = first; cut < last; ++cut) corners.push_back({*cut, edge.from.y});
      } else {
        for (auto cut = last; cut > first; --cut) corners.push_back({cut[-1], edge.from.y});
      }
    });
    return corners;
  }

  // An upright edge on a cut goes to the strip on its right.
  size_t StripOf(const Edge& edge) const {
    return static_cast<size_t>(std::ranges::upper_bound(cuts_, edge.Left()) - cuts_.begin());
  }

  // The edges from corner `first` on, `length` of them. An open run begins and ends on cuts, and
  // is closed along them through the top row: the way up at its end is the way down at the start
  // of the run that goes on in the next strip, so that the windings of all strips add up to those
  // of the rings.
  void AddPoints(size_t strip, const std::vector<PzIPoint>& corners, size_t first, size_t length,
                 bool closed) {
    PzFillRings& rings = strips_[strip];
    const size_t begin = rings.points.size();
    const auto add = [&](PzIPoint point) {
      if (rings.points.size() == begin || rings.points.back() != point)
        rings.points.push_back(point);
    };
    const size_t points = closed ? length : length + 1;
    for (size_t i = 0; i < points; ++i) add(corners[(first + i) % corners.size()]);
    if (!closed) {
      add({rings.points.back().x, top_});
      add({corners[first].x, top_});
    }
    if (rings.points.size() - begin > 1 && rings.points.back() == rings.points[begin]) {
      rings.points.pop_back();
    }
    if (rings.points.size() - begin < 2) {
      rings.points.resize(begin);
      return;
    }
    rings.counts.push_back(static_cast<int>(rings.points.size() - begin));
  }

  std::vector<int32_t> cuts_;
  int32_t top_;
  std::vector<PzFillRings> strips_;
};

}  // namespace

std::vector<PzFillRings> PzSplitIntoStrips(const PzFillRings& rings, size_t edges_per_strip) {
  std::vector<Edge> edges;
  const std::vector<int32_t> free = FreeColumns(rings, edges);
  std::vector<int32_t> cuts = ChooseCuts(free, edges, std::max<size_t>(edges_per_strip, 1));
  if (cuts.empty()) return {};
  const int32_t top = std::ranges::min(rings.points, {}, &PzIPoint::y).y;
  StripBuilder builder(std::move(cuts), top);
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) { builder.AddRing(ring); });
  return builder.Finish();
}

}  // namespace pz
