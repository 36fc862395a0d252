/*
 * Holds a chart's axes, contour levels, lights and plot settings, and lays out and draws the plot
 * from them. What depends on the kind of chart is left to the plot painter, which may be absent.
 * ArrangeContent does the main work: it prepares and scales the axes, places axes and walls and
 * lets the series draw themselves, and DrawContent later has the painter draw the element tree.
 * Changes of axes, series and contours arrive in OnNotify, where the painter decides what is
 * announced.
 */
#include "model/sections/plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/application/application.h"
#include "foundation/geometry/angles.h"
#include "foundation/object/scoped_value.h"
#include "graphics/solid/surface3d.h"
#include "model/contour/surface_desc.h"
#include "model/data/data_source.h"
#include "model/series/series_order.h"
#include "resources/series_ids.h"

namespace pz {
namespace {

constexpr float kSubPlotFontSize = 10;
// An oblique view has no eye, so depths are distances from here: right, above and in front.
constexpr PzFPoint3 kObliqueEye{10000, 10000, -10000};

bool AllowsPointsOnTicks(const PzSeriesOrder& order) {
  // An empty order answers true. A single series without a method, or whose method lacks the
  // trait, makes it false.
  return std::ranges::all_of(order, [](const PzRef<PzSeries>& series) {
    return series->GetMethod() && series->Traits().points_on_ticks;
  });
}

}  // namespace

PzChSubPlot::PzChSubPlot(float label_size) : label_size_(label_size) {
  PzFont font;
  font.size = kSubPlotFontSize;
  label_->SetFont(font);
}

void PzChSubPlot::Members(PzArchive& archive) {
  archive.Int16(number_);
  archive.Embedded(label_);
  archive.Float(label_size_);
}

PzChartPlot::PzChartPlot() : surface_desc_(MakeRef<PzSurfaceDesc>()) {
  for (PzRef<PzAxis>& axis : axes_) {
    axis = MakeRef<PzAxis>();
    // Attached so that changes of the axis arrive in OnNotify.
    Attach(*axis);
  }
  Attach(*surface_desc_);
}

PzChartPlot::~PzChartPlot() = default;

void PzChartPlot::Members(PzArchive& archive) {
  // The same calls read and write, so their order is the stored format. A member that is added
  // needs a schema test like those below, or older data would be read out of step.
  PzPlotSettings& s = settings_;
  archive.Value(sub_plots_);
  for (float* number : {&s.width_ratio, &s.depth_ratio, &s.bar_gap, &s.x_gap, &s.z_gap}) {
    archive.Float(*number);
  }
  archive.Value(s.base, s.wall, view_);
  archive.Embedded(lights_);
  TransferAxes(archive);
  archive.Value(s.clockwise);
  for (float* number : {&s.starting_angle, &s.scale_angle, &s.pie_thickness_ratio, &s.pie_top_ratio,
                        &s.doughnut_ratio}) {
    archive.Float(*number);
  }
  archive.UInt16(s.doughnut_sides);
  archive.Float(s.bubble_ratio);
  archive.Int16(date_column_);
  if (archive.Schema() >= 2) archive.Embedded(*surface_desc_);
  if (archive.Schema() >= 3) {
    archive.Value(s.uniform_axes);
  } else {
    // Older data has no such value, so the one from before the reading must not survive.
    s.uniform_axes = {};
  }
  archive.Int16(s.projection);
  archive.Int16(s.sub_plot_labels);
  archive.Int16(s.sort);
  archive.Int16(s.weight_basis);
  archive.Int16(s.weight_style);
  archive.Int16(s.angle_unit, kAngleUnitRange);
  // Comes last, when the axes that were read stand in their places.
  if (archive.IsReading()) surface_desc_->GetLevelAxis(*this);
}

void PzChartPlot::TransferAxes(PzArchive& archive) {
  for (PzRef<PzAxis>& axis : axes_) {
    PzRef<PzAxis> stored = axis;
    archive.Reference(stored);
    // When writing, the reference has been stored and the plot keeps its axis.
    if (archive.IsWriting()) continue;
    // No axis can stand in two places.
    if (!archive.Require(std::ranges::find(axes_, stored) == axes_.end())) return;
    // The old axis is detached before it is replaced, or the plot would go on hearing its changes.
    IgnoreError(Detach(*axis));
    // A stored null becomes a new axis, because the rest of the class uses the axes without a
    // check.
    axis = stored ? stored : MakeRef<PzAxis>();
    Attach(*axis);
  }
}

// The painter is not copied. A step that fails ends the copying and leaves what was copied before
// it in place.
PzError PzChartPlot::Assign(const PzChartPlot& other) {
  PZ_TRY(PzChartSection::Assign(other));
  InvalidateLayout();  // The elements are not copied.
  sub_plots_ = other.sub_plots_;
  // Gives this plot sub-plots of its own instead of sharing the other's.
  PZ_TRY(sub_plots_->CloneMembers());
  lights_ = other.lights_;
  for (const AxisId id : kAxisIds) PZ_TRY(GetAxis(id).CopyFrom(other.GetAxis(id)));
  PZ_TRY(surface_desc_->CopyFrom(*other.surface_desc_));
  surface_desc_->GetLevelAxis(*this);
  settings_ = other.settings_;
  view_ = other.view_;
  date_column_ = other.date_column_;
  return PzError::kOk;
}

void PzChartPlot::SetToDefaults() {
  PzChartSection::SetToDefaults();
  for (const PzRef<PzAxis>& axis : axes_) axis->SetToDefaults();
  surface_desc_->SetToDefaults(*this);
  // The exchange resets all settings and answers the old ones, from which the projection is put
  // back. The right side is evaluated first, so the reset cannot wipe the value afterwards.
  settings_.projection = std::exchange(settings_, {}).projection;
  *lights_ = PzLight3();
  date_column_ = -1;
  // The axes have lost what the painter set up in them, so it prepares them again.
  if (painter_) painter_->Prepare(*this);
}

void PzChartPlot::AttachSelection(PzChartContext& chart) {
  PzChartSection::AttachSelection(chart);
  surface_desc_->GetContouring();
  for (const AxisId id : kAxisIds) {
    const int index = static_cast<int>(id);
    // The three selections stand for the axis, its labels and its title, all under the number of
    // the axis.
    GetAxis(id).Attach(id, {chart.CreateSelection({PartKind::kAxis, index}),
                            chart.CreateSelection({PartKind::kAxisLabel, index}),
                            chart.CreateSelection({PartKind::kAxisTitle, index})});
  }
}

void PzChartPlot::Changed(PlotChange change) {
  if (painter_) Announce(painter_->ClassifyPlotChange(change));
}

void PzChartPlot::OnNotify(const PzNotification& notification) {
  if (!painter_) return;
  // The codes of the senders are separate enumerations whose numbers may coincide, so the record
  // decides how to read one. The comparison is exact: a record of a derived class does not match.
  if (notification.record == &PzAxis::ClassRecord()) {
    Announce(painter_->ClassifyAxisChange(static_cast<AxisChange>(notification.code)));
  } else if (notification.record == &PzSeries::ClassRecord()) {
    Announce(painter_->ClassifySeriesChange(static_cast<SeriesChange>(notification.code)));
  } else if (notification.record == &PzSurfaceDesc::ClassRecord()) {
    Changed(PlotChange::kContours);
  }
}

void PzChartPlot::SetAxisType(AxisId id, ValueScaleType type) {
  // Values outside these ranges are ignored without an error. The tests rely on the order of the
  // enumerators.
  if (id < AxisId::kX || id > AxisId::kZ) return;
  if (type < ValueScaleType::kLinear || type > ValueScaleType::kPercent) return;
  GetAxis(id).Settings().value_scale_type = type;
  // This reference keeps the painter alive while the member is null.
  if (const PzRef<PzPlotPainter> painter = painter_) {
    // Without a painter the plot passes no change on, so no listener meets half-prepared axes.
    const PzScopedValue silent(painter_, nullptr);
    painter->Prepare(*this);
  }
  InvalidateArrangement();
  // Announced after the scope has put the painter back; before that, the change would be lost.
  GetAxis(id).Changed(AxisChange::kScale);
}

void PzChartPlot::SetPlotPainter(PzChartContext& chart, PzRef<PzPlotPainter> painter) {
  // The previous painter is held until the new one has been installed, since Install is given it.
  const PzRef<PzPlotPainter> previous = std::exchange(painter_, painter);
  InvalidateArrangement();
  if (painter) painter->Install(chart, previous.Get());
}

float PzChartPlot::NormalizeRotation(float angle) const {
  angle = PzNormalizeAngle(angle);
  // With a full angle of 90, a normalized angle of 100 becomes 10.
  return painter_ ? std::fmod(angle, painter_->FullAngle(*this)) : angle;
}

void PzChartPlot::BuildSeriesStacks(const PzChartDataSource& source,
                                    const PzArrayOf<PzSeries>& series, PzSeriesOrder& order) {
  order.Build(series, source.GetSeriesCount());
  date_column_ = order.GetDateColumn();
  column_table_.clear();
  for (const PzRef<PzSeries>& each : order) column_table_.push_back(each->GetDataColumn());
  // The table starts with the data columns in series order, and is then cut or padded to one entry
  // for each series of the source.
  column_table_.resize(static_cast<size_t>(source.GetSeriesCount()));
}

float PzChartPlot::GetSubPlotLabelSize(int pie) const {
  const PzChSubPlot* sub_plot = sub_plots_[pie];
  // An index without a sub-plot falls back to the plot's spacing.
  return sub_plot ? sub_plot->GetLabelSize() : static_cast<float>(GetSpacing());
}

float PzChartPlot::GetDepth(const PzDs3d& surface, const PzFPoint3& point) const {
  if (settings_.projection != Projection::kOblique) return surface.GetViewXform().Depth(point);
  // The point 10000, 10000, 0 differs from the eye in z alone, and so has a depth of 10000.
  return static_cast<float>(std::hypot(double{point.x} - kObliqueEye.x,
                                       double{point.y} - kObliqueEye.y,
                                       double{point.z} - kObliqueEye.z));
}

void PzChartPlot::PrepareLayout(PzChartContext& chart) {
  chart.GetElementTree().Clear();
  for (const PzRef<PzAxis>& axis : axes_) axis->SetPainter(nullptr);
}

void PzChartPlot::ArrangeContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) {
  // Emptied before the early returns, so that a plot that cannot be drawn keeps no elements of its
  // last layout.
  chart.GetElementTree().Clear();
  if (!painter_) return;
  const PzSeriesOrder& order = chart.GetSeriesOrder();
  painter_->Prepare(*this);
  // Follows Prepare so that it has the last word on the role of the axis.
  if (!AllowsPointsOnTicks(order)) GetAxis(AxisId::kX).Role().on_ticks_allowed = false;
  const PzChartDataSource* source = chart.GetDataSource();
  if (!source || !painter_->CanDraw(chart)) return;

  painter_->AddBaseElement(chart);
  order.ResetStacks(source->GetPointCount());
  ScaleAxes(chart);
  IgnoreError(painter_->DrawAxesAndWalls(surface, content, chart));
  // Reset a second time so that the series stack from the start when they draw, whatever scaling
  // has left in the stacks.
  order.ResetStacks(source->GetPointCount());
  for (const PzRef<PzSeries>& series : order) {
    series->Draw(surface, chart);
    painter_->AfterSeries(chart, *series);
  }
}

