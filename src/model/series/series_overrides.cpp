// The settings of a series' single points, and the texts of their labels.

#include <cmath>

#include "foundation/locale/environment.h"
#include "foundation/values/numbers.h"
#include "model/axes/axis.h"
#include "model/data/data_source.h"
#include "model/series/series.h"

namespace pz {
namespace {

// The text of a label, and the last colour that one of its number formats has chosen.
struct LabelText {
  // The break goes in front of a further line, so the first part that has any text starts the
  // label without an empty line above it.
  void StartLine() {
    if (!text.empty()) text += "\r\n";
  }

  // A number that cannot be formatted adds nothing. A format that chooses no colour leaves the one
  // chosen by an earlier number.
  void Append(double number, const PzTextFormat& format) {
    PzFormatted formatted;
    if (Failed(format.Format(PzDouble(number), formatted))) return;
    text += formatted.text;
    if (const auto& rgb = formatted.color) color = PzColor{rgb->red, rgb->green, rgb->blue};
  }

  void AppendList(std::span<const double> numbers, const PzTextFormat& format) {
    text += '(';
    for (const double& number : numbers) {
      // The first number is recognised by its address, so the loop variable has to stay a
      // reference. With a comma as separator, 1, 2 and 3 give "(1,2,3)".
      if (&number != numbers.data()) text += PzEnvironment::Current().list_separator;
      Append(number, format);
    }
    text += ')';
  }

