#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/geometry/rect.h"
#include "foundation/object/error.h"

namespace pz {

class PzRingCrossings;

struct PzPolygonVertex : PzFPoint {
  constexpr PzPolygonVertex(PzFPoint point = {}, bool has_edge = true)
      : PzFPoint(point), edge(has_edge) {}

  constexpr PzFPoint Point() const { return *this; }
  void Members(PzArchive& archive);

  bool edge;  // A solid made of the polygon shows its edge at this vertex.
  bool mark = false;
  // The edge to the next vertex lies inside a polygon drawn before this one, so that a solid shows
  // no line and no wall along it.
  bool inner = false;
};

// What a painter hangs on one polygon for the 3D surface. Nothing is owned.
struct PzPolygonTags {
  const void* brush = nullptr;
  const void* pen = nullptr;
  void* owner = nullptr;
};

// The room that merging takes besides the two rings. One that merges many pairs keeps it from one
// merge to the next.
class PzMergeRoom {
 public:
  PzMergeRoom();
  PzMergeRoom(const PzMergeRoom&) = delete;
  ~PzMergeRoom();

 private:
  friend class PzPolygon;
  struct Buffers;
  std::unique_ptr<Buffers> buffers_;
};

// One closed ring, with the interface of a vector. Its bounds grow with every vertex added, and do
// not follow a vertex that is moved or removed.
class PzPolygon {
 public:
  using value_type = PzPolygonVertex;

  bool empty() const { return vertices_.empty(); }
  size_t size() const { return vertices_.size(); }
  const PzPolygonVertex* data() const { return vertices_.data(); }
  PzPolygonVertex& operator[](size_t index) { return vertices_[index]; }
  const PzPolygonVertex& operator[](size_t index) const { return vertices_[index]; }
  auto begin() { return vertices_.begin(); }
  auto end() { return vertices_.end(); }
  auto begin() const { return vertices_.begin(); }
  auto end() const { return vertices_.end(); }
  void reserve(size_t room) { vertices_.reserve(room); }
  // Also drops the tags.
  void clear();
  // A vertex at the place of the last one only adds its edge to that one.
  void push_back(const PzPolygonVertex& vertex) {
    if (!empty() && vertices_.back().Point() == vertex.Point()) {
      vertices_.back().edge |= vertex.edge;
    } else {
      AppendVertex(vertex);
    }
  }

  const PzFRect& Bounds() const { return bounds_; }
  bool Contains(PzFPoint point) const;

  // Appends whatever the last vertex is.
  void AppendVertex(const PzPolygonVertex& vertex) {
    if (empty()) bounds_ = {vertex, vertex};
    bounds_.Include(vertex);
    vertices_.push_back(vertex);
  }
  // Inserts before `index`, which may be the size. A vertex at the place of either neighbour only
  // gives that one its edge flag, and the answer is false.
  bool InsertVertex(const PzPolygonVertex& vertex, size_t index);
  void RemoveVertex(size_t index) { vertices_.erase(vertices_.begin() + index); }
  // A vertex to go into the edge that starts at the corner `corner`.
  struct CornerVertex {
    size_t corner;
    PzPolygonVertex vertex;
  };
  // As InsertVertex of each in turn before the index after its corner, where the corners run from
  // the last back, so that each stays where it was. The time grows with the vertices of both, and
  // not with their product.
  void InsertAfterCorners(std::span<const CornerVertex> vertices);

  // Makes this ring the outline of both, which must turn the same way, and empties the other,
  // unless they lie apart. The crossings get `edge` as their flag. kNotDone, with both rings left
  // as they were, when no outline closes around both; running out of memory leaves them so too.
  PzError MergeWith(PzPolygon& other, bool edge);
  PzError MergeWith(PzPolygon& other, bool edge, PzMergeRoom& room);
  // Marks as inner the edges of this ring that lie inside `earlier` and farther than `reach` from
  // its outline, splitting them where that changes; the new vertices are no corners. Where the two
  // rings overlap along so many edges that comparing them would cost far more than their corners,
  // marks nothing and answers false.
  bool MarkEdgesInside(const PzPolygon& earlier, float reach);

  PzPolygonTags tags;

 private:
  friend PzRingCrossings PzInsertCrossings(PzPolygon& a, PzPolygon& b, bool edge);

  class ScopedRestore;

  enum class Walked { kOutline, kInside, kFailed };
  // How a walk goes on at a crossing: onto the other ring, or along the edge that leads furthest
  // to the outside of both rings, which turn the way named.
  enum class Turning { kNone, kAnticlockwise, kClockwise };
  // Walks around this ring and the other, whose crossings are vertices of both, into the room's
  // outline.
  Walked WalkAround(const PzPolygon& other, PzMergeRoom::Buffers& buffers, Turning turning) const;

  // Keeps this ring's tags.
  void TakeVertices(PzPolygon& other);

  std::vector<PzPolygonVertex> vertices_;
  PzFRect bounds_;
};

}  // namespace pz
