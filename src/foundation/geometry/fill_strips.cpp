#include "foundation/geometry/fill_strips.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

#include "foundation/geometry/rect.h"

namespace pz {
namespace {

struct Edge {
  PzIPoint from;
  PzIPoint to;

  int32_t Left() const { return std::min(from.x, to.x); }
  int32_t Right() const { return std::max(from.x, to.x); }
  bool IsSlanted() const { return from.x != to.x && from.y != to.y; }
  // Whether a corner where it crosses a column can be found in 64 bits.
  bool CanBeCut() const {
    constexpr int64_t kMostSpan = int64_t{1} << 30;
    return !IsSlanted() ||
           (Right() - int64_t{Left()} < kMostSpan && std::abs(int64_t{to.y} - from.y) < kMostSpan);
  }
};

// A cut through slanted edges gives each a corner, which moves the edge by less than a pixel. So
// that the corners stay fewer than the edges, a cut crosses at most this many for each edge of the
// strip that it ends.
constexpr size_t kMostCrossingsPerEdge = 4;
// A cut that crosses edges gives both strips a part of each, so such strips are made wider: of
// between these many times the edges that a strip is asked to hold.
constexpr size_t kLeastGrowthToCross = 2, kMostGrowthToCross = 4;

template <class Visit>
void ForEachRing(std::span<const PzIPoint> points, std::span<const int> counts, Visit visit) {
  size_t first = 0;
  for (const int count : counts) {
    if (count > 0) visit(points.subspan(first, static_cast<size_t>(count)));
    first += static_cast<size_t>(std::max(count, 0));
  }
}

template <class Visit>
void ForEachRing(const PzFillRings& rings, Visit visit) {
  ForEachRing(rings.points, rings.counts, visit);
}

template <class Visit>
void ForEachEdge(std::span<const PzIPoint> ring, Visit visit) {
  if (ring.empty()) return;
  for (size_t i = 0; i + 1 < ring.size(); ++i) visit(Edge{ring[i], ring[i + 1]});
  visit(Edge{ring.back(), ring.front()});
}

// A column through a corner, and how many slanted edges cross it.
struct Column {
  int32_t x;
  size_t crossings;
};

// The corners' columns, from left to right.
std::vector<Column> CornerColumns(const PzFillRings& rings, std::vector<Edge>& edges) {
  // The spans of the slanted edges that can be cut, and of those that cannot.
  struct Spans {
    std::vector<int32_t> lefts, rights;
    size_t begun = 0, ended = 0;

    // Of the spans that hold `column` strictly inside, for columns from left to right.
    size_t Holding(int32_t column) {
      while (begun < lefts.size() && lefts[begun] < column) ++begun;
      while (ended < rights.size() && rights[ended] <= column) ++ended;
      return begun - ended;
    }
  } cuttable, fixed;
  std::vector<int32_t> columns;
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) {
    ForEachEdge(ring, [&](const Edge& edge) {
      edges.push_back(edge);
      columns.push_back(edge.from.x);
      if (!edge.IsSlanted()) return;
      Spans& spans = edge.CanBeCut() ? cuttable : fixed;
      spans.lefts.push_back(edge.Left());
      spans.rights.push_back(edge.Right());
    });
  });
  for (Spans* spans : {&cuttable, &fixed}) {
    std::ranges::sort(spans->lefts);
    std::ranges::sort(spans->rights);
  }
  std::ranges::sort(columns);
  const auto [repeats, end] = std::ranges::unique(columns);
  columns.erase(repeats, end);

  std::vector<Column> found;
  for (const int32_t column : columns) {
    const size_t crossings = cuttable.Holding(column);
    found.push_back({column, fixed.Holding(column) > 0 ? SIZE_MAX : crossings});
  }
  return found;
}

// Cuts at columns, each once the edges that begin left of it since the last cut are enough. A
// column that no slanted edge crosses is taken as soon as it comes. Without one, the strip grows,
// and is cut where the fewest slanted edges cross.
std::vector<int32_t> ChooseCuts(const std::vector<Column>& columns, std::vector<Edge>& edges,
                                size_t edges_per_strip) {
  std::ranges::sort(edges, {}, &Edge::Left);
  const size_t least_left = std::max<size_t>(edges_per_strip / 2, 1);
  std::vector<size_t> begun(columns.size());  // The edges that begin left of each column.
  for (size_t i = 0, count = 0; i < columns.size(); ++i) {
    while (count < edges.size() && edges[count].Left() < columns[i].x) ++count;
    begun[i] = count;
  }
  std::vector<int32_t> cuts;
  size_t at_last_cut = 0;
  std::optional<size_t> best;
  for (size_t i = 0; i < columns.size(); ++i) {
    const size_t since = begun[i] - at_last_cut;
    if (since < edges_per_strip || edges.size() - begun[i] < least_left) continue;
    if (columns[i].crossings > 0 && since < kLeastGrowthToCross * edges_per_strip) continue;
    if (!best || columns[i].crossings < columns[*best].crossings) best = i;
    if (columns[*best].crossings > 0 && since < kMostGrowthToCross * edges_per_strip) continue;
    if (columns[*best].crossings > kMostCrossingsPerEdge * (begun[*best] - at_last_cut)) continue;
    cuts.push_back(columns[*best].x);
    at_last_cut = begun[*best];
    i = *std::exchange(best, std::nullopt);
  }
  return cuts;
}

