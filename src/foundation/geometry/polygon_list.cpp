#include "foundation/geometry/polygon_list.h"

#include <cstdint>
#include <unordered_map>

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/ring.h"

namespace pz {
namespace {

// Merges each half of a run, and then only those polygons that reach into the other half. Taking
// one polygon after the other would walk the growing outline again for each.
//
// A merge that does not absorb the other polygon leaves both as they were, and a merge gives the
// same answer for the same two rings, so a pair is tried again only when one of them has grown
// since: the other at all, the kept one to twice as many absorbed polygons as at the last try.
// Where every piece overlaps every other and their merges fail, trying each again after every
// growth of the kept one would cost the size of its outline for each growth and each piece. Even
// one try of every pair costs the square of the pieces, so a run gives up merging once its merges
// have failed a few times as often as it has pieces: the rest are drawn as they are. Two pieces
// that lie apart are no failure, however their boxes overlap.
class Merger {
 public:
  Merger(std::vector<PzPolygon>& polygons, const std::vector<bool>& edges)
      : polygons_(polygons),
        edges_(edges),
        versions_(polygons.size()),
        failures_left_(kFailuresPerPolygon * polygons.size()) {}

  // Absorbed polygons are left empty. Answers the bounds of the run.
  PzFRect MergeRun(size_t begin, size_t end) {
    if (end - begin == 1) return polygons_[begin].Bounds();
    const size_t middle = begin + (end - begin) / 2;
    PzFRect bounds = MergeRun(begin, middle);
    const PzFRect later_bounds = MergeRun(middle, end);

    seam_.clear();
    for (size_t i = begin; i < end; ++i) {
      const PzFRect& other_half = i < middle ? later_bounds : bounds;
      if (!polygons_[i].empty() && polygons_[i].Bounds().Intersects(other_half)) seam_.push_back(i);
    }
    for (size_t kept = 0; kept < seam_.size() && seam_[kept] < middle; ++kept) {
      // Within its own half a polygon has met all others, until it grows.
      bool grown = Absorb(kept, /*from=*/middle);
      while (grown) grown = Absorb(kept, /*from=*/begin);
    }

    bounds.Include(later_bounds.min);
    bounds.Include(later_bounds.max);
    return bounds;
  }

 private:
  // The versions of both polygons when a pair was last tried and left apart.
  struct Tried {
    uint32_t kept, other;
  };

  bool Absorb(size_t kept, size_t from) {
    const size_t kept_index = seam_[kept];
    PzPolygon& outline = polygons_[kept_index];
    bool grown = false;
    for (size_t next = kept + 1; next < seam_.size() && !outline.empty() && failures_left_ > 0;
         ++next) {
      const size_t other_index = seam_[next];
      PzPolygon& other = polygons_[other_index];
      if (other_index < from || other.empty()) continue;
      if (!outline.Bounds().Intersects(other.Bounds())) continue;
      const uint64_t pair = uint64_t{kept_index} << 32 | other_index;
      const Tried now{versions_[kept_index], versions_[other_index]};
      const auto tried = apart_.find(pair);
      if (tried != apart_.end() && tried->second.other == now.other &&
          now.kept <= 2 * tried->second.kept) {
        continue;
      }
      const PzError merged = outline.MergeWith(other, edges_[other_index], room_);
      if (other.empty()) {
        ++versions_[kept_index];
        grown = true;
      } else {
        apart_.insert_or_assign(pair, now);
        if (merged == PzError::kNotDone) --failures_left_;
      }
    }
    return grown;
  }

  std::vector<PzPolygon>& polygons_;
  const std::vector<bool>& edges_;
  std::vector<size_t> seam_;
  // How often each polygon has absorbed another.
  std::vector<uint32_t> versions_;
  std::unordered_map<uint64_t, Tried> apart_;
  // Ordinary pieces, even in lines of noise, fail less than once each.
  static constexpr size_t kFailuresPerPolygon = 4;
  size_t failures_left_;
  PzMergeRoom room_;
};

}  // namespace

PzPolygonList PzPolygonList::FromPointList(const PzPointList& points) {
  PzPolygonList list;
  for (const auto& part : points) {
    if (!part.empty()) list.NewPart(part.size());
    for (const PzFPoint point : part) list.Add(point);
  }
  return list;
}

void PzPolygonList::AppendPart(const PzPolygonList& other, bool as_new_part, bool forwards,
                               const PzPolygonTags& tags) {
  PzPartChain::AppendPart(other, as_new_part, forwards);
  (as_new_part ? Current() : First()).tags = tags;
}

bool PzPolygonList::Contains(PzFPoint point, bool first_part_only) const {
  return first_part_only ? First().Contains(point) : ChainContains(*this, point);
}

void PzPolygonList::MergeOverlapping(bool edge) {
  std::vector<PzPolygon> polygons = TakeParts();
  const std::vector<bool> edges(polygons.size(), edge);
  *this = Merged(std::move(polygons), edges);
}

PzPolygonList PzPolygonList::Merged(std::vector<PzPolygon> polygons,
                                    const std::vector<bool>& edges) {
  if (!polygons.empty()) Merger(polygons, edges).MergeRun(0, polygons.size());
  std::erase_if(polygons, [](const PzPolygon& polygon) { return polygon.empty(); });
  PzPolygonList merged;
  merged.SetParts(std::move(polygons));
  return merged;
}

}  // namespace pz
