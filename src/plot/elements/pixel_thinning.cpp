#include "plot/elements/pixel_thinning.h"

#include <algorithm>
#include <cmath>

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

  PzFPoint Anchor() const { return anchor_; }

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

}  // namespace

PzPolygon ThinToPixels(const PzPolygon& curve, const std::function<PzFPoint(PzFPoint)>& to_pixels) {
  PzPolygon kept;
  if (curve.empty()) return kept;
  kept.AppendVertex(curve[0]);
  Sleeve sleeve(to_pixels(curve[0]));
  PzFPoint before = sleeve.Anchor();
  size_t last_kept = 0;
  for (size_t index = 1; index < curve.size(); ++index) {
    const PzFPoint pixel = to_pixels(curve[index]);
    if (!sleeve.Takes(pixel) && last_kept != index - 1) {
      last_kept = index - 1;
      kept.AppendVertex(curve[last_kept]);
      sleeve = Sleeve(before);
      sleeve.Takes(pixel);
    }
    before = pixel;
  }
  if (last_kept != curve.size() - 1) kept.AppendVertex(curve[curve.size() - 1]);
  return kept;
}

}  // namespace pz
