#pragma once

#include "foundation/values/string.h"
#include "graphics/style/brush.h"
#include "graphics/style/pen.h"

namespace pz {

// One band of a contour map: the fill of what lies below its value. Items are ordered by value.
class PzCBandItem : public PzCopyable<PzCBandItem, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzCBandItem"};

  explicit PzCBandItem(PzColor color = {}) : brush(color) {}
  // All but the position.
  void Assign(const PzCBandItem& other);

  double value = 0;
  float position = 0;  // The plot coordinate of the value, as last computed.
  PzBrush brush;

 private:
  int CompareMembers(const PzObject& other) const override;
};

// One contour level: a band with a line along its edge.
class PzCLineItem final : public PzStored<PzCLineItem, PzCBandItem> {
 public:
  static constexpr PzClassInfo kClass{"PzCLineItem", 1, BaseLevel::kPlacedByMembers};
  static constexpr float kLineWidth = 20;

  explicit PzCLineItem(PzColor color = {})
      : PzStored(color), pen(PenStyle::kNative, color, kLineWidth) {}
  // The copy has a label of its own.
  void Assign(const PzCLineItem& other);

  bool HasLabel() const { return label && !label->IsEmpty(); }

  PzPen pen;
  PzRef<PzString> label;  // What the legend shows in place of the value; may be null.

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

}  // namespace pz