void PzChartPlot::ScaleAxes(PzChartContext& chart) {
  // The caller has made sure that there are a data source and a painter. All axes take in the data
  // before the painter scales them.
  for (const PzRef<PzAxis>& axis : axes_) {
    axis->ResetAutoScale();
    axis->PrepareFromData(*chart.GetDataSource());
  }
  painter_->ScaleAxes(chart);
  PzAxis& y = GetAxis(AxisId::kY);
  PzAxis& y2 = GetAxis(AxisId::kY2);
  // Sharing is tried the other way round when the first attempt answers false.
  if (!y2.ShareScaleWith(y)) y.ShareScaleWith(y2);
  // Comes after the sharing, so that zero is brought into the scales as they finally stand.
  for (const PzRef<PzAxis>& axis : axes_) axis->IncludeZero();
}

void PzChartPlot::Draw(PzDs3d& surface, PzChartContext& chart) {
  if (painter_ && painter_->CanDraw(chart)) {
    PzChartSection::Draw(surface, chart);
  } else {
    // Without a drawn chart there is no part left for a selection to mark.
    chart.ClearSelection();
    DrawNoChartMessage(surface);
  }
}

void PzChartPlot::DrawNoChartMessage(PzDs3d& surface) const {
  // Names the base class on purpose: the plot's own version would switch the surface to 3D mode,
  // and the message is flat text.
  PzChartSection::PrepareSurface(surface);
  PzTextBlock message;
  message.SetText(PzApplication::String(IDS_NO_CHART));
  message.SetBackdrop(CloneOf(&GetBackdrop()));
  message.SetRect(ToIRect(GetRect()));
  IgnoreError(message.Draw(surface));
}

void PzChartPlot::DrawContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) {
  // Relies on Draw, which goes on to the content after it has found a painter.
  painter_->DrawElementTree(surface, content, chart);
}

void PzChartPlot::PrepareSurface(PzDs3d& surface) const {
  surface.Set3dMode(/*reset=*/true);
  surface.SetLightModel(*lights_);
}

}  // namespace pz
