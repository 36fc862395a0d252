#pragma once

#include <optional>
#include <vector>

#include "foundation/geometry/point_list.h"
#include "graphics/pick/pick_result.h"
#include "graphics/surface/surface.h"

namespace pz {

// A surface that draws nothing, and finds the object whose primitives lie under a point: inside a
// filled shape, or near a line.
class PzPickSurface final : public PzDsTx {
 public:
  // Takes the units and the direction of `imitated`, which outlives it.
  PzPickSurface(PzTx& text_driver, const PzDs& imitated)
      : PzDsTx(text_driver), imitated_(imitated) {}

  // The point is the centre of `area`, and a line is hit within half the area's width of it. `mode`
  // is not 0, and is for painters to read.
  void BeginPick(int mode, const PzFRect& area);
  // Tells the object that was hit; false when there is none.
  bool EndPick();
  bool HasCurrentObject() const { return current_target_ != nullptr; }

  int GetPickMode() const override { return mode_; }
  PzIRect GetPickRect() const override { return ToIRect(area_); }
  PzIPoint GetPickPoint() const override { return ToIPoint(area_.Center()); }
  void BeginObject(PzPickTarget* target, PzPickId id = nullptr) override;
  void SetCurrentObject(PzPickTarget* target, PzPickId id = nullptr) override;
  void ClearCurrentObject() override { SetCurrentObject(nullptr); }

  bool IsDevice() const override { return imitated_.IsDevice(); }
  PzIPoint GetResolution() const override { return imitated_.GetResolution(); }
  // That of the device the chart is shown on, so that what is thinned for its pixels is hit where
  // they show it.
  std::optional<float> DevicePixelsPerUnit() const override {
    return imitated_.DevicePixelsPerUnit();
  }

  using PzDsTx::Line, PzDsTx::PushClip, PzDsTx::Rectangle, PzDsTx::TextOut;
  PzError PushClip(const PzFRect& rect) override;
  void PopClip() override;
  bool Line(PzFPoint from, PzFPoint to, const PzPen& pen) override;
  bool Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) override;
  bool Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) override;
  bool Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) override;
  bool Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
            bool closed) override;
  // As Polyline of each line, without a list of them.
  bool DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) override;
  // Both are hit like a filled box; that of a text is never turned.
  bool TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float angle) override;
  bool DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) override;

 private:
  bool IsListening() const;
  // The pick area in the coordinates of the primitives.
  PzFRect LocalArea() const { return area_.Moved(ToFPoint(GetOrigin()) * -1); }
  void Offer(bool exact, float distance = 0);

  const PzDs& imitated_;
  int mode_ = 0;
  PzFRect area_;
  PzPickTarget* current_target_ = nullptr;
  PzPickId current_id_ = nullptr;
  PzPickResult result_;
  std::vector<PzFRect> clips_;  // Each within the one before.
  PzPointList outline_;
};

}  // namespace pz