// Where the edge meets the upright line at `x`, on the nearest grid point. The same from either
// end, since the two answers differ by whole rows.
PzIPoint CornerOnCut(const Edge& edge, int32_t x) {
  int64_t run = 2 * (int64_t{edge.to.x} - edge.from.x);
  int64_t twice_rise = 2 * (int64_t{edge.to.y} - edge.from.y) * (int64_t{x} - edge.from.x);
  if (run < 0) run = -run, twice_rise = -twice_rise;
  // The floor of rise / run + 1/2.
  const int64_t shifted = twice_rise + run / 2;
  const int64_t rows = shifted >= 0 ? shifted / run : -((-shifted + run - 1) / run);
  return {x, static_cast<int32_t>(edge.from.y + rows)};
}

class StripBuilder {
 public:
  StripBuilder(std::vector<int32_t> cuts, int32_t top)
      : cuts_(std::move(cuts)), top_(top), strips_(cuts_.size() + 1), runs_(strips_.size()) {}

  void AddRing(std::span<const PzIPoint> ring) {
    std::vector<PzIPoint> corners = WithCornersOnCuts(ring);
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
      std::vector<PzIPoint>& points = strips_[strip_of[0]].points;
      const size_t begin = points.size();
      for (const PzIPoint corner : corners) AddPoint(points, begin, corner);
      CloseRing(strips_[strip_of[0]], begin);
      return;
    }
    for (size_t done = 0; done < corners.size();) {
      const size_t first = (start + done) % corners.size();
      size_t length = 1;
      while (done + length < corners.size() &&
             strip_of[(first + length) % corners.size()] == strip_of[first]) {
        ++length;
      }
      std::vector<PzIPoint>& run = runs_[strip_of[first]].emplace_back();
      for (size_t i = 0; i <= length; ++i) AddPoint(run, 0, corners[(first + i) % corners.size()]);
      done += length;
    }
  }

  std::vector<PzFillRings> Finish() {
    for (size_t strip = 0; strip < strips_.size(); ++strip) JoinRuns(strip);
    std::erase_if(strips_, [](const PzFillRings& strip) { return strip.counts.empty(); });
    return std::move(strips_);
  }

 private:
  // Gives an edge a corner on every cut that it crosses. A level edge keeps its course, and changes
  // no winding.
  std::vector<PzIPoint> WithCornersOnCuts(std::span<const PzIPoint> ring) const {
    std::vector<PzIPoint> corners;
    ForEachEdge(ring, [&](const Edge& edge) {
      corners.push_back(edge.from);
      const auto first = std::ranges::upper_bound(cuts_, edge.Left());
      const auto last = std::ranges::lower_bound(cuts_, edge.Right());
      const auto add = [&](int32_t cut) {
        const PzIPoint corner = CornerOnCut(edge, cut);
        if (corner != corners.back()) corners.push_back(corner);
      };
      if (edge.from.x < edge.to.x) {
        for (auto cut = first; cut < last; ++cut) add(*cut);
      } else {
        for (auto cut = last; cut > first; --cut) add(cut[-1]);
      }
    });
    return corners;
  }

  // An upright edge on a cut goes to the strip on its right.
  size_t StripOf(const Edge& edge) const {
    return static_cast<size_t>(std::ranges::upper_bound(cuts_, edge.Left()) - cuts_.begin());
  }

  static void AddPoint(std::vector<PzIPoint>& points, size_t begin, PzIPoint point) {
    if (points.size() == begin || points.back() != point) points.push_back(point);
  }

  // Ends the ring that begins at `begin`, or drops it when it has no area.
  static void CloseRing(PzFillRings& rings, size_t begin) {
    std::vector<PzIPoint>& points = rings.points;
    if (points.size() - begin > 1 && points.back() == points[begin]) points.pop_back();
    if (points.size() - begin < 2) {
      points.resize(begin);
      return;
    }
    rings.counts.push_back(static_cast<int>(points.size() - begin));
  }

  // Runs begin and end on the strip's cuts. Each is closed by the start of another, along the cut:
  // straight where both lie on one cut, and else up it to the top row, across and down the other.
  // Either way the upright edges on each cut add up to the same winding at every row, and the
  // winding in the strip is that of the rings. Ends and starts on one cut are matched in order from
  // the top, so that the edges along it are short, and few cross any row.
  std::vector<size_t> NextRuns(const std::vector<std::vector<PzIPoint>>& runs) const {
    std::vector<size_t> next(runs.size());
    std::vector<size_t> ends(runs.size()), starts(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) ends[i] = starts[i] = i;
    // By cut, then from the top.
    const auto by = [&](auto point_of) {
      return [&runs, point_of](size_t a, size_t b) {
        const PzIPoint p = point_of(runs[a]), q = point_of(runs[b]);
        return std::pair(p.x, p.y) < std::pair(q.x, q.y);
      };
    };
    const auto end_of = [](const std::vector<PzIPoint>& run) { return run.back(); };
    const auto start_of = [](const std::vector<PzIPoint>& run) { return run.front(); };
    std::ranges::sort(ends, by(end_of));
    std::ranges::sort(starts, by(start_of));
    std::vector<size_t> loose_ends, loose_starts;
    size_t e = 0, s = 0;
    while (e < ends.size() || s < starts.size()) {
      const int32_t x = std::min(e < ends.size() ? end_of(runs[ends[e]]).x : INT32_MAX,
                                 s < starts.size() ? start_of(runs[starts[s]]).x : INT32_MAX);
      size_t e_end = e, s_end = s;
      while (e_end < ends.size() && end_of(runs[ends[e_end]]).x == x) ++e_end;
      while (s_end < starts.size() && start_of(runs[starts[s_end]]).x == x) ++s_end;
      // The ones nearest the top row go to the other cut.
      for (; e_end - e > s_end - s; ++e) loose_ends.push_back(ends[e]);
      for (; s_end - s > e_end - e; ++s) loose_starts.push_back(starts[s]);
      for (; e < e_end; ++e, ++s) next[ends[e]] = starts[s];
    }
    for (size_t i = 0; i < loose_ends.size(); ++i) next[loose_ends[i]] = loose_starts[i];
    return next;
  }

  void JoinRuns(size_t strip) {
    const std::vector<std::vector<PzIPoint>>& runs = runs_[strip];
    const std::vector<size_t> next = NextRuns(runs);
    std::vector<bool> done(runs.size());
    PzFillRings& rings = strips_[strip];
    for (size_t first = 0; first < runs.size(); ++first) {
      if (done[first]) continue;
      const size_t begin = rings.points.size();
      for (size_t run = first; !done[run]; run = next[run]) {
        done[run] = true;
        for (const PzIPoint point : runs[run]) AddPoint(rings.points, begin, point);
        const PzIPoint end = runs[run].back(), start = runs[next[run]].front();
        if (end.x != start.x) {
          AddPoint(rings.points, begin, {end.x, top_});
          AddPoint(rings.points, begin, {start.x, top_});
        }
      }
      CloseRing(rings, begin);
    }
  }

  std::vector<int32_t> cuts_;
  int32_t top_;
  std::vector<PzFillRings> strips_;
  std::vector<std::vector<std::vector<PzIPoint>>>
      runs_;  // Of each strip, that begin and end on cuts.
};

