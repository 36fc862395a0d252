/*
 * Copies, orders and stores contour items; a level copies its band part first, then its line and a
 * label.
 */
#include "model/contour/contour_item.h"

namespace pz {

void PzCBandItem::Assign(const PzCBandItem& other) {
  value = other.value;
  brush = other.brush;
}

// Gives 1, 0 or -1; a NaN value makes both tests false and so counts as equal.
int PzCBandItem::CompareMembers(const PzObject& other) const {
  const double theirs = static_cast<const PzCBandItem&>(other).value;
  return (value > theirs) - (value < theirs);
}

void PzCLineItem::Assign(const PzCLineItem& other) {
  PzCBandItem::Assign(other);
  pen = other.pen;
  label = CloneOf(other.label);
}

void PzCLineItem::Members(PzArchive& archive) {
  archive.Double(value);
  archive.Value(brush, pen);
  archive.Reference(label);
  PzObject::TransferLevel(archive);  // A band has no level of its own in files.
}

}  // namespace pz
