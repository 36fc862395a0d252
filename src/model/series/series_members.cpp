// A series as chart files hold it.

#include "model/series/series.h"

namespace pz {
namespace {

// Files hold the low 16 bits, which come back with their sign.
void LowWord(PzArchive& archive, int& value) {
  auto word = static_cast<int16_t>(value);
  archive.Int16(word);
  if (archive.IsReading()) value = word;
}

// A count and that many words. Reading drops those for which there is no room.
template <class T, size_t kSize>
void CountedWords(PzArchive& archive, std::array<T, kSize>& values) {
  const auto count = static_cast<size_t>(archive.Count16(kSize));
  T surplus{};
  for (size_t i = 0; i < count; ++i) archive.Int16(i < kSize ? values[i] : surplus);
}

}  // namespace

void PzSeries::Members(PzArchive& archive) {
  PzSeriesSettings& s = settings_;
  archive.Value(s.line_pen, element_.pen, element_.brush);
  archive.Reference(element_.picture);
  archive.Value(points_, s.show_lines);
  archive.Value(s.guide_lines.x, s.guide_lines.y, s.guide_lines.z, s.guide_lines.pen);
  archive.Int16(s.smoothing_factor);
  archive.Int16(s.stat_lines.shown);
  archive.Value(s.excluded, s.hidden);
  for (int* number : {&group_.index, &group_.cluster, &s.position, &s.order}) {
    LowWord(archive, *number);
  }
  archive.Int32(s.reserved);
  TransferTexts(archive);
  TransferLook(archive);
  TransferTypes(archive);
  archive.Int16(s.smoothing);
  archive.Int16(s.label_location);
  archive.Int16(s.label_line);
  archive.Int16(label_settings_.location);
  archive.Int16(label_settings_.line);
}

void PzSeries::TransferTexts(PzArchive& archive) {
  archive.Value(settings_.label_offset, settings_.label_anchor);
  if (archive.Schema() >= 2) {
    archive.Embedded(name_);
  } else {
    name_->Clear();
  }
  archive.Embedded(label_);
  archive.Embedded(legend_text_);
  archive.Int16(label_settings_.components);
  archive.Embedded(label_settings_.value_format);
  archive.Embedded(label_settings_.percent_format);
}

void PzSeries::TransferLook(PzArchive& archive) {
  PzSeriesSettings& s = settings_;
  archive.Value(s.secondary_axis, s.automatic_marker, element_.marker);
  LowWord(archive, s.shadow);
  archive.Int16(s.bar_sides);
  archive.Float(s.bar_top_ratio);
  archive.Value(s.rising_color, s.falling_color);
}

void PzSeries::TransferTypes(PzArchive& archive) {
  LowWord(archive, data_column_);
  CountedWords(archive, types_);
  // A chart type draws only the series types that it can show, as the setter holds them.
  for (size_t i = 0; i < types_.size() && archive.IsReading(); ++i) {
    const auto chart_type = static_cast<ChartType>(i);
    const SeriesType fallback = DefaultSeriesType(chart_type);
    types_[i] = IsValid(types_[i]) ? ValidateSeriesType(chart_type, types_[i], fallback) : fallback;
  }
  CountedWords(archive, settings_.stat_lines.styles);
}

}  // namespace pz
