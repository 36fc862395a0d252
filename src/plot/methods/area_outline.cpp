/*
 * Builds the ring in one sweep from left to right over both chains. Two cursors set out from the
 * same leftmost vertex. In each turn the one whose next vertex is nearer moves to it, and the
 * other moves to the same x, so that their heights can be compared. The vertices gather in a top
 * and a bottom chain, which Ring joins at the end.
 */
#include "plot/methods/area_outline.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace pz {
namespace {

using Chain = std::vector<PzPolygonVertex>;

bool RunsRightwards(const PzPolygon& chain) {
  constexpr float kRounding = 0.5f;
  const auto turns_back = [](PzFPoint from, PzFPoint to) { return to.x < from.x - kRounding; };
  return std::ranges::adjacent_find(chain, turns_back) == chain.end();
}

PzPolygon Ring(const auto& there, const auto& back) {
  PzPolygon ring;
  for (const PzPolygonVertex& vertex : there) ring.push_back(vertex);
  for (const PzPolygonVertex& vertex : std::views::reverse(back)) ring.push_back(vertex);
  // For an empty ring this wraps round to a huge index, which the size test below keeps from being
  // used.
  const size_t last = ring.size() - 1;
  if (ring.size() > 1 && ring[0].Point() == ring[last].Point()) ring.RemoveVertex(last);
  return ring;
}

// A place on a chain, which only moves on.
class Cursor {
 public:
  // The chain is led from `start` and on to `end`.
  Cursor(const PzPolygonVertex& start, const PzPolygon& chain, const PzPolygonVertex& end)
      : chain_(chain.begin(), chain.end()), place_(start) {
    // Both cursors thus cover the same stretch of X, even where one chain is shorter than the
    // other.
    chain_.insert(chain_.begin(), start);
    chain_.push_back(end);
  }

  bool AtEnd() const { return next_ == chain_.size(); }
  // Infinity lets the other chain lead until it has ended too.
  float NextX() const { return AtEnd() ? HUGE_VALF : chain_[next_].x; }
  PzFPoint Place() const { return place_; }

  const PzPolygonVertex& MoveToVertex() {
    place_ = chain_[next_];
    return chain_[next_++];
  }
  // No further than the next vertex. It stays at the foot of an upright edge.
  void MoveTo(float x) {
    if (AtEnd()) return;
    const PzFPoint from = chain_[next_ - 1];
    const PzFPoint to = chain_[next_];
    // An upright edge would divide by 0 here.
    if (to.x > from.x) place_ = {x, std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x))};
  }

 private:
  Chain chain_;
  size_t next_ = 1;
  PzFPoint place_;
};

}  // namespace

PzPolygon OutlineBetween(const PzPolygon& line, const PzPolygon& base) {
  if (line.empty() || base.empty() || !RunsRightwards(line) || !RunsRightwards(base)) {
    return Ring(line, base);
  }
  const auto further_left = [](PzFPoint a, PzFPoint b) { return a.x < b.x; };
  // On equal x the line's own vertex is taken, here and for the end.
  const PzPolygonVertex start = std::min(line[0], base[0], further_left);
  const PzPolygonVertex end = std::max(line[line.size() - 1], base[base.size() - 1], further_left);

  Chain top{start}, bottom{start};
  Cursor higher(start, line, end), lower(start, base, end);
  while (!higher.AtEnd() || !lower.AtEnd()) {
    const PzFPoint from = higher.Place();
    const float gap_before = from.y - lower.Place().y;
    const bool higher_leads = higher.NextX() <= lower.NextX();
    const PzPolygonVertex vertex = (higher_leads ? higher : lower).MoveToVertex();
    (higher_leads ? lower : higher).MoveTo(vertex.x);

    const PzFPoint to = higher.Place();
    const float gap = to.y - lower.Place().y;
    const bool crossed = gap < 0;
    if (crossed) {
      // The gap shrinks evenly between two stops: from 30 before to -10 after, the crossing lies
      // 30 / 40, or three quarters, of the way along.
      const PzFPoint crossing = from + (to - from) * (gap_before / (gap_before - gap));
      top.push_back(crossing);
      bottom.push_back(crossing);
      // The vertex added below belongs to the chain that led. If that was the higher one, it is
      // the lower one after the swap, and its vertex goes to the bottom.
      std::swap(higher, lower);
    }
    (higher_leads != crossed ? top : bottom).push_back(vertex);
  }
  return Ring(top, bottom);
}

}  // namespace pz