// Rows [top, bottom) of a column where an edge's crossing first lies at or left of the column's
// points, so that the winding there changes by `change` from this column on.
struct ColumnChange {
  int32_t column;
  int32_t top, bottom;
  int change;
};

int64_t FloorDivide(int64_t dividend, int64_t divisor) {  // For a positive divisor.
  return dividend >= 0 ? dividend / divisor : -((-dividend + divisor - 1) / divisor);
}

// An edge that spans more rows than columns, which begins to be counted by the rows of one column
// after another, from the left. Where a point counts an edge that crosses its row at or left of it,
// those are a first part of the rows from the top when the edge leans right, and a last part when
// it leans left; the part grows by about the same rows at each column, without a division.
class SteepEdge {
 public:
  SteepEdge(PzIPoint top, int64_t rows, int64_t run, bool leans_right, int change)
      : column_(leans_right ? top.x : top.x - run + 1),
        last_(leans_right ? top.x + run : top.x),
        top_row_(top.y),
        change_(change),
        sign_(leans_right ? 1 : -1),
        rows_(rows),
        run_(run),
        step_(rows / run),
        step_remainder_(rows % run) {
    // Of (column - top.x) * rows / run, from the column before the first.
    const int64_t across = (column_ - 1 - top.x) * rows;
    quotient_ = FloorDivide(across, run);
    remainder_ = across - quotient_ * run;
    counted_ = Counted();
  }

  int32_t Column() const { return static_cast<int32_t>(column_); }
  bool IsDone() const { return column_ > last_; }

  // The rows that begin counting it at `Column()`, and on to the next column.
  ColumnChange Next() {
    remainder_ += step_remainder_;
    const bool carries = remainder_ >= run_;
    remainder_ -= carries ? run_ : 0;
    quotient_ += step_ + carries;
    const int64_t before = std::exchange(counted_, Counted());
    return {static_cast<int32_t>(column_++),
            static_cast<int32_t>(top_row_ + std::min(before, counted_)),
            static_cast<int32_t>(top_row_ + std::max(before, counted_)), change_};
  }

 private:
  // Of the rows from the top, at the current column: the end of those counted when the edge leans
  // right, and else the first of them.
  int64_t Counted() const {
    return std::clamp(sign_ > 0 ? quotient_ + 1 : -quotient_, int64_t{0}, rows_);
  }

  int64_t column_, last_;  // Wider than a column, so that the last may be the grid's.
  int32_t top_row_;
  int change_;
  int sign_;  // 1 where the edge leans right.
  int64_t rows_, run_;
  int64_t step_, step_remainder_;
  int64_t quotient_, remainder_;  // (column - top.x) * rows = quotient * run + remainder.
  int64_t counted_;
};

