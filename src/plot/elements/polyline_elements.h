// The elements that show a whole series as one line or one area.
#pragma once

#include "graphics/solid/matrix4.h"
#include "graphics/solid/surface3d.h"
#include "graphics/surface/surface.h"
#include "plot/elements/data_element.h"

namespace pz {

struct PzLinePoint {
  enum State {
    kPresent,
    kEmpty,    // It has a place, but no marker, label or guide line.
    kUndated,  // Not even a place.
  };

  bool IsMissing() const { return state != kPresent; }

  State state = kPresent;
  double amount = 0;  // On the value axis, with the series below.
  PzFPoint marker;
  PzFPoint value;  // Where the drawn line passes it, which smoothing may put elsewhere.
};

struct PzStatSegment {
  StatLine line;
  PzFPoint from;
  PzFPoint to;
};

// A series in its own plane, where x runs along the X axis and y along the value axis.
struct PzPolylineShape {
  PzPolygonList path;               // Vertices with the edge flag carry the series' handles.
  std::vector<PzLinePoint> points;  // By point, whichever way the path runs.
  std::vector<PzStatSegment> statistics;
  PzFPoint baseline;  // Where guide lines end that have no series to stand on.
  PzFRect axis_rect;  // Of a flat plot.

  // The plane is the front of a solid, in a plot that has depth.
  PzMatrix4 transform;
  Face face = Face::kFront;
  float depth = 0;
};

// A line as a ribbon, and the base of the family.
class PzPolyline3dElement : public PzDataElement, private PzPickTarget {
 public:
  explicit PzPolyline3dElement(PzElementPlace place, LabelPass label_pass = LabelPass::kWithBody)
      : PzDataElement(std::move(place), label_pass) {}

  // The method fills it once the element is in the tree.
  PzPolylineShape& Shape() {
    ribbon_ = {};
    drawn_for_.reset();
    return shape_;
  }
  // The solids of a stack hide parts of each other, so they are drawn as one: by the element that
  // has joined last.
  void JoinStack();

  std::optional<PzFPoint> GetBasePoint(int point) const override;
  std::optional<PzFPoint> GetValuePoint(int point) const override;
  void AppendHandlePoints(PzDs3d& surface, int point, PzPointList& handles) const final;
  std::optional<int> HitTest(PzDs3d& surface, PzIPoint where, int tolerance) const final;

 protected:
  void DrawStacked(PzDs3d& surface) const override;
  void DrawLabels(PzDs3d& surface, const PzFRect& content) const override;

  // All of these work in the series' plane.
  virtual void DrawShape(PzDs3d& surface) const;
  virtual void DrawGuideLines(PzDs3d& surface) const;
  virtual void DrawMarkers(PzDs3d& surface) const;
  // The point labels and the series label, each beside its marker rather than along its span.
  void DrawPointLabelsAround(PzDs3d& surface, const PzFRect& content) const;
  // The path as the surface shows it. A pick takes that of the draw before it.
  const PzPolygonList& DrawnPath(PzDs3d& surface) const;
  // A pick of what is drawn meanwhile finds the point that is nearest to the mouse.
  PzScopedHitTarget RegisterNearestPoint(PzDs3d& surface, StartPage page) const;
  // Null outside the series.
  const PzLinePoint* FindPoint(int point) const;
  // Calls `visit(index, point)` for those that are not missing.
  void ForEachPoint(const std::function<void(int, const PzLinePoint&)>& visit) const;

  PzPolylineShape shape_;

 private:
  void DrawBody(PzDs3d& surface) const final;
  void OnPicked(PzPickId) final;
  // The polygons whose extrusion is the element's share of a stack.
  virtual PzPolygonList GetStackSegments() const;

  void DrawStack(PzDs3d& surface) const;
  void DrawSeriesLabel(PzDs3d& surface, PzFPoint PzLinePoint::*anchor,
                       const PzFRect& content) const;

  // Where a unit of the plane falls on the device, how many pixels it spans, and how far from the
  // line a stroke of the series' pen on the plane reaches in them where its joins are not round
  // (0 where they are, and for a ribbon).
  struct DeviceScale {
    bool operator==(const DeviceScale&) const = default;
    float pixels_per_unit;
    PzFPoint origin, corner;
    float pen_reach = 0;
  };

  PzRef<PzSeriesStack> stack_;
  mutable std::optional<DeviceScale> drawn_for_;  // Of `drawn_path_`, which stands for the path.
  mutable PzPolygonList drawn_path_;
  mutable PzStrokeOutlines ribbon_;         // Of the drawn path.
  mutable int nearest_point_ = kAllPoints;  // Of the running pick.
};

// An area or a row of steps as a solid.
class PzPolygon3dElement final : public PzPolyline3dElement {
 public:
  using PzPolyline3dElement::PzPolyline3dElement;

 private:
  void DrawShape(PzDs3d& surface) const override;
  PzPolygonList GetStackSegments() const override { return shape_.path; }
};

// A flat line, with its statistic lines.
class PzPolyline2dElement : public PzPolyline3dElement {
 public:
  explicit PzPolyline2dElement(PzElementPlace place)
      : PzPolyline3dElement(std::move(place), LabelPass::kDeferred) {}

 protected:
  void DrawShape(PzDs3d& surface) const override;
  void DrawMarkers(PzDs3d& surface) const override;

 private:
  void DrawStacked(PzDs3d&) const final {}
};

// A flat area or row of steps, or only the line around one.
class PzPolygon2dElement : public PzPolyline2dElement {
 public:
  explicit PzPolygon2dElement(PzElementPlace place, bool filled = true)
      : PzPolyline2dElement(std::move(place)), filled_(filled) {}

 private:
  void DrawShape(PzDs3d& surface) const final;
  void DrawOutline(PzDs3d& surface) const;

  bool filled_;
};

}  // namespace pz
