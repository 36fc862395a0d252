#pragma once

#include <algorithm>

#include "foundation/collections/array.h"
#include "foundation/values/host_flag.h"
#include "foundation/values/string.h"
#include "graphics/text/value_block.h"
#include "model/axes/scale_kind.h"

namespace pz {

// The font, backdrop, layout and number format of one level of an axis's labels. It remembers a
// format for each kind of scale, so that one chosen for dates is never applied to percentages.
class PzAxisScaleBlock final : public PzStored<PzAxisScaleBlock, PzValueBlock> {
 public:
  static constexpr PzClassInfo kClass{"PzAxisScaleBlock"};

  PzAxisScaleBlock();
  PzError Assign(const PzAxisScaleBlock& other);

  ScaleKind GetKind() const { return kind_; }
  // Puts the current format away and takes the one remembered for `kind`. Logarithmic scales share
  // the linear one, and a percent scale always gets one.
  void SetKind(ScaleKind kind);

  // An empty code removes the format.
  PzError SetFormatCode(std::string_view code);
  bool HasFormatCode() const;

  // Whether labels on the floor of a 3D plot stand upright.
  PzHostFlag GetUpright() const { return upright_; }
  void SetUpright(PzHostFlag upright) { upright_ = upright; }

  // The size of the label for `value`. The block keeps the value, at its automatic size.
  PzIPoint Measure(PzDs& surface, PzRef<PzValue> value);

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  ScaleKind kind_ = ScaleKind::kNone;
  PzArrayOf<PzString> format_codes_;  // By kind.
  PzHostFlag upright_;
};

// The smallest size that holds a label of either size.
constexpr PzIPoint Enclosing(PzIPoint a, PzIPoint b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace pz
