#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/geometry/polygon_list.h"
#include "graphics/style/pen.h"

namespace pz {

class PzDsTx;
class PzStroker;

// The dashes that lines of one pen, drawn one after another with nothing between them, have put
// on a device of pixels. A dash whose ends both land within a pixel of those of one of them adds
// nothing that shows but pixels one over, and is left out, and so is a line whose every dash does:
// parallel grid and guide lines that share device pixels then cost what those pixels do. It keeps
// the latest dashes and lines, in fixed room.
class PzDashMemory {
 public:
  // Forgets every dash unless it holds those of `pen`, in units of which the device's pixels span
  // at most `pixels_per_unit` in any direction.
  void Use(const PzPen& pen, float pixels_per_unit);
  void Forget();
  // Whether a dash from `from` to `to` repeats one remembered; else remembers it.
  bool Repeats(PzFPoint from, PzFPoint to);
  // Whether the straight line from `from` to `to` is one that was drawn with all its dashes, moved
  // by less than a pixel: its own dashes then all are.
  bool RepeatsLine(PzFPoint from, PzFPoint to) const;
  void RememberLine(PzFPoint from, PzFPoint to);

 private:
  struct Line {
    PzFPoint from, along;
  };

  struct Cells {
    int32_t from_x, from_y, to_x, to_y;
    bool operator==(const Cells&) const = default;
  };

  std::optional<PzPen> pen_;
  double pixels_per_unit_ = 0;
  std::vector<std::optional<Cells>> slots_;
  std::array<Line, 8> lines_;
  size_t line_count_ = 0;
};

// Turns lines into the shapes that a pen would ink, dashes included, for a surface that cannot hand
// the pen to a device. The pen's width is in the lines' own unit; one without a usable width draws
// a solid line of width 1.
class PzDashWalker {
 public:
  explicit PzDashWalker(const PzPen& pen);

  // Fills the shapes in the pen's colour; false when the surface fails. With `memory`, which holds
  // the dashes of this pen in the surface's units, leaves out on a device of pixels the dashes that
  // repeat those of earlier lines and remembers its own; a line drawn whole has it forget them.
  bool Draw(const PzPolygonList& lines, bool closed, PzDsTx& surface,
            PzDashMemory* memory = nullptr) const;
  // The outlines of the shapes, merged where they overlap. A long line comes in several.
  PzPolygonList Collect(const PzPolygonList& lines, bool closed) const;

 private:
  using DotSink = std::function<void(PzFPoint center)>;

  void Walk(const PzPolygonList& lines, bool closed, PzStroker& stroker, const DotSink& dot,
            PzDashMemory* memory) const;
  // False when `memory` left out a dash.
  bool WalkDashes(const PzPolygon& line, bool closed, PzStroker& stroker, const DotSink& dot,
                  PzDashMemory* memory) const;

  PzPen pen_;
};

}  // namespace pz