// Where a point counts an edge that crosses its row at or left of it, the rows that begin counting
// it at each column that it crosses: at once for an edge across fewer rows than columns, and else
// as the columns come. Takes as many steps as the edge spans rows or columns, whichever are fewer,
// as a fill's own work follows the rows.
// `add` takes each change made at once, and `add_steep` each edge whose changes come as the columns
// do.
template <class Add, class AddSteep>
void AddColumnChanges(const Edge& edge, Add add_change, AddSteep add_steep) {
  if (edge.from.y == edge.to.y) return;
  const int change = edge.from.y < edge.to.y ? 1 : -1;
  const auto [top, bottom] =
      std::minmax(edge.from, edge.to, [](PzIPoint a, PzIPoint b) { return a.y < b.y; });
  const int64_t rows = int64_t{bottom.y} - top.y;
  const int64_t run = std::abs(int64_t{bottom.x} - top.x);
  const bool leans_right = bottom.x > top.x;
  const auto add = [&](int64_t column, int64_t first, int64_t end) {
    if (first < end) {
      add_change(ColumnChange{static_cast<int32_t>(column), static_cast<int32_t>(top.y + first),
                              static_cast<int32_t>(top.y + end), change});
    }
  };
  if (run == 0) return add(top.x, 0, rows);
  if (rows > run) return add_steep(SteepEdge(top, rows, run, leans_right, change));
  // The column from which the row `row` from the top counts the edge.
  const auto column_of = [&](int64_t row) {
    return leans_right ? top.x - FloorDivide(-row * run, rows)
                       : top.x - FloorDivide(row * run, rows);
  };
  // From left to right: from the top when the edge leans right, from the bottom when it leans left.
  if (leans_right) {
    for (int64_t first = 0, end = 0; first < rows; first = end) {
      const int64_t column = column_of(first);
      while (end < rows && column_of(end) == column) ++end;
      add(column, first, end);
    }
  } else {
    for (int64_t end = rows, first = rows; end > 0; end = first) {
      const int64_t column = column_of(end - 1);
      while (first > 0 && column_of(first - 1) == column) --first;
      add(column, first, end);
    }
  }
}

// Whether every corner of the ring lies on one line: then its edges cross each row at one point,
// as many times down as up, and wind round no point. Coordinates too far apart are not weighed.
bool LiesOnOneLine(std::span<const PzIPoint> ring) {
  const PzIPoint first = ring.front();
  const auto other = std::ranges::find_if(ring, [&](PzIPoint point) { return point != first; });
  if (other == ring.end()) return true;
  constexpr int64_t kMostApart = int64_t{1} << 30;
  const auto apart = [&](PzIPoint point) {
    return std::abs(int64_t{point.x} - first.x) < kMostApart &&
           std::abs(int64_t{point.y} - first.y) < kMostApart;
  };
  if (!apart(*other)) return false;
  const int64_t run = int64_t{other->x} - first.x, rise = int64_t{other->y} - first.y;
  return std::ranges::all_of(ring, [&](PzIPoint point) {
    return apart(point) &&
           run * (int64_t{point.y} - first.y) == rise * (int64_t{point.x} - first.x);
  });
}

// Whether the rings surely cover a point of row `y`, told from the columns where the row begins to
// count each edge that crosses it, as AddColumnChanges makes them: false also where more edges
// cross it than this weighs. A figure that covers any point mostly covers one of its middle row,
// and this spares making the changes of all its rows.
bool CoversPointOfRow(std::span<const PzIPoint> points, std::span<const int> counts, int32_t y) {
  constexpr size_t kMostCrossings = 16;
  struct Crossing {
    int64_t column;
    int change;
  };
  std::array<Crossing, kMostCrossings> crossings;
  size_t crossed = 0;
  bool too_many = false;
  size_t first = 0;
  for (const int count : counts) {
    if (count <= 0) continue;
    ForEachEdge(points.subspan(first, static_cast<size_t>(count)), [&](const Edge& edge) {
      // The edge counts for the rows from its top up to the one before its bottom.
      if ((edge.from.y <= y) == (edge.to.y <= y)) return;
      const auto [top, bottom] =
          std::minmax(edge.from, edge.to, [](PzIPoint a, PzIPoint b) { return a.y < b.y; });
      if (crossed == kMostCrossings) {
        too_many = true;
        return;
      }
      const int64_t rows = int64_t{bottom.y} - top.y;
      const int64_t row = int64_t{y} - top.y;
      const int64_t across = int64_t{bottom.x} - top.x;
      crossings[crossed++] = {top.x - FloorDivide(-row * across, rows),
                              edge.from.y < edge.to.y ? 1 : -1};
    });
    first += static_cast<size_t>(count);
  }
  if (too_many) return false;
  const std::span<Crossing> row(crossings.data(), crossed);
  std::ranges::sort(row, {}, &Crossing::column);
  int winding = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    winding += row[i].change;
    if (winding != 0 && (i + 1 == row.size() || row[i + 1].column != row[i].column)) return true;
  }
  return false;
}

