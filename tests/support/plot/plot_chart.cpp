/*
 * Gives the chart the painters and methods of the factories, changes its settings and measures
 * what comes out. A change of type or stacking ends with Reorder, because the kept series order
 * would otherwise be out of date. Some questions are answered by projecting through the surface,
 * others from the calls that the device recorded.
 */
#include "support/plot/plot_chart.h"

#include <algorithm>
#include <cmath>

#include "plot/methods/method_factory.h"
#include "plot/painters/painter_factory.h"
#include "support/graphics/canvas.h"

namespace pz::test {

PlotChart::PlotChart(const std::vector<TableSource::Point>& points, ChartType type)
    : FakeChart(points, type) {
  // The base constructor has only stored the type; this step adds the painter for it.
  SetChartType(type);
}

void PlotChart::SetChartType(ChartType type) {
  chart_type = type;
  plot->SetPlotPainter(*this, PzCreatePlotPainter(type));
  Reorder();
}

void PlotChart::SetSeriesType(SeriesType type) {
  for (PzSeries& each : series) each.SetSeriesType(type);
  Reorder();
}

void PlotChart::Stack() {
  for (PzSeries& each : series) {
    // Sharing one position is what stacks the series; within the stack they follow their data
    // columns.
    each.Settings().position = 0;
    each.Settings().order = each.GetDataColumn();
  }
  Reorder();
}

void PlotChart::LabelPoints(LabelLocation location) {
  for (PzSeries& each : series) each.SetPointLabelPlacement(kAllPoints, location);
}

void PlotChart::SetManualScale(AxisId id, double minimum, double maximum) {
  PzAxisSettings& settings = Axis(id).Settings();
  settings.manual_scale = true;
  settings.scale.minimum = minimum;
  // The number of divisions stays as it was.
  settings.scale.maximum = maximum;
}

double PlotChart::ValueAt(PzFPoint device_point, AxisId id) {
  const PzAxis& axis = Axis(id);
  const auto along = [&](double value) {
    PzFPoint3 point;
    axis.SetCoordinate(axis.ValueToCoordinate(value), point);
    return axis.Geometry().Along(surface.ProjectPoint(point));
  };
  // On a category axis the result is a share of the axis, from 0 to 1.
  const PzValueRange range =
      axis.GetScaleKind() == ScaleKind::kCategory ? PzValueRange{0, 1} : axis.GetRange();
  const double from = along(range.minimum);
  // Works in either direction: if 0 lies at 7000 and 10 at 1000, a point at 4000 has the share
  // -3000 / -6000 = 0.5, which is the value 5.
  const double share = (axis.Geometry().Along(device_point) - from) / (along(range.maximum) - from);
  return range.minimum + share * range.Extent();
}

std::vector<PzFPoint> PlotChart::Handles(int column, int point) {
  PzPointList handles;
  plot->PrepareSurface(surface);
  Painter().CollectHandlePoints(surface, *this, Series(column), point, handles);
  return handles.First();
}

std::vector<Drawn> PlotChart::Filled(Shape shape, int column) {
  std::vector<Drawn> calls = device.All(shape);
  // This is the colour of the series as a whole: a point with a colour of its own is left out, and
  // another series of the same colour is let in.
  const PzColor color = Series(column).GetPointBrush(kAllPoints).foreground;
  std::erase_if(calls, [&](const Drawn& call) {
    return !call.brush.IsVisible() || call.brush.foreground.DiffersRgb(color);
  });
  return calls;
}

bool PlotChart::DrewOnlyFinitePoints() const {
  return std::ranges::all_of(device.drawn, [](const Drawn& call) {
    // An infinity or NaN in either coordinate survives the sum, so one test covers both.
    return std::ranges::all_of(call.points, [](PzFPoint p) { return std::isfinite(p.x + p.y); });
  });
}

void PlotChart::SavePicture(const std::string& name) {
  constexpr int kTwipsPerPixel = 15;
  const PzIPoint size = ToIPoint(frame.Size());
  // The default frame of 10000 by 8000 twips gives 666 by 533 pixels.
  Canvas canvas(size.x / kTwipsPerPixel, size.y / kTwipsPerPixel);
  PzDs3d view(canvas.text_driver, canvas.surface);
  view.SetView({0, frame.max.y}, {}, ToFPoint(canvas.surface.GetResolution()));
  PzFRect remaining = frame;
  const std::initializer_list<PzChartSection*> sections = {&*legend, &*plot};
  // The sections are laid out for the canvas here and keep that layout, so call Layout again
  // before measuring on `device`.
  for (PzChartSection* section : sections) {
    section->InvalidateLayout();
    section->CheckLayout(*this);
    IgnoreError(section->Layout(view, remaining, *this));
  }
  for (PzChartSection* section : sections) section->Draw(view, *this);
  canvas.Save(name);
}

PzRef<PzChartMethod> PlotChart::CreateChartMethod(SeriesType type) {
  return PzCreateChartMethod(type);
}

}  // namespace pz::test
