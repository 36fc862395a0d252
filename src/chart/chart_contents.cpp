/*
 * Copies the model of a chart and moves it to and from an archive. Duplicate() starts with a
 * member-wise copy and puts clones in place of what must not be shared, while Members() is one
 * description of the format for both reading and writing. Both get the link through
 * GetStoredLink() and wrap it again with SetLink().
 */
#include "chart/chart_contents.h"

#include <cmath>
#include <unordered_set>

namespace pz {
namespace {

// Answers whether it could.
template <class T>
bool ReplaceByClone(PzRef<T>& object) {
  object = CloneOf(object);
  return object != nullptr;
}

// Compares addresses, not contents: two equal series pass, but one object under two data columns
// does not.
bool AreDistinct(const PzArrayOf<PzSeries>& series) {
  std::unordered_set<const PzSeries*> seen;
  for (const PzSeries& each : series) {
    if (!seen.insert(&each).second) return false;
  }
  return true;
}

}  // namespace

PzChSsLink* PzChartContents::GetStoredLink() const {
  return lease && lease->link->CanBeStored() ? GetLink() : nullptr;
}

// Makes a new lease on each call. Letting go of the old one unlinks its link if no other chart
// holds it.
void PzChartContents::SetLink(PzRef<PzChSsLink> link) {
  lease = link ? MakeRef<PzLinkLease>(std::move(link)) : nullptr;
}

std::unique_ptr<PzChartContents> PzChartContents::Duplicate(bool share_data) const {
  auto copy = std::make_unique<PzChartContents>(*this);
  if (!ReplaceByClone(copy->title) || !ReplaceByClone(copy->footnote) ||
      !ReplaceByClone(copy->legend) || !ReplaceByClone(copy->plot) ||
      Failed(copy->series->CloneMembers())) {
    return nullptr;
  }
  if (share_data) return copy;

  PzRef<PzChSsLink> link = GetStoredLink();
  if (!ReplaceByClone(copy->grid) || (link && !ReplaceByClone(link))) return nullptr;
  // Also needed for a null link, since the copy still holds the lease of the original.
  copy->SetLink(link);
  return copy;
}

void PzChartContents::Members(PzArchive& archive) {
  const int schema = archive.Schema();
  archive.RequiredReference(grid);
  if (schema >= 6) archive.Bool16(series_in_rows);
  archive.Value(frame);
  archive.Embedded(backdrop);
  archive.Reference(footnote);
  archive.Reference(legend);
  archive.Reference(plot);
  archive.Value(series);
  archive.Reference(title);
  archive.Embedded(*spare_list);
  archive.Int16(reserved);
  archive.Float(rotation_base);

  PzRef<PzChSsLink> link = GetStoredLink();
  archive.Reference(link);
  if (schema >= 4) {
    archive.Value(options.allow_dynamic_rotation, options.allow_user_changes, options.repaint);
  }
  if (schema >= 5) archive.Value(options.allow_selections, options.allow_series_selection);
  archive.Int16(type);
  if (schema >= 2) archive.Int16(options.text_length_type);
  if (schema >= 3) archive.Int16(options.draw_mode);
  // SetLink() while writing would replace the lease and so could stop the running link.
  if (archive.IsWriting()) return;

  SetLink(link);
  // One test covers both sizes, because an infinity or a NaN in either leaves the sum not finite.
  archive.Require(IsValid(type) && std::isfinite(frame.Width() + frame.Height()) &&
                  AreDistinct(series));
}

}  // namespace pz
