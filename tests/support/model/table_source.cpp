/*
 * Holds the cells by point and then by series, and the labels of each kind by level and then by
 * index, so that one lookup serves both. A place outside a table reads as null, just like an empty
 * field.
 */
#include "support/model/table_source.h"

#include "foundation/values/numbers.h"
#include "foundation/values/string.h"

namespace pz::test {
namespace {

// A negative index arrives as a huge size_t and fails the bounds check too.
PzValue* Find(const std::vector<std::vector<PzRef<PzValue>>>& table, size_t row, size_t column) {
  return row < table.size() && column < table[row].size() ? table[row][column].Get() : nullptr;
}

}  // namespace

TableSource::TableSource(const std::vector<Point>& points) {
  for (const Point& point : points) {
    auto& row = cells_.emplace_back();
    for (const auto& cell : point) row.emplace_back(cell ? MakeRef<PzDouble>(*cell) : nullptr);
  }
}

void TableSource::SetLabels(LabelKind kind, const std::vector<Level>& levels) {
  // Drops the earlier labels of this kind, even when `levels` is empty.
  Table& table = labels_[static_cast<int>(kind)] = {};
  for (const Level& level : levels) {
    auto& row = table.emplace_back();
    for (const auto& text : level)
      row.emplace_back(text.empty() ? nullptr : MakeRef<PzString>(text));
  }
}

void TableSource::SetCell(int point, int series, PzRef<PzValue> value) {
  cells_.at(point).at(series) = std::move(value);
}

int TableSource::GetCount(LabelKind kind) const {
  if (cells_.empty()) return 0;
  // The first point alone tells the number of series.
  return static_cast<int>(kind == LabelKind::kPoint ? cells_.size() : cells_.front().size());
}

PzValue* TableSource::GetCell(int point, int series) const { return Find(cells_, point, series); }

int TableSource::GetLabelLevelCount(LabelKind kind) const {
  return static_cast<int>(labels_[static_cast<int>(kind)].size());
}

PzValue* TableSource::GetLabel(LabelKind kind, int index, int level) const {
  return Find(labels_[static_cast<int>(kind)], level, index);
}

int TableSource::GetLabelSpan(LabelKind kind, int index, int level,
                              std::span<const int32_t>) const {
  // With "A", "", "B" at level 1, index 0 spans two. A level that is shorter than the table
  // continues its last label to the end; at level 0 each span is 1.
  int end = index + 1;
  while (level > 0 && end < GetCount(kind) && !GetLabel(kind, end, level)) ++end;
  return end - index;
}

std::string TableSource::GetCompositeLabel(LabelKind kind, int index, bool) const {
  const PzValue* label = GetLabel(kind, index, 0);
  return label ? label->ToText() : "";
}

}  // namespace pz::test
