#include "plot/elements/pixel_thinning.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace pz {
namespace {

struct Vector {
  double x, y;
};

double Cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }

// The directions from an anchor in which a line passes within the tolerance of every vertex seen
// since, and reaches beyond them all. They lie counterclockwise from `right_` to `left_`, which are
// less than half a turn apart.
class Sleeve {
 public:
  explicit Sleeve(PzFPoint anchor) : anchor_(anchor) {}

  // Whether a line from the anchor to `point` still passes near every vertex before it; if so, it
  // narrows the sleeve to the lines that pass near `point` too.
  bool Takes(PzFPoint point) {
    const Vector to{static_cast<double>(point.x) - anchor_.x,
                    static_cast<double>(point.y) - anchor_.y};
    const double length = std::sqrt(to.x * to.x + to.y * to.y);
    if (!(length >= reach_)) return false;
    if (length <= kThinningTolerance) return true;
    if (is_open_ && (Cross(right_, to) < 0 || Cross(to, left_) < 0)) return false;
    // The lines through the anchor that touch the circle of the tolerance about the point.
    const double sine = kThinningTolerance / length;
    const double cosine = std::sqrt(1 - sine * sine);
    const Vector right{to.x * cosine + to.y * sine, to.y * cosine - to.x * sine};
    const Vector left{to.x * cosine - to.y * sine, to.y * cosine + to.x * sine};
    if (!is_open_ || Cross(right_, right) > 0) right_ = right;
    if (!is_open_ || Cross(left, left_) > 0) left_ = left;
    is_open_ = true;
    reach_ = length;
    return true;
  }

 private:
  PzFPoint anchor_;
  bool is_open_ = false;  // Until a vertex lies beyond the tolerance.
  Vector right_{}, left_{};
  double reach_ = 0;
};

// The indices of the vertices of `pixels` that the thinned curve keeps, in order; those that
// `must_keep` marks stay whatever the pixels show.
std::vector<size_t> KeptIndices(std::span<const PzFPoint> pixels,
                                const std::vector<bool>& must_keep) {
  std::vector<size_t> kept{0};
  Sleeve sleeve(pixels[0]);
  for (size_t index = 1; index < pixels.size(); ++index) {
    const size_t last_kept = kept.back();
    if (!sleeve.Takes(pixels[index]) && last_kept != index - 1) {
      kept.push_back(index - 1);
      sleeve = Sleeve(pixels[index - 1]);
      sleeve.Takes(pixels[index]);
    }
    if (!must_keep.empty() && must_keep[index] && index != pixels.size() - 1) {
      kept.push_back(index);
      sleeve = Sleeve(pixels[index]);
    }
  }
  if (kept.back() != pixels.size() - 1) kept.push_back(pixels.size() - 1);
  return kept;
}

// Whether a mitred or bevelled join of a pen reaching `pen_reach` from the line could stand out
// from a round one by more than the tolerance where the line turns at `at`.
bool TurnsSharply(PzFPoint before, PzFPoint at, PzFPoint after, double pen_reach) {
  const Vector in{static_cast<double>(at.x) - before.x, static_cast<double>(at.y) - before.y};
  const Vector out{static_cast<double>(after.x) - at.x, static_cast<double>(after.y) - at.y};
  const double lengths = std::hypot(in.x, in.y) * std::hypot(out.x, out.y);
  if (!(lengths > 0)) return false;
  // The outer corner of a mitre lies pen_reach / cos(turn / 2) from the vertex, a bevel's edge
  // pen_reach * cos(turn / 2); the first stands out farther.
  const double half_turn_cosine =
      std::sqrt(std::max(0.0, 1 + (in.x * out.x + in.y * out.y) / lengths) / 2);
  return half_turn_cosine * (pen_reach + kThinningTolerance) < pen_reach;
}

// Marks, about each vertex at which the kept ones turn sharply, the curve's own vertices within
// `pen_reach` of it, and its neighbours; false when there is none.
bool MarkSharpTurns(std::span<const PzFPoint> pixels, std::span<const size_t> kept,
                    double pen_reach, std::vector<bool>& marks) {
  bool any = false;
  const auto near = [&](size_t index, size_t turn) {
    return std::hypot(pixels[index].x - pixels[turn].x, pixels[index].y - pixels[turn].y) <=
           pen_reach;
  };
  for (size_t k = 1; k + 1 < kept.size(); ++k) {
    const size_t turn = kept[k];
    if (!TurnsSharply(pixels[kept[k - 1]], pixels[turn], pixels[kept[k + 1]], pen_reach)) continue;
    if (!any) marks.assign(pixels.size(), false);
    any = true;
    for (size_t index = turn - 1; index > kept[k - 1] && (index == turn - 1 || near(index, turn));
         --index) {
      marks[index] = true;
    }
    for (size_t index = turn + 1; index < kept[k + 1] && (index == turn + 1 || near(index, turn));
         ++index) {
      marks[index] = true;
    }
  }
  if (any) {
    for (const size_t index : kept) marks[index] = true;
  }
  return any;
}

}  // namespace

PzPolygon ThinToPixels(const PzPolygon& curve, const std::function<PzFPoint(PzFPoint)>& to_pixels,
                       float pen_reach) {
  PzPolygon kept;
  if (curve.empty()) return kept;
  std::vector<PzFPoint> pixels;
  pixels.reserve(curve.size());
  for (const PzPolygonVertex& vertex : curve) pixels.push_back(to_pixels(vertex));
  std::vector<size_t> indices = KeptIndices(pixels, {});
  std::vector<bool> marks;
  if (pen_reach > 0 && MarkSharpTurns(pixels, indices, pen_reach, marks)) {
    indices = KeptIndices(pixels, marks);
  }
  for (const size_t index : indices) kept.AppendVertex(curve[index]);
  return kept;
}

}  // namespace pz
