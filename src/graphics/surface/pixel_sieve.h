#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "graphics/surface/surface.h"

namespace pz {

// Leaves out a line that a device of pixels paints as the line drawn just before it: in the same
// pen, with its points on the same device pixels, and nothing drawn between the two. Where the
// device does not tell its pixels, as a metafile does not, every line is drawn.
class PzPixelSieve {
 public:
  // The target outlives the sieve.
  explicit PzPixelSieve(const PzDs& target) : target_(target) {}

  // Whether to draw a line through `points`, at most three, in the target's units. A line drawn
  // becomes the one that the next is compared with.
  bool Passes(const PzPen& pen, std::initializer_list<PzFPoint> points);
  // Something else was drawn: the next line is drawn.
  void Forget() { last_.reset(); }

 private:
  struct Line {
    PzPen pen;
    std::array<PzIPoint, 3> pixels;
    size_t count = 0;

    bool operator==(const Line&) const = default;
  };

  const PzDs& target_;
  std::optional<Line> last_;
};

}  // namespace pz
