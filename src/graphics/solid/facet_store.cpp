#include "graphics/solid/facet_store.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>

#include "foundation/geometry/polygon_list.h"
#include "graphics/solid/surface3d_base.h"

namespace pz {
namespace {

using Point = PzPoint<double>;
using Row = std::array<double, 3>;

Point Precise(PzFPoint point) { return {point.x, point.y}; }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Dot(const Row& a, const Row& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Row Cross(const Row& a, const Row& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

// The lines of sight, seen from along z. A bearing names one: in a perspective its angle about the
// eye, and else its distance from the one through the origin.
class PzFacetStore::Sight {
 public:
  explicit Sight(const PzMatrix4& eye) {
    const auto row = [&](int r) { return Row{eye.At(r, 0), eye.At(r, 1), eye.At(r, 2)}; };
    const Row along = Cross(row(0), row(1));
    const double determinant = Dot(along, row(3));
    from_a_point_ = determinant != 0;
    if (!from_a_point_) {
      direction_ = Point{along[0], along[1]} * (Dot(along, row(2)) < 0 ? -1 : 1);
      return;
    }
    // The eye is the point whose x, y and weight all come out as 0.
    const auto term = [&](const Row& cofactors, int r) {
      return Point{cofactors[0], cofactors[1]} * (-eye.At(r, 3) / determinant);
    };
    eye_ = term(Cross(row(1), row(3)), 0) + term(Cross(row(3), row(0)), 1) + term(along, 3);
  }

  // Whether bearings jump from pi to -pi.
  bool WrapsAround() const { return from_a_point_; }

  double BearingOf(PzFPoint point) const {
    const Point offset = Precise(point) - eye_;
    return from_a_point_ ? std::atan2(offset.y, offset.x) : Cross(direction_, offset);
  }

  // Both walls are seen under the bearing.
  bool IsNearer(const PzWallFacet& a, const PzWallFacet& b, double bearing) const {
    const auto [x, y] = direction_;
    const Point origin = from_a_point_ ? eye_ : Point{-y, x} * (bearing / (x * x + y * y));
    const Point ray = from_a_point_ ? Point{std::cos(bearing), std::sin(bearing)} : direction_;
    const auto distance = [&](const PzWallFacet& wall) {
      const Point edge = Precise(wall.to) - Precise(wall.from);
      return Cross(Precise(wall.from) - origin, edge) / Cross(ray, edge);
    };
    return distance(a) < distance(b);
  }

 private:
  bool from_a_point_;
  Point eye_;
  Point direction_;
};

void PzFacetStore::BuildWalls(const PzDs3dBase& surface, const PzPolygonList& polygons,
                              float depth) {
  walls_.clear();
  for (const PzPolygon& polygon : polygons) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      if (polygon[i].inner) continue;  // Inside the solid.
      PzWallFacet wall{&polygon, polygon[i], polygon[(i + 1) % polygon.size()]};
      const std::array<PzFPoint3, 4> corners = wall.Corners(depth);
      wall.shade = surface.ShadeFacet(corners[0], corners[1], corners[2]);
      if (wall.shade >= 0) walls_.push_back(wall);
    }
  }
  order_.resize(walls_.size());
  std::iota(order_.rbegin(), order_.rend(), 0);
}

void PzFacetStore::BuildOrder(const PzMatrix4& model_to_eye) {
  const Sight sight(model_to_eye);
  CollectSpans(sight);
  LinkNeighbours(sight);
  SortByLinks();
}

void PzFacetStore::CollectSpans(const Sight& sight) {
  using std::numbers::pi;
  spans_.clear();
  for (uint32_t wall = 0; wall < walls_.size(); ++wall) {
    const auto add = [&](double begin, double end) {
      if (begin < end) spans_.push_back({begin, end, wall});
    };
    const auto [low, high] =
        std::minmax({sight.BearingOf(walls_[wall].from), sight.BearingOf(walls_[wall].to)});
    if (sight.WrapsAround() && high - low > pi) {
      add(-pi, low);
      add(high, pi);
    } else {
      add(low, high);
    }
  }
  std::ranges::sort(spans_, {}, [](const Span& span) { return std::tie(span.begin, span.wall); });
}

// Linking a wall to the one before it and the one behind it, where it comes into sight, orders it
// against all others through theirs.
void PzFacetStore::LinkNeighbours(const Sight& sight) {
  by_end_.resize(spans_.size());
  std::iota(by_end_.begin(), by_end_.end(), 0);
  std::ranges::sort(by_end_, {}, [&](uint32_t span) { return spans_[span].end; });
  in_sight_.clear();
  links_.clear();

  auto ending = by_end_.begin();
  for (uint32_t index = 0; index < spans_.size(); ++index) {
    const Span& span = spans_[index];
    for (; spans_[*ending].end <= span.begin; ++ending) {
      in_sight_.erase(std::ranges::find(in_sight_, *ending));
    }
    const auto behind = std::ranges::partition_point(in_sight_, [&](uint32_t other) {
      const double shared = std::midpoint(span.begin, std::min(span.end, spans_[other].end));
      return sight.IsNearer(walls_[spans_[other].wall], walls_[span.wall], shared);
    });
    if (behind != in_sight_.begin()) links_.push_back({span.wall, spans_[behind[-1]].wall});
    if (behind != in_sight_.end()) links_.push_back({spans_[*behind].wall, span.wall});
    in_sight_.insert(behind, index);
  }
}

// Of the walls that are free to be painted, the last goes first; in a ring, the last of all.
void PzFacetStore::SortByLinks() {
  std::ranges::sort(links_);
  waiting_.assign(walls_.size(), 0);
  for (const PzFacetLink& link : links_) ++waiting_[link.nearer];
  const auto release = [&](uint32_t wall) {
    waiting_[wall] = 0;
    ready_.push_back(wall);
    std::ranges::push_heap(ready_);
  };
  ready_.clear();
  for (uint32_t wall = 0; wall < walls_.size(); ++wall) {
    if (waiting_[wall] == 0) release(wall);
  }

  auto last_waiting = static_cast<uint32_t>(walls_.size() - 1);
  for (uint32_t& wall : order_) {
    if (ready_.empty()) {
      while (waiting_[last_waiting] <= 0) --last_waiting;
      release(last_waiting);
    }
    std::ranges::pop_heap(ready_);
    wall = ready_.back();
    ready_.pop_back();
    for (const PzFacetLink& link :
         std::ranges::equal_range(links_, wall, {}, &PzFacetLink::farther)) {
      if (--waiting_[link.nearer] == 0) release(link.nearer);
    }
  }
}

}  // namespace pz
