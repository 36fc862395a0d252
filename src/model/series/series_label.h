#pragma once

#include <optional>

#include "foundation/geometry/point_list.h"
#include "graphics/style/color.h"
#include "graphics/text/text_block.h"
#include "model/series/series_settings.h"

namespace pz {

class PzDs3d;

// Where a label goes, in twips of the surface's current plane.
struct PzLabelPlacement {
  PzIPoint anchor;  // Of the block's first corner,
  PzIPoint offset;  // and how far the user has moved it from there.
  LeaderLine line = LeaderLine::kNone;
  PzIPoint target;  // Of the leader line.
};

// The label of a series or of a data point. It remembers where on the device it was last drawn.
class PzSeriesLabel final : public PzStored<PzSeriesLabel, PzTextBlock> {
 public:
  static constexpr PzClassInfo kClass{"PzSeriesLabel"};

  PzError Assign(const PzSeriesLabel& other);

  // The colour that a number format has chosen in place of the font's.
  void SetLabelColor(std::optional<PzColor> color) { color_ = color; }
  // Moves the label and draws it, pushed inside `bounds` of the chart's plane, with its leader
  // line.
  PzError PlaceAndDraw(PzDs3d& surface, const PzLabelPlacement& placement, const PzFRect& bounds);

  // For whoever moves and draws the label without PlaceAndDraw.
  void SetAnchor(const PzDs3d& surface, PzIPoint anchor);
  void BuildOutline(const PzDs3d& surface);
  // In device units. The outline is the four corners, or empty before the first drawing.
  PzIPoint GetProjectedAnchor() const { return projected_anchor_; }
  const PzPointList& GetOutline() const { return outline_; }

 private:
  friend PzStored;
  PzColor TextColor() const override { return color_.value_or(GetFont().color); }
  void DrawLeaderLine(PzDs3d& surface, LeaderLine line, PzIPoint target) const;

  std::optional<PzColor> color_;
  PzIPoint projected_anchor_;
  PzPointList outline_;
};

}  // namespace pz