// In the order of their columns, which are fewer than the corners that made the changes.
void SortByColumn(std::vector<ColumnChange>& changes) {
  if (changes.empty()) return;
  const auto [left, right] = std::ranges::minmax(changes, {}, &ColumnChange::column);
  std::vector<size_t> starts(static_cast<size_t>(int64_t{right.column} - left.column) + 2);
  const auto slot = [&](const ColumnChange& change) {
    return static_cast<size_t>(int64_t{change.column} - left.column);
  };
  for (const ColumnChange& change : changes) ++starts[slot(change) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<ColumnChange> sorted(changes.size());
  for (const ColumnChange& change : changes) sorted[starts[slot(change)]++] = change;
  changes = std::move(sorted);
}

// Closes the rectangles of the previous column whose rows the column at `column` does not repeat,
// and opens those of its own. GDI fills one rectangle faster than even two side by side, so each is
// filled on its own; those that end at one column lie on rows apart and share a piece, so that a
// figure of many thousands makes pieces by the column.
class RectangleBuilder {
 public:
  void SetRows(int32_t column, const std::vector<std::pair<int32_t, int32_t>>& rows) {
    kept_.clear();
    size_t next = 0;
    for (const auto& span : rows) {
      while (next < open_.size() && open_[next].rows < span) Close(open_[next++], column);
      if (next < open_.size() && open_[next].rows == span) {
        kept_.push_back(open_[next++]);
      } else {
        kept_.push_back({column, span});
      }
    }
    while (next < open_.size()) Close(open_[next++], column);
    open_.swap(kept_);
    if (closed_.empty()) return;
    // Made at once, as large as they need to be.
    pieces_.push_back({closed_, std::vector<int>(closed_.size() / 4, 4), true});
    closed_.clear();
  }

  std::vector<PzFillRings> Finish() { return std::move(pieces_); }

 private:
  struct Open {
    int32_t left;
    std::pair<int32_t, int32_t> rows;
  };

  void Close(const Open& open, int32_t right) {
    const auto [top, bottom] = open.rows;
    closed_.insert(closed_.end(),
                   {{open.left, top}, {right, top}, {right, bottom}, {open.left, bottom}});
  }

  std::vector<Open> open_, kept_;  // From the top.
  std::vector<PzIPoint> closed_;   // The corners of those that end at the column.
  std::vector<PzFillRings> pieces_;
};

// How the winding changes down a column from the row before, at each row where it may, with a bit
// for each row where it may do so: a column with few changes is read in few steps. Every row of the
// rings' height has a slot, or where they are too tall for that, each of the rows where changes
// begin or end.
class WindingSteps {
 public:
  static constexpr int64_t kMostRows = 1 << 20;

  // `rows` are from the top, and left empty for the whole height.
  WindingSteps(int32_t top, int32_t bottom, std::vector<int32_t> rows)
      : top_(top),
        rows_(std::move(rows)),
        steps_(rows_.empty() ? static_cast<size_t>(int64_t{bottom} - top + 1) : rows_.size()),
        changing_((steps_.size() + 63) / 64) {}

  void Add(const ColumnChange& change) {
    if (change.top == change.bottom) return;
    Step(change.top, change.change);
    Step(change.bottom, -change.change);
  }

  // The rows where the winding is not 0, from the top, as spans [top, bottom).
  void Covered(std::vector<std::pair<int32_t, int32_t>>& covered) {
    covered.clear();
    int winding = 0;
    for (size_t word = 0; word < changing_.size(); ++word) {
      for (uint64_t bits = changing_[word]; bits != 0; bits &= bits - 1) {
        const auto bit = std::countr_zero(bits);
        const size_t slot = 64 * word + static_cast<size_t>(bit);
        if (steps_[slot] == 0) {
          changing_[word] &= ~(uint64_t{1} << bit);
          continue;
        }
        const bool was_inside = winding != 0;
        winding += steps_[slot];
        const int32_t row = RowOf(slot);
        if (!was_inside && winding != 0) covered.push_back({row, row});
        if (was_inside && winding == 0) covered.back().second = row;
      }
    }
  }

 private:
  size_t SlotOf(int32_t row) const {
    if (rows_.empty()) return static_cast<size_t>(int64_t{row} - top_);
    return static_cast<size_t>(std::ranges::lower_bound(rows_, row) - rows_.begin());
  }
  int32_t RowOf(size_t slot) const {
    return rows_.empty() ? static_cast<int32_t>(top_ + static_cast<int64_t>(slot)) : rows_[slot];
  }

  // Marks the slot, which the next reading unmarks if its step came back to 0.
  void Step(int32_t row, int change) {
    const size_t slot = SlotOf(row);
    steps_[slot] += change;
    changing_[slot / 64] |= uint64_t{1} << (slot % 64);
  }

  int32_t top_;
  std::vector<int32_t> rows_;
  std::vector<int> steps_;
  std::vector<uint64_t> changing_;
};

// The rows where the changes begin or end, from the top.
std::vector<int32_t> RowsOfChanges(const std::vector<ColumnChange>& changes,
                                   const std::vector<SteepEdge>& steep_edges) {
  std::vector<int32_t> rows;
  const auto add = [&](const ColumnChange& change) {
    rows.push_back(change.top);
    rows.push_back(change.bottom);
  };
  std::ranges::for_each(changes, add);
  for (SteepEdge edge : steep_edges) {
    while (!edge.IsDone()) add(edge.Next());
  }
  std::ranges::sort(rows);
  const auto [repeats, end] = std::ranges::unique(rows);
  rows.erase(repeats, end);
  return rows;
}

// The changes of every column of a figure's span, by the row of its height where each begins or
// ends: each edge is walked through all its columns at once, and the columns are read in turn
// without sorting the changes.
class ChangeGrid {
 public:
  // At most, of 4 bytes each.
  static constexpr int64_t kMostCells = int64_t{1} << 21;

  // Whether a grid for `rings` is small beside the changes that go into it, which the columns would
  // otherwise take one by one. `work` is the number of changes.
  static bool Suits(const PzIRect& span, int64_t work) {
    const int64_t columns = int64_t{span.max.x} - span.min.x + 1;
    const int64_t rows = int64_t{span.max.y} - span.min.y + 1;
    if (columns > kMostCells || rows > kMostCells || columns * rows > kMostCells) return false;
    // Each cell is set and read once, and costs about half what a change costs the columns.
    return columns * rows <= 2 * work;
  }

  // In `cells`, whose memory it takes over for its own.
  ChangeGrid(const PzIRect& span, std::vector<int>& cells)
      : left_(span.min.x),
        top_(span.min.y),
        columns_(static_cast<size_t>(int64_t{span.max.x} - span.min.x + 1)),
        rows_(static_cast<size_t>(int64_t{span.max.y} - span.min.y + 1)),
        cells_(cells) {
    cells_.assign(columns_ * rows_, 0);
  }

  void Add(const ColumnChange& change) {
    if (change.top == change.bottom) return;
    int* const column = &cells_[static_cast<size_t>(int64_t{change.column} - left_) * rows_];
    column[static_cast<size_t>(int64_t{change.top} - top_)] += change.change;
    column[static_cast<size_t>(int64_t{change.bottom} - top_)] -= change.change;
  }

  // Column by column from the left, the rows where the winding is not 0, from the top, as spans
  // [top, bottom).
  template <class Visit>
  void ForEachColumn(Visit visit) const {
    std::vector<int> steps(rows_);  // How the winding changes from the row before, so far.
    std::vector<std::pair<int32_t, int32_t>> covered;
    for (size_t column = 0; column < columns_; ++column) {
      const int* const changes = &cells_[column * rows_];
      covered.clear();
      int winding = 0;
      for (size_t slot = 0; slot < rows_; ++slot) {
        steps[slot] += changes[slot];
        const bool was_inside = winding != 0;
        winding += steps[slot];
        if (was_inside == (winding != 0)) continue;
        const auto row = static_cast<int32_t>(top_ + static_cast<int64_t>(slot));
        if (was_inside) {
          covered.back().second = row;
        } else {
          covered.push_back({row, row});
        }
      }
      visit(static_cast<int32_t>(left_ + static_cast<int64_t>(column)), covered);
    }
  }

 private:
  int32_t left_, top_;
  size_t columns_, rows_;
  std::vector<int>& cells_;  // Column by column.
};

// The number of changes that the edges of `rings` make, each at its columns.
int64_t CountColumnChanges(const PzFillRings& rings) {
  int64_t changes = 0;
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) {
    ForEachEdge(ring, [&](const Edge& edge) {
      const int64_t rows = std::abs(int64_t{edge.to.y} - edge.from.y);
      if (rows > 0) changes += std::min(rows, int64_t{edge.Right()} - edge.Left() + 1);
    });
  });
  return changes;
}

