// A chart's model: building, replacing and storing it, and keeping its series matched to its data.

#include "chart/chart.h"

#include <algorithm>

#include "chart/chart_drivers.h"
#include "chart/companions/companion_libraries.h"
#include "chart/window/wait_cursor.h"
#include "plot/elements/element_tree.h"
#include "plot/methods/method_factory.h"
#include "plot/painters/painter_factory.h"

namespace pz {
namespace {

// Degrees in a quarter turn: the upper limit of the elevation and the step in which SetRotation
// splits the rotation.
constexpr int kQuadrant = 90;
constexpr float kDefaultRotation = 60;
constexpr float kDefaultElevation = 30;

}  // namespace

PzChart::PzChart()
    : drivers_(std::make_unique<PzChartDrivers>(*this)),
      contents_(std::make_unique<PzChartContents>()),
      element_tree_(std::make_unique<PzElementTree>()) {
  SetMouseManager(DefaultMouseManager());
}

PzChart::~PzChart() {
  busy_ = true;  // The grid announces its own end.
  SetMouseManager(nullptr);
}

// The contents are built aside and then adopted. Adopt has to come before SetToDefaults, because
// it creates the missing title, footnote, legend and plot that the defaults are written into.
void PzChart::Initialize(PzRef<PzDataGrid> grid) {
  auto contents = std::make_unique<PzChartContents>();
  contents->grid = std::move(grid);
  AsOneChange([&] {
    Adopt(std::move(contents));
    InitFromHwnd();
    SetToDefaults();
  });
}

void PzChart::SetToDefaults() {
  AsOneChange([&] {
    PzChartContents& contents = *contents_;
    contents.reserved = 1;
    contents.series_in_rows = false;
    CreatePlotPainter(ChartType::kBar2d);
    // Eye and fit distance are copied from a fresh view. Rotation goes through its setter below,
    // which keeps the part held in the view and the base held in the contents in step.
    GetPlot().View().eye = PzView3d().eye;
    GetPlot().View().fit_distance = PzView3d().fit_distance;
    SetProjection(Projection::kPerspective);
    SetRotation(kDefaultRotation);
    SetElevation(kDefaultElevation);
    *contents.backdrop = PzBackdrop();
    contents.series->RemoveAll();
    contents.spare_list = MakeRef<PzList>(PzValue::ClassRecord());
    for (PzChartSection* section : contents.Sections()) section->SetToDefaults();
    // The shape notice comes last, when the old series are gone and every section has its
    // defaults.
    OnGridChange(GridChange::kShape, nullptr);
  });
}

PzError PzChart::Assign(const PzChart& other, bool share_data) {
  if (&other == this) return PzError::kOk;
  // The copy is made before this chart is touched, so a failed one leaves it whole.
  std::unique_ptr<PzChartContents> contents = other.contents_->Duplicate(share_data);
  if (!contents) return PzError::kCopyFailed;

  PzError error = PzError::kOk;
  AsOneChange([&] {
    // Assigning the window part may bring the other chart's size, so the own extent is noted first
    // and applied again afterwards.
    const PzIPoint own_extent = GetExtent();
    Adopt(std::move(contents));
    error = PzWindow::Assign(other);
    OnSize(own_extent);
    // With its own copy of the data, the chart's link must be connected to the new grid. Shared
    // data needs no second connection.
    if (!share_data && GetLink()) error = ConnectLink();
  });
  // Replaced after the change is over, so the earlier targets stay in place while it runs.
  event_targets_ = other.event_targets_;
  return error;
}

PzError PzChart::Save(PzStream& stream) const {
  return PzArchive(stream, PzArchive::Direction::kWrite).WriteRoot(*this);
}

PzError PzChart::Load(PzStream& stream) {
  const PzWaitCursor wait;
  // Reading goes into a separate chart. If it fails, the function returns before this chart has
  // lost anything.
  const PzRef<PzChart> loaded = MakeRef<PzChart>();
  // An older file leaves the permissions alone, and stands for the first of each mode.
  loaded->Options() = Options();
  loaded->Options().text_length_type = {};
  loaded->Options().draw_mode = {};
  PZ_TRY(PzArchive(stream, PzArchive::Direction::kRead).ReadRoot(*loaded));

  // A link that cannot be stored cannot come back from a file. Its lease is handed to the loaded
  // contents before they replace the current ones, and the link is then pointed at the new grid.
  const bool keeps_link = GetLink() && !GetLink()->CanBeStored();
  if (keeps_link) loaded->contents_->lease = contents_->lease;
  AsOneChange([&] {
    Adopt(std::move(loaded->contents_));
    AllowDithering() = loaded->AllowDithering();
    InitFromHwnd();
    if (keeps_link) GetLink()->SetDataGrid(contents_->grid);
    const PzRef<PzChSsLink> stored = contents_->GetStoredLink();
    // A stored link that cannot be connected does not fail the load; it stays in the chart, marked
    // inactive.
    if (stored && Failed(ConnectLink())) stored->SetKind(LinkKind::kInactive);
  });
  return PzError::kOk;
}

// Swaps in new contents, or puts the old ones back and rethrows if attaching them fails. Selection
// and elements are dropped first, since they belong to the contents about to go.
void PzChart::Adopt(std::unique_ptr<PzChartContents> contents) {
  ClearSelection();
  ForgetElements();
  const PzRef<PzGridDataSource> previous_source = source_;
  std::unique_ptr<PzChartContents> previous = std::exchange(contents_, std::move(contents));
  try {
    AttachContents();
  } catch (...) {
    ForgetElements();
    source_ = previous_source;
    contents_ = std::move(previous);
    // Contents that were not attached yet, such as those from the constructor, have no plot to lay
    // out.
    if (contents_->plot) InvalidateLayout();
    throw;
  }
  // The old grid is let go only after attaching has succeeded, so the way back above need not
  // attach it again. A grid used by both old and new contents stays attached.
  if (previous->grid && previous->grid != contents_->grid) IgnoreError(Detach(*previous->grid));
  MapToWindow();
}

// Order matters: the sections must exist before the series, because AttachSeries attaches each one
// to the plot and the legend. The painter comes after them, as it updates every series' method and
// rebuilds the data source.
void PzChart::AttachContents() {
  MakeDataSource();
  AttachSection(contents_->title);
  AttachSection(contents_->footnote);
  AttachSection(contents_->legend);
  AttachSection(contents_->plot);
  for (PzChartSection* section : contents_->Sections()) Attach(*section);
  for (int column = 0; column < contents_->series->GetSize(); ++column) {
    if (PzSeries* series = contents_->series[column]) AttachSeries(*series, column);
  }
  CreatePlotPainter(contents_->type);
  if (!IsAttached(GetDataGrid())) Attach(GetDataGrid());
}

// Creates a section that is missing and gives it defaults once its selection is attached. One that
// came with the contents keeps its settings.
template <class Section>
void PzChart::AttachSection(PzRef<Section>& section) {
  const bool is_missing = !section;
  if (is_missing) section = MakeRef<Section>();
  section->AttachSelection(*this);
  if (is_missing) section->SetToDefaults();
}

void PzChart::AttachSeries(PzSeries& series, int data_column) {
  series.CreateSelections(*this, data_column);
  GetPlot().Attach(series);
  GetLegend().Attach(series);
}

PzAxis* PzChart::FindAxis(int id) {
  // As size_t a negative id becomes a huge number, so one comparison refuses ids on both sides of
  // the table.
  return static_cast<size_t>(id) < std::size(kAxisIds) ? &GetPlot().GetAxis(kAxisIds[id]) : nullptr;
}

void PzChart::SetBackdrop(const PzBackdrop& backdrop) {
  *contents_->backdrop = backdrop;
  Changed(ChartChange::kPlaces);
}

void PzChart::SetChartType(ChartType type) {
  // The same type or an invalid one is ignored without an error.
  if (type == contents_->type || !IsValid(type)) return;
  AsOneChange([&] {
    CreatePlotPainter(type);
    for (PzSeries& series : contents_->series) series.ResetLabelOffsets();
  });
}

void PzChart::CreatePlotPainter(ChartType type) {
  // Made before anything is cleared, so an exception here leaves the chart as it was.
  const PzRef<PzPlotPainter> painter = PzCreatePlotPainter(type);
  ClearSelection();
  ForgetElements();
  InvalidateLayout();
  contents_->type = type;
  GetPlot().SetPlotPainter(*this, painter);
  for (PzSeries& series : contents_->series) series.UpdateChartMethod(type);
  // Comes last because MakeDataSource asks the plot whether series may lie in rows, and the plot
  // has just been given its new painter.
  RebuildDataSource();
}

void PzChart::SetSeriesInRows(bool in_rows) {
  if (std::exchange(contents_->series_in_rows, in_rows) == in_rows) return;
  AsOneChange([&] { RebuildDataSource(); });
}

void PzChart::MakeDataSource() {
  // The host's wish stays stored even where the plot does not allow rows, so it can take effect
  // again under another chart type. While there is no plot yet, the wish alone decides.
  const bool in_rows =
      contents_->series_in_rows && (!contents_->plot || GetPlot().AllowsSeriesInRows());
  source_ =
      MakeRef<PzGridDataSource>(contents_->grid, in_rows ? GridLine::kRow : GridLine::kColumn);
}

void PzChart::RebuildDataSource() {
  MakeDataSource();
  OnGridChange(GridChange::kShape, nullptr);
}

// Fits the series array to the number of series in the data. Existing series keep their settings,
// and empty columns get new series placed behind the highest position in use: with positions 0 to
// 2 taken, two new ones get 3 and 4.
void PzChart::SyncSeriesWithData() {
  PzArrayOf<PzSeries>& array = contents_->series;
  int last_position = -1;
  for (const PzSeries& series : array) {
    last_position = std::max(last_position, series.Settings().position);
  }

  const int count = source_->GetSeriesCount();
  IgnoreError(array->SetSize(count));
  for (int column = 0; column < count; ++column) {
    if (array[column]) continue;
    const PzRef<PzSeries> series = MakeRef<PzSeries>();
    AttachSeries(*series, column);
    series->SetToDefaults();
    // Set after the defaults, so they cannot overwrite it. Starting from -1, the first series of
    // an empty chart gets 0.
    series->Settings().position = ++last_position;
    series->UpdateChartMethod(contents_->type);
    IgnoreError(array->SetAt(column, series));
  }
  UpdateSeriesNames(0, count);
}

void PzChart::UpdateSeriesNames(int first, int count) {
  for (int column = first; column < first + count; ++column) {
    if (PzSeries* series = contents_->series[column]) series->UpdateName(*source_);
  }
}

const PzSeriesOrder& PzChart::GetSeriesOrder() {
  // Built on first use and kept until ForgetElements clears it. The valid flag is set last, so an
  // order cut short by an exception is built again.
  if (!series_order_valid_) {
    const PzScopedValue busy(busy_, true);
    AssignSeriesPositions(contents_->series, contents_->type);
    GetPlot().BuildSeriesStacks(*source_, contents_->series, series_order_);
    series_order_valid_ = true;
  }
  return series_order_;
}

void PzChart::SetStacking(bool stacked) {
  AsOneChange([&] {
    for (PzSeries& series : contents_->series) {
      // Three stacked series all get position 0 and the orders 0, 1, 2; unstacked, they get
      // positions 0, 1, 2 and order 0 each.
      series.Settings().position = stacked ? 0 : series.GetDataColumn();
      series.Settings().order = stacked ? series.GetDataColumn() : 0;
      series.Changed(SeriesChange::kPosition);
    }
  });
}

void PzChart::SetProjection(Projection projection) {
  GetPlot().Settings().projection = projection;
  // The temporary reference keeps the plot alive until Changed returns, even if a reaction to the
  // change replaces it.
  PzRef(&GetPlot())->Changed(PlotChange::kView);
}

void PzChart::SetElevation(float degrees) {
  // Holds the angle between 0 and 90: 120 becomes 90 and -5 becomes 0. NaN fails the comparison
  // and also becomes 0.
  GetPlot().View().elevation = degrees > 0 ? std::min(degrees, float{kQuadrant}) : 0;
  PzRef(&GetPlot())->Changed(PlotChange::kView);
}

float PzChart::GetRotation() const {
  return contents_->plot->View().rotation + contents_->rotation_base;
}

void PzChart::SetRotation(float degrees) {
  const float rotation = GetPlot().NormalizeRotation(degrees);
  // The view gets whole degrees within one quadrant and the base takes the rest, fraction
  // included. A normalized 200.5 is split into 20 and 180.5, which GetRotation adds up again.
  const auto within_quadrant = static_cast<float>(TruncateToInt(rotation) % kQuadrant);
  GetPlot().View().rotation = within_quadrant;
  contents_->rotation_base = rotation - within_quadrant;
  PzRef(&GetPlot())->Changed(PlotChange::kView);
}

PzError PzChart::SetLink(PzRef<PzDataSource> source, LinkKind kind) {
  DeleteLink();
  contents_->SetLink(MakeRef<PzChSsLink>(std::move(source), kind));
  const PzError error = ConnectLink();
  // The old link is already gone by now, so a failed connection leaves the chart with none.
  if (Failed(error)) DeleteLink();
  return error;
}

PzError PzChart::ConnectLink() {
  // The caller must have made sure that there is a link. The reference keeps it alive while it
  // connects.
  return PzRef(GetLink())->Connect({&GetDataGrid(), handle_, PzLoadSpreadsheet});
}

void PzChart::DeleteLink() { contents_->lease.Reset(); }

PzError PzChart::UpdateLink(int update_kind, const PzChLinkUpdateRec* record) {
  const PzRef<PzChSsLink> link = GetLink();
  if (!link) return PzError::kNotDone;
  // A failed update returns here, so the event is fired only after a successful one.
  PZ_TRY(link->OnLinkUpdate(update_kind, record));
  FireEvent(ChartEvent::kChangesApplied);
  return PzError::kOk;
}

void PzChart::ForgetElements() {
  element_tree_->Clear();
  series_order_.Clear();
  series_order_valid_ = laid_out_ = false;
}

PzPlotScene& PzChart::GetElementTree() { return *element_tree_; }

PzRef<PzChartMethod> PzChart::CreateChartMethod(SeriesType type) {
  return PzCreateChartMethod(type);
}

}  // namespace pz
