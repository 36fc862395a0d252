/*
 * Builds one series for each column of a table, attaches it to the plot and the legend, and drives
 * layout and drawing against the recording device. Both sections take their room from one shared
 * rectangle, and a drawing starts with a fresh layout. The series order is worked out at its first
 * use and kept until Reorder replaces it.
 */
#include "support/model/fake_chart.h"

#include <cmath>

#include "foundation/geometry/angles.h"
#include "foundation/values/string.h"

namespace pz::test {

FakeChart::FakeChart(const std::vector<TableSource::Point>& points, ChartType type)
    : chart_type(type), source(MakeRef<TableSource>(points)) {
  for (PzChartSection* section : std::initializer_list<PzChartSection*>{&*plot, &*legend}) {
    section->AttachSelection(*this);
    section->SetToDefaults();
  }
  for (int column = 0; column < source->GetSeriesCount(); ++column) {
    const auto added = MakeRef<PzSeries>();
    added->CreateSelections(*this, column);
    added->SetToDefaults();
    added->UpdateName(*source);
    plot->Attach(*added);
    legend->Attach(*added);
    series->Store(added);
  }
  MapFrame();
}

// Runs again at each layout, so a test may change `frame` after construction.
void FakeChart::MapFrame() {
  surface.SetView({0, frame.max.y}, {}, ToFPoint(device.GetResolution()));
}

void FakeChart::Reorder() {
  AssignSeriesPositions(series, chart_type);
  plot->BuildSeriesStacks(*source, series, order_.emplace());
}

const PzSeriesOrder& FakeChart::GetSeriesOrder() {
  if (!order_) Reorder();
  return *order_;
}

void FakeChart::Layout() {
  MapFrame();
  PzFRect remaining = frame;
  for (PzChartSection* section : std::initializer_list<PzChartSection*>{&*legend, &*plot}) {
    section->InvalidateLayout();
    section->CheckLayout(*this);
    IgnoreError(section->Layout(surface, remaining, *this));
  }
}

void FakeChart::Draw() {
  Layout();
  // Cleared after the layout, so that only the calls of this drawing remain.
  device.drawn.clear();
  plot->Draw(surface, *this);
  legend->Draw(surface, *this);
}

void FakeChart::SetText(int point, int column, std::string_view text) {
  // The cast relies on `source` still being the TableSource that the constructor made.
  static_cast<TableSource&>(*source).SetCell(point, column, MakeRef<PzString>(text));
}

void FakeChart::SetRotation(float degrees) {
  const float rotation = plot->NormalizeRotation(degrees);
  // If normalizing leaves 100.5 as it is, the view gets 10 and the base 90.5; GetRotation adds
  // them up again.
  plot->View().rotation = std::fmod(std::trunc(rotation), kQuarterTurn);
  rotation_base = rotation - plot->View().rotation;
}

PzRef<PzChartMethod> FakeChart::CreateChartMethod(SeriesType type) {
  return MakeRef<PzChartMethod>(type);
}

PzRef<PzModelSelection> FakeChart::CreateSelection(const PzPartId& part) {
  return MakeRef<FakeSelection>(part);
}

}  // namespace pz::test
