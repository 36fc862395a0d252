/*
 * Draws lines and bubbles placed by values on both axes, with their labels and guide lines. Two
 * guide lines join a point to the baseline, one upright and one level, and the single setting
 * guide_lines.x turns on both. A line gathers those of its points into one call, while a bubble
 * draws its own two along with its body.
 */
#include "plot/elements/xy_elements.h"

#include <vector>

#include "graphics/solid/surface3d.h"

namespace pz {

void PzXY2dElement::DrawLabels(PzDs3d& surface, const PzFRect& content) const {
  DrawPointLabelsAround(surface, content);
  // The clip lasts to the end of the method, so the labels come before it to stay uncut. If it
  // fails, the markers are left out.
  const PzScopedClip clip(surface, shape_.axis_rect);
  if (!Failed(clip.Error())) DrawMarkers(surface);
}

void PzXY2dElement::DrawGuideLines(PzDs3d& surface) const {
  const PzSeries& series = GetSeries();
  const PzGuideLines& guides = series.Settings().guide_lines;
  if (!guides.x) return;
  std::vector<PzFPoint> ends;
  ForEachPoint([&](int index, const PzLinePoint& point) {
    const bool marked = series.GetPointMarker(index).shown ||
                        series.GetPointLabelPlacement(index) != LabelLocation::kNone;
    // Smoothing can part the two: the marker keeps the point's own place, while the value lies on
    // the curve.
    const PzFPoint end = marked ? point.marker : point.value;
    // The ends go in pairs. With the baseline at (0, 0), a point at (300, 200) adds the lines from
    // (300, 0) and from (0, 200).
    for (const PzFPoint start : {PzFPoint{end.x, shape_.baseline.y}, {shape_.baseline.x, end.y}}) {
      ends.push_back(start);
      ends.push_back(end);
    }
  });
  surface.DrawLines(ends, guides.pen);
}

bool PzBubble2dElement::PrecedesData(const PzDataElement& other) const {
  const auto* bubble = dynamic_cast<const PzBubble2dElement*>(&other);
  // Equal radii give false both ways, which keeps the order strict.
  return bubble ? bubble_.radii.x > bubble->bubble_.radii.x : PzDataElement::PrecedesData(other);
}

void PzBubble2dElement::DrawBody(PzDs3d& surface) const {
  const PzSeries& series = GetSeries();
  const auto target = series.RegisterHitTarget(surface, StartPage::kFill, GetPoint());
  surface.Ellipse(bubble_, series.GetPointBrush(GetPoint()), series.GetPointPen(GetPoint()));

  const PzGuideLines& guides = series.Settings().guide_lines;
  if (!guides.x) return;
  const auto [x, y] = bubble_.center;
  // Both lines stop at the rim: a centre at x 500 with a radius of 50 ends this one at 450.
  surface.Line(PzFPoint{baseline_.x, y}, PzFPoint{x - bubble_.radii.x, y}, guides.pen);
  surface.Line(PzFPoint{x, baseline_.y}, PzFPoint{x, y - bubble_.radii.y}, guides.pen);
}

void PzBubble2dElement::DrawLabels(PzDs3d& surface, const PzFRect& content) const {
  DrawPointLabelAround(surface, GetPoint(), bubble_.center, bubble_.radii, content);
}

void PzBubble2dElement::AppendHandlePoints(PzDs3d& surface, int, PzPointList& handles) const {
  const auto [x, y] = bubble_.radii;
  for (const PzFPoint rim : {PzFPoint{0, y}, PzFPoint{0, -y}, PzFPoint{x, 0}, PzFPoint{-x, 0}}) {
    handles.Add(surface.ProjectPoint(PzFPoint3::FromFPoint(bubble_.center + rim)));
  }
}

}  // namespace pz