// Where the grid suits the rings, the covers as CoverInRectangles makes them; nothing otherwise.
std::optional<std::vector<PzFillRings>> CoverOnAGrid(const PzFillRings& rings,
                                                     std::vector<int>& cells) {
  const auto [left, right] = std::ranges::minmax(rings.points, {}, &PzIPoint::x);
  const auto [top, bottom] = std::ranges::minmax(rings.points, {}, &PzIPoint::y);
  const PzIRect span{{left.x, top.y}, {right.x, bottom.y}};
  if (!ChangeGrid::Suits(span, CountColumnChanges(rings))) return std::nullopt;
  ChangeGrid grid(span, cells);
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) {
    ForEachEdge(ring, [&](const Edge& edge) {
      AddColumnChanges(
          edge, [&](const ColumnChange& change) { grid.Add(change); },
          [&](SteepEdge steep) {
            while (!steep.IsDone()) grid.Add(steep.Next());
          });
    });
  });
  RectangleBuilder builder;
  grid.ForEachColumn([&](int32_t column, const std::vector<std::pair<int32_t, int32_t>>& covered) {
    builder.SetRows(column, covered);
  });
  return builder.Finish();
}

// Column by column, the rows where the winding is not 0 are those that the rings cover there; a
// rectangle holds them until a column changes them.
std::vector<PzFillRings> CoverInRectangles(const PzFillRings& rings, std::vector<int>& cells) {
  if (auto pieces = CoverOnAGrid(rings, cells)) return std::move(*pieces);
  std::vector<ColumnChange> changes;
  std::vector<SteepEdge> steep_edges;
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) {
    ForEachEdge(ring, [&](const Edge& edge) {
      AddColumnChanges(
          edge, [&](const ColumnChange& change) { changes.push_back(change); },
          [&](const SteepEdge& steep) { steep_edges.push_back(steep); });
    });
  });
  SortByColumn(changes);
  std::ranges::sort(steep_edges, {}, &SteepEdge::Column);
  const auto [top, bottom] = std::ranges::minmax(rings.points, {}, &PzIPoint::y);
  WindingSteps steps(top.y, bottom.y,
                     int64_t{bottom.y} - top.y < WindingSteps::kMostRows
                         ? std::vector<int32_t>()
                         : RowsOfChanges(changes, steep_edges));
  RectangleBuilder builder;
  std::vector<std::pair<int32_t, int32_t>> covered;
  std::vector<SteepEdge> crossing;  // The steep edges that reach the column, all at it.
  auto change = changes.begin();
  auto steep_edge = steep_edges.begin();
  while (change != changes.end() || steep_edge != steep_edges.end() || !crossing.empty()) {
    int32_t column = crossing.empty() ? INT32_MAX : crossing.front().Column();
    if (change != changes.end()) column = std::min(column, change->column);
    if (steep_edge != steep_edges.end()) column = std::min(column, steep_edge->Column());
    for (; steep_edge != steep_edges.end() && steep_edge->Column() == column; ++steep_edge) {
      crossing.push_back(*steep_edge);
    }
    for (; change != changes.end() && change->column == column; ++change) steps.Add(*change);
    for (size_t i = 0; i < crossing.size();) {
      steps.Add(crossing[i].Next());
      if (crossing[i].IsDone()) {
        crossing[i] = crossing.back();
        crossing.pop_back();
      } else {
        ++i;
      }
    }
    steps.Covered(covered);
    builder.SetRows(column, covered);
  }
  return builder.Finish();
}