  std::string text;
  std::optional<PzColor> color;
};

}  // namespace

// Callers deal with negative points before they come here. A new entry has no overrides yet, so
// its label starts in the series' own style.
PzSeriesPoint& PzSeries::FindOrAddCustomPoint(int point) {
  if (!points_[point]) {
    const auto entry = MakeRef<PzSeriesPoint>();
    label_settings_.Style(*entry->label);
    IgnoreError(points_->SetAt(point, entry));
  }
  return *points_[point];
}

// An entry may exist just for its label or its offset, so both the entry and the member asked for
// are tested before the series' default is used.
template <class T>
const T& PzSeries::OverrideOr(const T& fallback, int point, PzRef<T> PzSeriesPoint::*member) const {
  const PzSeriesPoint* entry = points_[point];
  return entry && entry->*member ? *(entry->*member) : fallback;
}

// A negative point means the series' default itself. The first edit of a point clones that
// default, so the other fields keep their present values, and later changes to the series no
// longer reach this override.
template <class T>
T& PzSeries::EditOverride(T& fallback, int point, PzRef<T> PzSeriesPoint::*member) {
  if (point < 0) return fallback;
  PzRef<T>& own = FindOrAddCustomPoint(point).*member;
  if (!own) own = CloneOf(&fallback);
  return *own;
}

// A negative point visits the existing entries of all points. No entry is created here, so a point
// without one is passed over.
template <class Visit>
void PzSeries::ForEachEntry(int point, Visit visit) const {
  if (point < 0) {
    for (PzSeriesPoint& entry : points_) visit(entry);
  } else if (PzSeriesPoint* entry = points_[point]) {
    visit(*entry);
  }
}

const PzSeriesPointElement& PzSeries::GetPointElement(int point) const {
  return OverrideOr(element_, point, &PzSeriesPoint::element);
}

const PzSeriesPointLabel& PzSeries::GetPointLabelSettings(int point) const {
  return OverrideOr(label_settings_, point, &PzSeriesPoint::label_settings);
}

// The same choice as GetPointLabelSettings makes, for callers that hold the entry but not its
// index.
const PzSeriesPointLabel& PzSeries::LabelSettingsOf(const PzSeriesPoint& entry) const {
  return entry.label_settings ? *entry.label_settings : label_settings_;
}

PzSeriesPointElement& PzSeries::EditElement(int point) {
  return EditOverride(element_, point, &PzSeriesPoint::element);
}

PzSeriesPointLabel& PzSeries::EditLabel(int point) {
  return EditOverride(label_settings_, point, &PzSeriesPoint::label_settings);
}

float PzSeries::GetPointOffset(int point) const {
  return points_[point] ? points_[point]->offset : 0;
}

const PzString* PzSeries::GetPointLabelText(int point) const {
  return points_[point] ? points_[point]->label->GetTextSource() : nullptr;
}

void PzSeries::SetPointMarker(int point, const PzMarker& marker) {
  EditElement(point).marker = marker;
  Changed(SeriesChange::kAppearance);
}

void PzSeries::SetMarkersAndLines(int point, PzHostFlag marker_shown) {
  EditElement(point).marker.shown = marker_shown;
  Changed(SeriesChange::kAppearance);
}

void PzSeries::SetPointPicture(int point, PzRef<PzPicture> picture) {
  EditElement(point).picture = std::move(picture);
  Changed(SeriesChange::kAppearance);
}

// Drops only the override of the look; the entry stays with its label, its offset and its label
// settings.
void PzSeries::ResetCustomPoint(int point) {
  ForEachEntry(point, [](PzSeriesPoint& entry) { entry.element.Reset(); });
  Changed(SeriesChange::kAppearance);
}

PzError PzSeries::SetPointOffset(int point, float offset) {
  // NaN is not less than 0, so it takes the second test to reject it, along with infinity.
  if (offset < 0 || !std::isfinite(offset)) return PzError::kInvalidArgument;
  // The offset lives in a point's entry and has no default in the series, so there is nothing to
  // set for the series as a whole.
  if (point < 0) return PzError::kNotAllowed;
  FindOrAddCustomPoint(point).offset = offset;
  Changed(SeriesChange::kContent);
  return PzError::kOk;
}

void PzSeries::SetPointLabelPlacement(int point, LabelLocation location) {
  PzSeriesPointLabel& label = EditLabel(point);
  // The user's offset was chosen for the old location and is dropped when that changes. Setting
  // the same location again keeps it.
  if (std::exchange(label.location, location) != location) label.offset = {};
  Changed(SeriesChange::kPointLabels);
}

void PzSeries::SetPointLabelComponents(int point, PzHostFlag custom_text, int16_t components) {
  PzSeriesPointLabel& label = EditLabel(point);
  // Custom text belongs to a single point. For a negative point the flag is ignored and only the
  // components change.
  if (point >= 0) label.custom_text = custom_text;
  label.components = components;
  Changed(SeriesChange::kPointLabels);
}

void PzSeries::SetPointLabelLineStyle(int point, LeaderLine line) {
  EditLabel(point).line = line;
  Changed(SeriesChange::kPointLabels);
}

// The label's block holds no number format, so unlike the setters of its style this one has
// nothing to restyle. The format is used when the text is next built.
void PzSeries::SetPointLabelValueFormat(int point, const PzTextFormat& format) {
  *EditLabel(point).value_format = format;
  Changed(SeriesChange::kPointLabels);
}

void PzSeries::SetPointLabelPercentFormat(int point, const PzTextFormat& format) {
  *EditLabel(point).percent_format = format;
  Changed(SeriesChange::kPointLabels);
}

void PzSeries::SetPointLabelBackdrop(int point, PzRef<PzBackdrop> backdrop) {
  EditLabel(point).backdrop = std::move(backdrop);
  LabelStyleChanged(point);
}

void PzSeries::SetPointLabelFont(int point, const PzFont& font) {
  *EditLabel(point).font = font;
  LabelStyleChanged(point);
}

void PzSeries::SetPointLabelTextLayout(int point, const PzTextLayout& layout) {
  EditLabel(point).text_layout = layout;
  LabelStyleChanged(point);
}

void PzSeries::ResetCustomPointLabel(int point) {
  // The override has to go first: the restyling below then finds none and gives the label the
  // series' style.
  ForEachEntry(point, [](PzSeriesPoint& entry) { entry.label_settings.Reset(); });
  LabelStyleChanged(point);
}

// After a change to the series' defaults this runs over all entries, but those with settings of
// their own are styled from these and keep their look.
void PzSeries::LabelStyleChanged(int point) {
  ForEachEntry(point, [this](PzSeriesPoint& entry) { LabelSettingsOf(entry).Style(*entry.label); });
  Changed(SeriesChange::kPointLabels);
}

// Removes the colour that a number format chose for an earlier text. Setting the custom flag then
// makes BuildPointLabelText leave this text alone.
PzError PzSeries::SetPointLabelText(int point, std::string_view text) {
  if (point < 0) return PzError::kNotAllowed;
  PzSeriesLabel& block = *FindOrAddCustomPoint(point).label;
  block.SetText(text);
  block.SetLabelColor(std::nullopt);
  SetPointLabelComponents(point, {PzHostFlag::kTrue}, 0);
  return PzError::kOk;
}

PzError PzSeries::SetPointLabelOffset(int point, PzIPoint offset) {
  if (point < 0) return PzError::kNotAllowed;
  EditLabel(point).offset = offset;
  // EditLabel has just made sure of an entry, whose stored anchor can be used again.
  // MovePointLabel applies the new offset and sends the notification.
  return MovePointLabel(point, points_[point]->label_anchor);
}

// Stores the anchor without the offset, so that either can change later without the other. An
// anchor of (100, 50) and an offset of (20, -10) put the label at (120, 40).
PzError PzSeries::MovePointLabel(int point, PzIPoint anchor) {
  if (point < 0) return PzError::kNotAllowed;
  PzSeriesPoint& entry = FindOrAddCustomPoint(point);
  entry.label_anchor = anchor;
  entry.label->MoveTo(anchor + LabelSettingsOf(entry).offset);
  Changed(SeriesChange::kPointLabels);
  return PzError::kOk;
}

// Clears the offsets of the series label and of the points with label settings of their own. No
// block is moved and no notification sent here.
void PzSeries::ResetLabelOffsets() {
  settings_.label_offset = {};
  for (PzSeriesPoint& entry : points_) {
    if (entry.label_settings) entry.label_settings->offset = {};
  }
}

// Points without an entry share one spare block, so what is returned for such a point holds only
// until the next call for another. Styling on each call is what rids the block of the previous
// point's look.
PzSeriesLabel& PzSeries::GetPointLabelBlock(int point) {
  PzSeriesLabel& block = points_[point] ? *points_[point]->label : spare_label_;
  GetPointLabelSettings(point).Style(block);
  return block;
}

// Adds to `outline` without clearing it. Entries whose label is turned off are skipped, as they
// may still hold the corners of an earlier drawing; those not yet drawn have none to add.
void PzSeries::GetLabelOutline(int point, PzPointList& outline) const {
  ForEachEntry(point, [&](const PzSeriesPoint& entry) {
    if (LabelSettingsOf(entry).location == LabelLocation::kNone) return;
    for (const PzFPoint corner : entry.label->GetOutline().First()) outline.Add(corner);
  });
}

// The parts appear in a fixed order, whatever their bits: series name, point name, value,
// percentage. Components of 5, which is 4 + 1, give the series name with the value on the line
// below.
void PzSeries::BuildPointLabelText(PzChartContext& chart, int point, double value, double percent) {
  const PzSeriesPointLabel& settings = GetPointLabelSettings(point);
  const PzChartDataSource* source = chart.GetDataSource();
  if (point < 0 || !source || settings.location == LabelLocation::kNone) return;
  if (settings.custom_text) return;

  LabelText label;
  if (settings.Shows(LabelComponent::kSeriesName)) label.text = GetName();
  if (settings.Shows(LabelComponent::kPointName)) {
    label.StartLine();
    label.text += GetPointName(*source, point);
  }
  if (settings.Shows(LabelComponent::kValue)) {
    label.StartLine();
    // Only a single value can come from the caller; for more, the numbers are read from the
    // point's cells.
    if (Traits().values_per_point == 1) {
      label.Append(value, *settings.value_format);
    } else {
      label.AppendList(ReadValues(chart, point), *settings.value_format);
    }
  }
  if (settings.Shows(LabelComponent::kPercent)) {
    label.StartLine();
    label.Append(percent, *settings.percent_format);
  }

  // The entry is made only now, so points whose label is off do not get one. If no format chose a
  // colour, the empty one passed on brings back the font's.
  PzSeriesLabel& block = *FindOrAddCustomPoint(point).label;
  block.SetTextLengthType(chart.GetTextLengthType());
  block.SetLabelColor(label.color);
  block.SetText(label.text);
}

// The chart must have a data source, which BuildPointLabelText has checked. The values come from
// neighbouring columns, starting with the series' own; a missing cell counts as 0, so the list
// keeps its full length.
std::vector<double> PzSeries::ReadValues(PzChartContext& chart, int point) const {
  const PzAxis& axis = GetValueAxis(chart.GetPlot());
  std::vector<double> values;
  for (int i = 0; i < Traits().values_per_point; ++i) {
    const auto cell = axis.GetPointValue(*chart.GetDataSource(), point, data_column_ + i);
    values.push_back(cell ? cell->value : 0);
  }
  return values;
}

}  // namespace pz
