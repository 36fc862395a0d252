// An axis's settings, labels and scale. Its layout and drawing are in the files beside this one.
#include "model/axes/axis.h"

#include <algorithm>

#include "model/axes/log_interval.h"
#include "model/axes/percent_interval.h"
#include "resources/axes_ids.h"
#include "win/resources.h"

namespace pz {
namespace {

// In twips, so a twelfth of an inch.
constexpr float kDefaultTickLength = 120;
// Members limits a tick length to this when it reads one.
constexpr float kMaxTickLength = kTwipsPerInch;
// How files hold the settings that hosts give the other way round, as "automatic".
constexpr int16_t kManualWord = 1;

std::string LoadText(int id) { return LoadResourceString(id).value_or(""); }

}  // namespace

// The axis observes its own title, and OnNotify receives what the title announces.
PzAxis::PzAxis() { Attach(*title_); }

PzAxis::~PzAxis() = default;

// The id, the selections and the role stay as they are. When a step fails, the parts before it are
// already copied and the settings are still the old ones.
PzError PzAxis::Assign(const PzAxis& other) {
  // A painter of another kind would make the next one discard the copied scale.
  SetPainter(nullptr);
  PZ_TRY(title_->Assign(*other.title_));
  // The assignment takes over the other axis's blocks, and CloneMembers then replaces them with
  // copies of this axis's own.
  label_levels_ = other.label_levels_;
  PZ_TRY(label_levels_->CloneMembers());
  settings_ = other.settings_;
  // The orientation tells which way the title was last turned, so it must travel with the copied
  // title. The rest of the geometry comes from the next layout.
  geometry_.orientation = other.geometry_.orientation;
  return PzError::kOk;
}

void PzAxis::Attach(AxisId id, PzAxisSelections selections) {
  id_ = id;
  selections_ = std::move(selections);
}

void PzAxis::SetToDefaults() {
  SetPainter(nullptr);
  label_levels_->RemoveAll();

  // The range and the division counts survive the reset; just the logarithm base and the date
  // steps return to their defaults.
  PzAxisSettings::Scale scale = settings_.scale;
  scale.log_base = kDefaultLogBase;
  scale.major_dates = scale.minor_dates = scale.third_dates = {DateUnit::kNone, 1};
  const PzPen pen(kBlack);
  // This replaces the whole structure, so a setting that is not named here falls back to its own
  // initial value.
  settings_ = {.title_hidden = true,
               .percent_basis = PercentBasis::kSumOfPoint,
               .scale = scale,
               .crossing_only = {PzHostFlag::kTrue},
               .axis_pen = pen,
               .major_grid_pen = pen,
               .minor_grid_pen = pen,
               .tick_style = TickStyle::kCentred,
               .tick_length = kDefaultTickLength,
               .tick_extent = kDefaultTickLength / 2,
               .clockwise = {PzHostFlag::kTrue}};

  // Indexed by AxisId, so the order must follow that enumeration. kNone would lie past the end and
  // is excluded below.
  constexpr int kTitles[] = {IDS_X_AXIS_TITLE, IDS_Y_AXIS_TITLE, IDS_Y2_AXIS_TITLE,
                             IDS_Z_AXIS_TITLE};
  if (id_ != AxisId::kNone) title_->SetText(LoadText(kTitles[static_cast<int>(id_)]));
  title_->SetTextLayout({});
  title_->SetBackdrop(MakeRef<PzBackdrop>());
  // The title is level again, so the next layout must turn it for a vertical axis.
  geometry_.orientation = Dimension::kX;
}

void PzAxis::SetPercentBasis(PercentBasis basis) {
  settings_.percent_basis = basis;
  if (settings_.value_scale_type == ValueScaleType::kPercent) Changed(AxisChange::kScale);
}

// A name of the painter's own, such as that of a polar axis, goes before the general one. The
// general names and the letters are looked up by adding the AxisId to a first resource id, so both
// sets must be numbered in its order. The first %s in either kind of name gives way to the axis's
// letter.
PzError PzAxis::GetTypeName(std::string& name) const {
  if (id_ == AxisId::kNone) return PzError::kInvalidArgument;
  const int index = static_cast<int>(id_);
  const int own_name = painter_ ? painter_->GetTypeNameId() : 0;
  name = LoadText(own_name ? own_name : IDS_AXIS_NAMES + index);
  constexpr std::string_view kLetter = "%s";
  if (const size_t at = name.find(kLetter); at != std::string::npos) {
    name.replace(at, kLetter.size(), LoadText(IDS_AXIS_LETTERS + index));
  }
  return PzError::kOk;
}

int PzAxis::GetLabelLevelCount(const PzChartDataSource& source) const {
  return painter_ ? painter_->GetLabelLevelCount(source) : 1;
}

// Asking for a missing level changes the axis: the new block goes through SetLabelLevel, which
// also notifies observers of a layout change. When level 0 itself is missing, its block keeps the
// font it was made with.
PzAxisScaleBlock* PzAxis::GetLabelLevel(const PzChartDataSource* source, int level) {
  if (!source || level < 0 || level >= GetLabelLevelCount(*source)) return nullptr;
  if (!label_levels_[level]) {
    auto block = MakeRef<PzAxisScaleBlock>();
    if (label_levels_[0]) block->SetFont(label_levels_[0]->GetFont());
    SetLabelLevel(level, std::move(block));
  }
  return label_levels_[level];
}

void PzAxis::SetLabelLevel(int level, PzRef<PzAxisScaleBlock> block) {
  if (Failed(label_levels_->SetAt(level, block))) return;
  // Without a painter the block keeps its kind for now; SetPainter sets the kind of the blocks
  // when the next painter arrives.
  if (block && painter_) block->SetKind(painter_->GetScaleKind());
  Changed(AxisChange::kLayout);
}

// The old painter stays in place until TakeOver has returned, so in the meantime the axis still
// answers for its range and interval from the old one. Dropping the painter with null leaves the
// stored scale untouched, and GetRange and GetMajorCount then answer from it.
void PzAxis::SetPainter(PzRef<PzAxisPainter> painter) {
  linked_scale_axis_ = nullptr;
  if (painter) {
    const PzRef<PzAxisPainter> old = painter_;
    painter->TakeOver(*this, old.Get());
    // Blocks already have the right kind when the old painter had the same one, so they are left
    // alone.
    if (!old || old->GetScaleKind() != painter->GetScaleKind()) {
      for (PzAxisScaleBlock& block : label_levels_) block.SetKind(painter->GetScaleKind());
    }
  }
  painter_ = std::move(painter);
}

ScaleKind PzAxis::GetScaleKind() const {
  return painter_ ? painter_->GetScaleKind() : ScaleKind::kLinear;
}

// The stored range counts just while there is no painter. A painter without an interval gives a
// default range, not the stored one.
PzValueRange PzAxis::GetRange() const {
  if (!painter_) return {settings_.scale.minimum, settings_.scale.maximum};
  return GetInterval() ? GetInterval()->GetRange() : PzValueRange{};
}

int PzAxis::GetMajorCount() const {
  if (!painter_) return settings_.scale.major_divisions;
  return GetInterval() ? GetInterval()->GetMajorCount() : 1;
}

// Without an interval nothing is changed and the answer is 1, even where GetMajorCount would give
// the stored divisions.
int PzAxis::SetMajorCount(int count) {
  return GetInterval() ? GetInterval()->SetMajorCount(count) : 1;
}

// FollowScaleOf copies the scale but not the manual flag, so the flag of a following axis says
// nothing about the scale it uses.
bool PzAxis::IsManuallyScaled() const {
  return (linked_scale_axis_ ? linked_scale_axis_ : this)->settings_.manual_scale;
}

const PzAxis& PzAxis::GetGridOwner() const {
  return role_.shares_linked_grid && linked_scale_axis_ ? *linked_scale_axis_ : *this;
}

std::optional<PzPointValue> PzAxis::GetPointValue(const PzChartDataSource& source, int point,
                                                  int series) const {
  const PzScaleInterval* interval = GetInterval();
  return interval ? interval->GetPointValue(source, point, series) : std::nullopt;
}

// Positions run from the scale's minimum, which lies at the offset. With an offset of 4000 and a
// value sign of -1, position 1000 lies at 3000. A spacing of 0 means that the axis has not been
// laid out.
float PzAxis::PositionToCoordinate(float position) const {
  if (geometry_.division_spacing == 0) return 0;
  constexpr PzValueRange kLimits{-kMaxPlotCoordinate, kMaxPlotCoordinate};
  return static_cast<float>(
      kLimits.Clamp(position * static_cast<float>(geometry_.signs.value) + geometry_.offset));
}

float PzAxis::ValueToCoordinate(double value) const {
  return painter_ ? PositionToCoordinate(painter_->ValueToPosition(*this, value)) : 0;
}

float PzAxis::IndexToCoordinate(int index) const {
  // The index stands in for the coordinate here, so the limit must be applied by hand: 40000
  // becomes 32000.
  if (!painter_) return std::min(static_cast<float>(index), kMaxPlotCoordinate);
  return PositionToCoordinate(painter_->IndexToPosition(*this, index));
}

// The link goes even on a manual axis, so that each layout decides afresh whom to follow. An
// automatic axis then waits for data until IncludeValue is called, and ShareScaleWith depends on
// that flag.
void PzAxis::ResetAutoScale() {
  linked_scale_axis_ = nullptr;
  if (settings_.manual_scale || !painter_) return;
  awaits_data_ = true;
  if (GetInterval()) GetInterval()->Empty();
}

void PzAxis::PrepareFromData(const PzChartDataSource& source) {
  if (GetInterval()) GetInterval()->PrepareFromData(source);
}

void PzAxis::IncludeValue(double value) {
  if (settings_.manual_scale || !painter_) return;
  awaits_data_ = false;
  painter_->IncludeValue(value);
}

// An axis that already follows another is refused, so links made here do not form chains.
// IsManuallyScaled and GetGridOwner rely on this, as they look one link ahead.
bool PzAxis::ShareScaleWith(const PzAxis& other) {
  if (!painter_ || settings_.manual_scale || !awaits_data_) return false;
  if (!other.painter_ || other.linked_scale_axis_) return false;
  settings_.value_scale_type = other.settings_.value_scale_type;
  settings_.weekdays_only = other.settings_.weekdays_only;
  settings_.percent_basis = other.settings_.percent_basis;
  // Observers are told before the painter is replaced, so they see the new settings together with
  // the old painter.
  Changed(AxisChange::kScale);
  FollowScaleOf(other);
  return true;
}

// The order matters: SetPainter clears the link, and the new painter's TakeOver may change the
// scale, so both are set after it. The link is a bare pointer, so `other` must live as long as the
// link does.
void PzAxis::FollowScaleOf(const PzAxis& other) {
  SetPainter(CloneOf(other.painter_));
  settings_.scale = other.settings_.scale;
  linked_scale_axis_ = &other;
}

// An axis that follows a manual one is left alone too, which keeps its range equal to the one it
// copied.
void PzAxis::IncludeZero() {
  if (!IsManuallyScaled() && GetInterval()) GetInterval()->IncludeZero(role_.include_zero);
}

// A change in a value block becomes a layout change of the axis for its own observers.
// Notifications without such a record are dropped.
void PzAxis::OnNotify(const PzNotification& notification) {
  if (notification.record && notification.record->IsDerivedFrom(PzValueBlock::ClassRecord())) {
    Changed(AxisChange::kLayout);
  }
}

// The same calls read and write, so their order is the file format. Moving one, or adding one
// without a check of the schema, would make existing files unreadable.
void PzAxis::Members(PzArchive& archive) {
  PzAxisSettings& settings = settings_;
  PzAxisSettings::Scale& scale = settings.scale;
  PzDateStep* const date_steps[] = {&scale.major_dates, &scale.minor_dates, &scale.third_dates};

  archive.Value(settings.hidden);
  archive.Bool16(settings.title_hidden);
  archive.Int16(scale.log_base, PzAxisSettings::kLogBaseRange);
  archive.Bool16(settings.manual_scale, kManualWord);
  archive.Value(settings.axis_pen, settings.major_grid_pen, settings.minor_grid_pen);
  archive.Float(settings.tick_length);
  archive.Float(settings.tick_extent);
  archive.Embedded(title_);
  archive.Value(label_levels_);
  archive.Bool16(settings.manual_label_layout, kManualWord);
  archive.Float(settings.polar_axis_angle);
  archive.Value(settings.clockwise);
  archive.Float(settings.start_angle);
  // The date steps are stored in two parts: the three frequencies here, and the three units
  // further down.
  for (PzDateStep* step : date_steps) archive.Int16(step->frequency);
  archive.Value(settings.weekdays_only);
  archive.Bool16(settings.manual_intersection, kManualWord);
  archive.Double(settings.intersection_value);
  archive.Value(settings.crossing_only);
  if (archive.Schema() >= 3) archive.Value(settings.categories_on_ticks);
  // Files hold the scale of a manual axis alone. The flag has been transferred above, so reading
  // and writing take the same branch.
  if (settings.manual_scale) TransferScale(archive);
  archive.Int16(settings.value_scale_type);
  archive.Int16(settings.percent_basis);
  archive.Int16(settings.tick_style);
  archive.Int16(settings.angle_unit, kAngleUnitRange);
  for (PzDateStep* step : date_steps) archive.Int16(step->unit);
  // A file of schema 1 has no orientation, and reading it leaves the present one.
  if (archive.Schema() >= 2) archive.Int16(geometry_.orientation);

  // Values from a file may be out of range: with 1440 twips to the inch, 2000 becomes 1440 and -5
  // becomes 0.
  if (archive.IsReading()) {
    settings.tick_length =
        static_cast<float>(PzValueRange{0, kMaxTickLength}.Clamp(settings.tick_length));
  }
}

void PzAxis::TransferScale(PzArchive& archive) {
  PzAxisSettings::Scale& scale = settings_.scale;
  archive.Double(scale.minimum);
  archive.Double(scale.maximum);
  // Schema 1 has one more number at this place. It must be passed over, or the divisions after it
  // would be read from the wrong position.
  if (double unused = 0; archive.Schema() == 1) archive.Double(unused);
  archive.Int16(scale.major_divisions, PzAxisSettings::kDivisionRange);
  archive.Int16(scale.minor_divisions, PzAxisSettings::kDivisionRange);
  archive.Int16(scale.label_spacing, PzAxisSettings::kSpacingRange);
  archive.Int16(scale.tick_spacing, PzAxisSettings::kSpacingRange);
}

// The interval takes the logarithm base or the percent basis when it is made. Any other scale type
// gets the plain linear interval.
PzRef<PzScaleInterval> PzCreateScaleInterval(const PzAxis& axis) {
  const PzAxisSettings& settings = axis.Settings();
  switch (settings.value_scale_type) {
    case ValueScaleType::kLogarithmic: return MakeRef<PzLogInterval>(settings.scale.log_base);
    case ValueScaleType::kPercent: return MakeRef<PzPercentInterval>(settings.percent_basis);
    default: return MakeRef<PzScaleInterval>();
  }
}

}  // namespace pz
