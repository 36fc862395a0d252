/*
 * Holds the state of one series and leaves the drawing to its chart method. The label and the
 * legend text normally share the string `name_`, so a new name reaches both at once. Colours
 * flagged as automatic follow the line colour through `SpreadColor`, and the others keep what they
 * were given. `SetSeriesType` records a type for each chart type, and `UpdateChartMethod` must
 * then fetch the method before `Prescan`, `Draw` or the legend calls have any elements to make.
 */
#include "model/series/series.h"

#include <algorithm>
#include <tuple>

#include "foundation/application/application.h"
#include "foundation/format/format_keywords.h"
#include "graphics/solid/surface3d.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "resources/axes_ids.h"
#include "resources/series_ids.h"

namespace pz {
namespace {

constexpr float kLineWidth = 40;
constexpr float kWidestStatLine = 30;
constexpr float kAutomaticMarkerSize = 240;
constexpr int kMarkerStyleCount = 16;
constexpr float kLabelFontSize = 12;
constexpr float kLegendFontSize = 10;

// The text without its leading blanks; when nothing is left, the resource with a number from 1.
std::string TextOrNumber(std::string_view text, int resource, int index) {
  if (const size_t start = text.find_first_not_of(' '); start != text.npos) {
    return std::string(text.substr(start));
  }
  constexpr std::string_view kNumber = "%d";
  std::string name = PzApplication::String(resource);
  // Only the first placeholder is replaced, and a resource without one is returned unchanged.
  // Index 0 reads as 1.
  if (const size_t at = name.find(kNumber); at != name.npos) {
    name.replace(at, kNumber.size(), std::to_string(index + 1));
  }
  return name;
}

// Changes nothing unless `automatic` still carries its flag, so a caller who wants to clear the
// flag must do it afterwards.
void Follow(PzColor& automatic, PzColor leader) {
  if (automatic.flag != 0) automatic.SetRgb(leader.red, leader.green, leader.blue);
}

// Starts from a fresh font, so everything but the size goes back to the font's defaults.
void SetFontSize(PzTextBlock& block, float points) {
  PzFont font;
  font.size = points;
  block.SetFont(font);
}

void SetCode(PzTextFormat& format, std::string_view code) {
  int error_position = 0;
  IgnoreError(format.SetCode(MakeRef<PzString>(code), error_position));
}

// Used for both measuring and drawing an entry. The two must style alike, or the text would not
// fit the rectangle measured for it.
void StyleForLegend(PzTextBlock& block, const PzFont& font, const PzChartContext& chart) {
  block.SetOrientation(TextOrientation::kHorizontal);
  block.SetFont(font);
  block.SetMargin(0);
  block.SetTextLengthType(chart.GetTextLengthType());
}

// The coordinate of 0, or of the axis minimum when that is higher: a range from 5 to 20 gives 5,
// and one from -10 to 10 gives 0.
float BaseCoordinate(const PzAxis& axis) {
  return axis.ValueToCoordinate(std::max(axis.GetRange().minimum, 0.0));
}

}  // namespace

PzColor PzSeries::GetPaletteColor(int column) {
  constexpr unsigned kHues = 7;
  constexpr uint8_t kStep = 64;
  // Column 0 has n = 1 and is pure red (255, 0, 0). Column 6 has n = 7, which turns `on` to 128
  // and gives the dark grey 64. Column 13 has n = 14, where `off` rises to 64 and the grey is 191.
  // Being unsigned, n keeps the index within the hues even for a negative column.
  const unsigned n = static_cast<unsigned>(column) + 1;
  const uint8_t on = n % (2 * kHues) < kHues ? 255 : 128;
  const uint8_t off = n % (4 * kHues) < 2 * kHues ? 0 : kStep;
  const auto grey = static_cast<uint8_t>(on - kStep);
  const PzColor hues[kHues] = {{grey, grey, grey}, {on, off, off}, {off, on, off}, {off, off, on},
                               {on, on, off},      {on, off, on},  {off, on, on}};
  return hues[n % kHues];
}

PzSeries::PzSeries() { SetToDefaults(); }
PzSeries::~PzSeries() = default;

void PzSeries::SetToDefaults() {
  // The pen of the statistical lines outlives the reset; all other settings are replaced.
  const PzPen stat_pen = std::exchange(settings_, {}).stat_lines.pen;
  settings_.stat_lines.pen = stat_pen;
  settings_.position = data_column_;
  group_ = {.index = data_column_, .cluster = data_column_, .stack = nullptr};
  IgnoreError(points_->SetSize(0));
  ResetLook();
  ResetTexts();
  // Comes last because it notifies, so that observers find the series completely reset.
  SetSeriesType(SeriesType::kDefault);
}

void PzSeries::ResetLook() {
  element_ = {};
  element_.brush.style = BrushStyle::kSolid;
  element_.pen.style = PenStyle::kSolid;
  element_.pen.color.flag = kAutomaticColor;
  settings_.rising_color.flag = settings_.falling_color.flag = kAutomaticColor;
  settings_.line_pen = PzPen(PenStyle::kSolid, kBlack, kLineWidth);
  settings_.line_pen.cap = PenCap::kSquare;
  settings_.guide_lines.pen = PzPen(kBlack);
  // The automatic flags above must be set by now, since only flagged colours take the palette
  // colour.
  SpreadColor(GetPaletteColor(data_column_));
}

void PzSeries::ResetTexts() {
  SetFontSize(*label_, kLabelFontSize);
  label_->SetVerticalAlignment(VerticalAlignment::kCenter);
  // Shares the string instead of copying it, so a later `AssignText` on the name shows here too.
  label_->SetTextSource(name_.Get());
  SetFontSize(*legend_text_, kLegendFontSize);
  legend_text_->SetHorizontalAlignment(HorizontalAlignment::kLeft);
  legend_text_->SetTextSource(name_.Get());

  label_settings_.location = LabelLocation::kNone;
  label_settings_.components = static_cast<int16_t>(LabelComponent::kValue);
  label_settings_.line = LeaderLine::kNone;
  SetCode(*label_settings_.value_format, "");
  SetCode(*label_settings_.percent_format,
          PzLocalizeFormatCode(FormatCategory::kNumber,
                               PzApplication::String(IDS_PERCENT_LABEL_FORMAT)));
}

// A failing step returns at once, with the members before it already copied. Observers are not
// told of the copy.
PzError PzSeries::Assign(const PzSeries& other) {
  if (&other == this) return PzError::kOk;
  points_ = other.points_;
  // The entries must become this series' own, or an edit here would show in `other`.
  PZ_TRY(points_->CloneMembers());
  name_ = other.name_;
  PZ_TRY(AssignBlock(*label_, *other.label_, other));
  PZ_TRY(AssignBlock(*legend_text_, *other.legend_text_, other));
  PZ_TRY(element_.Assign(other.element_));
  PZ_TRY(label_settings_.Assign(other.label_settings_));
  types_ = other.types_;
  settings_ = other.settings_;
  data_column_ = other.data_column_;
  // The right side runs first: it puts the other's group here and yields the old one, whose stack
  // then goes back in. Index and cluster thus come from `other`, and the stack stays.
  group_.stack = std::exchange(group_, other.group_).stack;
  return PzError::kOk;
}

PzError PzSeries::AssignBlock(PzTextBlock& block, const PzTextBlock& source,
                              const PzSeries& other) {
  // A block keeps what its source lacks, and may be showing the name.
  block.SetTextSource(nullptr);
  block.SetBackdrop(nullptr);
  PZ_TRY(block.CopyFrom(source));
  // A block that showed the other's name must show this series' name, or it would follow the other
  // series when that is renamed.
  if (source.GetTextSource() == other.name_.Get()) block.SetTextSource(name_.Get());
  return PzError::kOk;
}

// A later key counts only when those before it are equal: position 2, order 0 comes before
// position 2, order 1, whatever the columns. The cast is unchecked, so `other` must be a series.
int PzSeries::CompareMembers(const PzObject& other) const {
  const auto key = [](const PzSeries& series) {
    return std::tuple(series.settings_.position, series.settings_.order, series.data_column_);
  };
  const auto order = key(*this) <=> key(static_cast<const PzSeries&>(other));
  return order < 0 ? -1 : order > 0;
}

// The line pen and the brush take the colour in any case, the other three only while they are
// automatic.
void PzSeries::SpreadColor(const PzColor& color) {
  settings_.line_pen.color = element_.brush.foreground = color;
  Follow(element_.pen.color, color);
  Follow(settings_.rising_color, color);
  Follow(settings_.falling_color, color);
}

void PzSeries::SetLinePen(const PzPen& pen) {
  settings_.line_pen = pen;
  SpreadColor(pen.color);
  Changed(SeriesChange::kAppearance);
  Changed(SeriesChange::kContent);
}

void PzSeries::SetHiLoColors(const PzColor& rising, const PzColor& falling) {
  for (const auto& [own, given] :
       {std::pair(&settings_.rising_color, rising), std::pair(&settings_.falling_color, falling)}) {
    *own = given;
    // A colour passed in with the automatic flag takes the line's colour at once.
    Follow(*own, settings_.line_pen.color);
    Changed(SeriesChange::kAppearance);
  }
}

void PzSeries::SetPointBrush(int point, const PzBrush& brush) {
  EditElement(point).brush = brush;
  if (point < 0) SpreadColor(brush.foreground);
  Changed(SeriesChange::kAppearance);
}

void PzSeries::SetPointPen(int point, const PzPen& pen) {
  // `own` refers to the stored pen, not to the argument, so the corrections below last.
  PzPen& own = EditElement(point).pen = pen;
  if (own.style != PenStyle::kNone) own.style = PenStyle::kSolid;
  // A point's automatic outline takes the line colour of this moment. `SpreadColor` later reaches
  // the series' own pen only.
  Follow(own.color, settings_.line_pen.color);
  Changed(SeriesChange::kAppearance);
}

void PzSeries::SetExcluded(PzHostFlag excluded) {
  if (Traits().is_excluded) return;
  settings_.excluded = excluded;
  Changed(SeriesChange::kVisibility);
}

void PzSeries::SetLabelOffset(PzIPoint offset) {
  settings_.label_offset = offset;
  // The anchor is kept apart from the offset: anchor (1000, 500) with offset (50, -20) puts the
  // label at (1050, 480).
  label_->MoveTo(settings_.label_anchor + offset);
  Changed(SeriesChange::kAppearance);
}

std::string PzSeries::GetName() const {
  return TextOrNumber(legend_text_->GetText(), IDS_SERIES_NAME, data_column_);
}

std::string PzSeries::GetPointName(const PzChartDataSource& source, int point) {
  return TextOrNumber(source.GetCompositeLabel(LabelKind::kPoint, point, false), IDS_POINT_NAME,
                      point);
}

void PzSeries::UpdateName(const PzChartDataSource& source) {
  // A series whose column the source lacks keeps the name it has.
  if (data_column_ < 0 || data_column_ >= source.GetSeriesCount()) return;
  const std::string labels = source.GetCompositeLabel(LabelKind::kSeries, data_column_, false);
  const std::string name = TextOrNumber(labels, IDS_SERIES_NAME, data_column_);
  if (name == name_->Text()) return;

  // Must run before `AssignText`, because old copies are recognised by the name being still empty.
  // A block with a text of its own is passed over.
  for (PzTextBlock* block : {static_cast<PzTextBlock*>(label_.Get()), legend_text_.Get()}) {
    // The oldest files hold no name, only copies of it.
    const bool holds_copy =
        name_->IsEmpty() && (!block->GetTextSource() || block->GetText() == labels);
    if (holds_copy || block->GetTextSource() == name_.Get()) block->SetTextSource(name_.Get());
  }
  name_->AssignText(name);
  Changed(SeriesChange::kContent);
}

SeriesType PzSeries::GetSeriesType(ChartType chart_type) const {
  // An invalid chart type must not reach the array, so it answers with the default type.
  return IsValid(chart_type) ? types_[static_cast<size_t>(chart_type)] : SeriesType::kDefault;
}

// Leaves the present method alone; `UpdateChartMethod` has to follow before the new type is drawn.
void PzSeries::SetSeriesType(SeriesType requested) {
  for (size_t i = 0; i < types_.size(); ++i) {
    types_[i] = ValidateSeriesType(static_cast<ChartType>(i), requested, types_[i]);
  }
  Changed(SeriesChange::kContent);
}

void PzSeries::UpdateChartMethod(ChartType chart_type) {
  const SeriesType type = GetSeriesType(chart_type);
  if (method_ && method_->GetSeriesType() == type) return;
  // An unbound series or an invalid chart type loses its method, and then draws nothing.
  method_ = chart_ && IsValid(chart_type) ? chart_->CreateChartMethod(type) : nullptr;
}

const PzSeriesTraits& PzSeries::Traits() const {
  static constexpr PzSeriesTraits kDrawsNothing;
  // The reference may point into the method, so don't keep it across `UpdateChartMethod`.
  return method_ ? method_->Traits() : kDrawsNothing;
}

bool PzSeries::IsOnSecondaryAxis() const {
  // The setting survives a type that can't use it, and takes effect again with one that can.
  return settings_.secondary_axis && Traits().allows_secondary_axis;
}

PzAxis& PzSeries::GetValueAxis(PzChartPlot& plot) const {
  return plot.GetAxis(IsOnSecondaryAxis() ? AxisId::kY2 : AxisId::kY);
}

PzFPoint PzSeries::GetOriginPoint(PzChartPlot& plot) const {
  const PzAxis& x_axis = plot.GetAxis(AxisId::kX);
  const PzAxis& value_axis = GetValueAxis(plot);
  // The axes trade places here: the value axis gives the first coordinate and the x axis the
  // second.
  if (Traits().uses_value_x) return {value_axis.CrossingPosition(), x_axis.CrossingPosition()};
  return {BaseCoordinate(x_axis), BaseCoordinate(value_axis)};
}

// The first use settles an automatic colour and a negative width for good, so later changes of the
// line pen no longer reach them. All statistical lines share this one pen, and each call rewrites
// its style: finish with the result before asking for another line.
const PzPen& PzSeries::GetStatLinePen(StatLine line) {
  PzPen& pen = settings_.stat_lines.pen;
  const bool is_first_use = pen.color.flag == kAutomaticColor || pen.width < 0;
  if (pen.color.flag == kAutomaticColor) {
    Follow(pen.color, settings_.line_pen.color);
    // Cleared only after `Follow`, which would otherwise skip the colour.
    pen.color.flag = 0;
  }
  // The default line width of 40 gives 30 here.
  if (pen.width < 0) pen.width = std::clamp(settings_.line_pen.width, 0.0f, kWidestStatLine);
  pen.style = settings_.stat_lines.Style(line);
  if (is_first_use) Changed(SeriesChange::kAppearance);
  return pen;
}

void PzSeries::Prescan(PzChartContext& chart) {
  if (method_) method_->ScanSeries(chart, *this, !group_.stacks_signed_values);
}

void PzSeries::Draw(PzDs3d& surface, PzChartContext& chart) {
  // While the flag is set, each draw overwrites the series' marker, even without a method.
  if (settings_.automatic_marker) UpdateAutomaticMarker();
  if (!method_) return;
  method_->BuildElements(surface, chart, *this, !group_.stacks_signed_values);
}

void PzSeries::UpdateAutomaticMarker() {
  PzMarker& marker = element_.marker;
  // Column 0 gets style 1, column 14 style 15, and column 15 wraps round to style 0.
  marker.style = static_cast<MarkerStyle>((data_column_ + 1) % kMarkerStyleCount);
  marker.pen.color = marker.fill_color = settings_.line_pen.color;
  marker.pen.width = settings_.line_pen.width;
  marker.size = kAutomaticMarkerSize;
  *marker.picture = PzPicture();
}

PzError PzSeries::MeasureLegendEntry(PzDs3d& surface, const PzChartContext& chart,
                                     const PzFont& font, PzLegendEntrySize& size) {
  if (!method_) return PzError::kNotAllowed;
  // Must come before `LegendEntry`, which lays out this same block.
  StyleForLegend(*legend_text_, font, chart);
  size = method_->LegendEntry(surface, *this);
  return PzError::kOk;
}

void PzSeries::DrawLegendEntry(PzDs3d& surface, const PzChartContext& chart,
                               const PzChartSection& legend, const PzFont& font,
                               const PzFRect& swatch, const PzFRect& text) {
  if (!method_) return;
  {
    // The braces end this target before the text registers the legend's.
    const PzScopedHitTarget target(surface, selections_.series.Get(),
                                   {.page = StartPage::kFill, .index = kAllPoints});
    method_->DrawLegendSwatch(surface, *this, swatch);
  }
  // A temporary block takes the position and size, so the series' own legend text is not moved or
  // resized by drawing.
  PzTextBlock block;
  block.SetTextSource(legend_text_->GetTextSource());
  block.SetTextLayout(legend_text_->GetTextLayout());
  StyleForLegend(block, font, chart);
  block.MoveTo(ToIPoint(text.min));
  block.SetSize(ToIPoint(text.Size()));
  const PzScopedHitTarget target = legend.RegisterHitTarget(surface, StartPage::kFont);
  IgnoreError(block.Draw(surface));
}

}  // namespace pz
