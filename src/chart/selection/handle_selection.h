#pragma once

#include <vector>

#include "chart/selection/item_selection.h"
#include "foundation/geometry/point_list.h"

namespace pz {

class PzBackdrop;
class PzPict;

// The selection of a part as the user meets it: small black squares on the part, by which some
// kinds can be dragged, and a place to paste a picture. This base has no handles, and stands for
// the chart as a whole.
class PzChHandleSelection : public PzCopyable<PzChHandleSelection, PzChartItemSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChHandleSelection"};

  using PzCopyable::PzCopyable;

  // Finds the handles anew; `Hide` takes them away where they were drawn.
  void Show() final;
  void Hide() final;
  // Only at a handle that is shown.
  bool ContainsPoint(PzIPoint point) override;
  PzRef<PzCursor> GetCursor() const override;
  PzError Paste() override;

 protected:
  // Pixels from the middle of a handle to its edges.
  static constexpr int kHandleReach = 3;

  static bool IsOnHandle(PzIPoint point, PzIPoint handle);
  // A copy of `backdrop`, which may be null, with the picture in its fill.
  static PzRef<PzBackdrop> WithPicture(const PzBackdrop* backdrop, PzRef<PzPict> picture);

  // Called for a laid-out chart that has the part, with the surface prepared for its section.
  virtual void GetHandlePoints(PzDs3d&, PzPointList& /*points*/) const {}
  // A handle outside the part's section is not shown.
  virtual bool MayShowHandle(const PzDs3d& surface, PzIPoint handle) const;
  virtual void PastePicture(PzRef<PzPict> picture);

  // Whether the user may change the chart, and the host's handler has left the press standing.
  bool MayDrag() const;
  // Moves the frame, or the edges of the grabbed handle, within the window.
  void BeginDrag();
  // Inverts a dotted outline, which the next erasing of the frame takes away.
  void InvertOutline(const PzPointList& corners);
  // A way across the window, with y up.
  PzFPoint DeviceToTwips(PzIPoint travel) const;

 private:
  void FindHandles(PzDs3d& surface);
  void InvertHandles() const;

  std::vector<PzIPoint> handles_;
};

}  // namespace pz