// Where the edge crosses the line `axis` = `side` strictly between its ends, on the grid point
// nearest to it: measured from the end lower along the axis, whichever way the edge runs.
std::optional<PzIPoint> CrossingOf(const Edge& edge, int32_t side, int32_t PzIPoint::*axis,
                                   int32_t PzIPoint::*other) {
  const auto [low, high] = std::minmax(edge.from, edge.to, [&](PzIPoint a, PzIPoint b) {
    return std::pair(a.*axis, a.*other) < std::pair(b.*axis, b.*other);
  });
  if (!(low.*axis < side && side < high.*axis)) return std::nullopt;
  const double share = static_cast<double>(int64_t{side} - low.*axis) /
                       static_cast<double>(int64_t{high.*axis} - low.*axis);
  const double at = low.*other + share * (static_cast<double>(high.*other) - low.*other);
  PzIPoint crossing;
  crossing.*axis = side;
  crossing.*other = static_cast<int32_t>(std::floor(at + 0.5));
  return crossing;
}

}  // namespace

PzFillRings PzCutToBox(const PzFillRings& rings, const PzIRect& box) {
  PzFillRings cut;
  const auto press = [&](PzIPoint point) {
    return PzIPoint{std::clamp(point.x, box.min.x, box.max.x),
                    std::clamp(point.y, box.min.y, box.max.y)};
  };
  // Along a side, a run of corners winds about the points inside as a line from its first to its
  // last does.
  const auto along_one_side = [&](PzIPoint a, PzIPoint b, PzIPoint c) {
    const auto on = [](int32_t side, int32_t p, int32_t q, int32_t r) {
      return p == side && q == side && r == side;
    };
    return on(box.min.x, a.x, b.x, c.x) || on(box.max.x, a.x, b.x, c.x) ||
           on(box.min.y, a.y, b.y, c.y) || on(box.max.y, a.y, b.y, c.y);
  };
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) {
    std::vector<PzIPoint>& points = cut.points;
    const size_t first = points.size();
    const auto add = [&](PzIPoint point) {
      point = press(point);
      const size_t held = points.size() - first;
      if (held >= 1 && points.back() == point) return;
      if (held >= 2 && along_one_side(points[points.size() - 2], points.back(), point)) {
        points.back() = point;
        if (points[points.size() - 2] == point) points.pop_back();
        return;
      }
      points.push_back(point);
    };
    ForEachEdge(ring, [&](const Edge& edge) {
      if (!box.Contains(edge.from) || !box.Contains(edge.to)) {
        std::array<PzIPoint, 4> crossings;
        size_t count = 0;
        for (const int32_t side : {box.min.x, box.max.x}) {
          if (const auto crossing = CrossingOf(edge, side, &PzIPoint::x, &PzIPoint::y)) {
            crossings[count++] = *crossing;
          }
        }
        for (const int32_t side : {box.min.y, box.max.y}) {
          if (const auto crossing = CrossingOf(edge, side, &PzIPoint::y, &PzIPoint::x)) {
            crossings[count++] = *crossing;
          }
        }
        // On a line, the distance along both axes together grows from its start.
        const auto distance = [&](PzIPoint point) {
          return std::abs(int64_t{point.x} - edge.from.x) +
                 std::abs(int64_t{point.y} - edge.from.y);
        };
        std::sort(crossings.begin(), crossings.begin() + count,
                  [&](PzIPoint a, PzIPoint b) { return distance(a) < distance(b); });
        std::for_each(crossings.begin(), crossings.begin() + count, add);
      }
      add(edge.to);
    });
    while (points.size() > first + 1 && points.back() == points[first]) points.pop_back();
    if (points.size() < first + 3) {
      points.resize(first);
    } else {
      cut.counts.push_back(static_cast<int>(points.size() - first));
    }
  });
  return cut;
}

std::optional<std::vector<PzFillRings>> PzSplitIntoStrips(const PzFillRings& rings,
                                                          size_t edges_per_strip) {
  return PzStripSplitter().Split(rings, edges_per_strip);
}

struct PzStripSplitter::Change : ColumnChange {};

PzStripSplitter::PzStripSplitter() = default;
PzStripSplitter::~PzStripSplitter() = default;

void PzStripSplitter::Release() {
  cells_ = {};
  changes_ = {};
  merged_ = {};
  edge_starts_ = {};
}

