#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/geometry/point3.h"
#include "foundation/geometry/polygon.h"

namespace pz {

class PzDs3dBase;
class PzMatrix4;
class PzPolygonList;

// The wall that one edge of a polygon becomes when it is pushed along z.
struct PzWallFacet {
  std::array<PzFPoint3, 4> Corners(float depth) const {
    return {{{to.x, to.y, 0}, {from.x, from.y, 0}, {from.x, from.y, depth}, {to.x, to.y, depth}}};
  }

  const PzPolygon* polygon;
  PzPolygonVertex from;
  PzPolygonVertex to;
  int32_t shade;
};

// The walls of an extrusion that face the viewer, and the order in which to paint them. It keeps
// its storage from one extrusion to the next.
//
// All walls span the same range of z, so a line of sight meets them in the order in which its
// shadow on the x-y plane meets their edges. Ordering is therefore a sweep over those edges, in
// which each is compared with a logarithmic number of the others.
class PzFacetStore {
 public:
  // The order is then the last wall first.
  void BuildWalls(const PzDs3dBase& surface, const PzPolygonList& polygons, float depth);
  // Moves each wall behind those that it hides. Walls that cut through each other, or hide each
  // other in a ring, have no right order, and are all painted still.
  void BuildOrder(const PzMatrix4& model_to_eye);

  std::span<const uint32_t> GetOrder() const { return order_; }
  const PzWallFacet& operator[](uint32_t index) const { return walls_[index]; }

 private:
  class Sight;
  // The bearings under which a wall is seen.
  struct Span {
    double begin;
    double end;
    uint32_t wall;
  };
  struct PzFacetLink {
    uint32_t farther;
    uint32_t nearer;
    auto operator<=>(const PzFacetLink&) const = default;
  };

  void CollectSpans(const Sight& sight);
  void LinkNeighbours(const Sight& sight);
  void SortByLinks();

  std::vector<PzWallFacet> walls_;
  std::vector<uint32_t> order_;

  std::vector<Span> spans_;
  std::vector<uint32_t> by_end_;    // Spans.
  std::vector<uint32_t> in_sight_;  // Spans at the current bearing, the nearest first.
  std::vector<PzFacetLink> links_;
  std::vector<int32_t> waiting_;  // For each wall, the unpainted ones that it hides.
  std::vector<uint32_t> ready_;   // A heap of walls.
};

}  // namespace pz