void PzStripSplitter::StartWinding(std::span<const PzIPoint> points, std::span<const int> counts,
                                   int64_t height) {
  changes_.clear();
  edge_starts_.clear();
  const auto add = [&](const ColumnChange& change) { changes_.push_back({change}); };
  ForEachRing(points, counts, [&](std::span<const PzIPoint> ring) {
    ForEachEdge(ring, [&](const Edge& edge) {
      edge_starts_.push_back(changes_.size());
      AddColumnChanges(edge, add, [&](SteepEdge steep) {
        while (!steep.IsDone()) add(steep.Next());
      });
    });
  });
  // The changes of each edge come from left to right, so that merging those of the edges two by two
  // sorts them in a few passes, where a figure's edges are few and its changes many.
  std::vector<size_t>& starts = edge_starts_;
  starts.push_back(changes_.size());
  merged_.resize(changes_.size());
  const auto by_column = [](const Change& a, const Change& b) { return a.column < b.column; };
  while (starts.size() > 2) {
    size_t kept = 0;
    for (size_t i = 0; i + 1 < starts.size(); i += 2) {
      const auto at = [&](size_t index) { return static_cast<ptrdiff_t>(starts[index]); };
      const ptrdiff_t end = i + 2 < starts.size() ? at(i + 2) : at(i + 1);
      std::merge(changes_.begin() + at(i), changes_.begin() + at(i + 1),
                 changes_.begin() + at(i + 1), changes_.begin() + end, merged_.begin() + at(i),
                 by_column);
      starts[kept++] = starts[i];
    }
    starts[kept++] = changes_.size();
    starts.resize(kept);
    std::swap(changes_, merged_);
  }
  cells_.assign(static_cast<size_t>(height), 0);
}

bool PzStripSplitter::CoversAnyPoint(std::span<const PzIPoint> points,
                                     std::span<const int> counts) {
  if (points.empty()) return false;
  // Without a branch, for the compiler to compare many at once.
  int32_t top = points.front().y, bottom = top;
  for (const PzIPoint point : points) {
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  const int64_t height = int64_t{bottom} - top;
  if (height > kMostRowsWeighed) return true;
  bool all_on_lines = true;
  ForEachRing(points, counts, [&](std::span<const PzIPoint> ring) {
    all_on_lines = all_on_lines && LiesOnOneLine(ring);
  });
  if (all_on_lines) return false;
  if (height > 0 && CoversPointOfRow(points, counts, static_cast<int32_t>(top + height / 2))) {
    return true;
  }
  // A point is covered where the winding of its row, after the changes at or left of its column,
  // is not 0.
  StartWinding(points, counts, height);
  size_t wound = 0;  // Rows whose winding is not 0.
  for (auto change = changes_.begin(); change != changes_.end();) {
    const int32_t column = change->column;
    for (; change != changes_.end() && change->column == column; ++change) {
      for (int32_t row = change->top; row < change->bottom; ++row) {
        int& winding = cells_[static_cast<size_t>(int64_t{row} - top)];
        wound -= winding != 0;
        winding += change->change;
        wound += winding != 0;
      }
    }
    if (wound > 0) return true;
  }
  return false;
}

bool PzStripSplitter::CoversOnly(std::span<const PzIPoint> points, std::span<const int> counts,
                                 const std::function<bool(PzIPoint)>& allowed) {
  if (points.empty()) return true;
  const auto [top, bottom] = std::ranges::minmax(points, {}, &PzIPoint::y);
  const int64_t height = int64_t{bottom.y} - top.y;
  if (height > kMostRowsWeighed) return false;
  StartWinding(points, counts, height);
  // Rows whose winding is not 0 after the changes at a column are covered up to the next.
  for (auto change = changes_.begin(); change != changes_.end();) {
    const int32_t column = change->column;
    for (; change != changes_.end() && change->column == column; ++change) {
      for (int32_t row = change->top; row < change->bottom; ++row) {
        cells_[static_cast<size_t>(int64_t{row} - top.y)] += change->change;
      }
    }
    const int32_t next = change != changes_.end() ? change->column : column;
    for (size_t row = 0; row < cells_.size(); ++row) {
      if (cells_[row] == 0) continue;
      for (int32_t x = column; x < next; ++x) {
        if (!allowed({x, static_cast<int32_t>(top.y + static_cast<int64_t>(row))})) return false;
      }
    }
  }
  return true;
}

std::optional<std::vector<PzFillRings>> PzStripSplitter::Split(const PzFillRings& rings,
                                                               size_t edges_per_strip) {
  if (rings.points.empty()) return std::nullopt;
  const auto [left, right] = std::ranges::minmax(rings.points, {}, &PzIPoint::x);
  if (int64_t{right.x} - left.x < static_cast<int64_t>(rings.points.size())) {
    return CoverInRectangles(rings, cells_);
  }
  std::vector<Edge> edges;
  const std::vector<Column> columns = CornerColumns(rings, edges);
  std::vector<int32_t> cuts = ChooseCuts(columns, edges, std::max<size_t>(edges_per_strip, 1));
  if (cuts.empty()) return std::nullopt;
  const int32_t top = std::ranges::min(rings.points, {}, &PzIPoint::y).y;
  StripBuilder builder(std::move(cuts), top);
  ForEachRing(rings, [&](std::span<const PzIPoint> ring) { builder.AddRing(ring); });
  return builder.Finish();
}

}  // namespace pz
