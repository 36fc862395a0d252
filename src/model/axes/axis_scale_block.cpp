/*
 * Keeps a label level's number format in step with the kind of its scale, and measures labels with
 * it. SetKind files the current code under the old kind and fetches the new kind's, so a code set
 * beforehand stays with the old one.
 */
#include "model/axes/axis_scale_block.h"

#include "foundation/format/format_keywords.h"
#include "resources/axes_ids.h"
#include "win/resources.h"

namespace pz {

PzAxisScaleBlock::PzAxisScaleBlock() {
  // The slots are indexed by kind, for the kinds numbered below kNone.
  IgnoreError(format_codes_->SetSize(static_cast<int>(ScaleKind::kNone)));
}

PzError PzAxisScaleBlock::Assign(const PzAxisScaleBlock& other) {
  kind_ = other.kind_;
  upright_ = other.upright_;
  format_codes_ = other.format_codes_;
  return PzValueBlock::Assign(other);
}

void PzAxisScaleBlock::SetKind(ScaleKind kind) {
  if (kind == ScaleKind::kLogarithmic) kind = ScaleKind::kLinear;
  // A new block has kind kNone, so its first SetKind keeps whatever format is present and puts
  // nothing away. Setting the same kind again leaves the format alone here too.
  if (kind != kind_ && kind_ >= ScaleKind::kCategory && kind_ < ScaleKind::kNone) {
    IgnoreError(format_codes_->SetAt(static_cast<int>(kind_), GetFormatCode()));
    // A kind with nothing remembered, or whose code is refused, ends up without a format.
    const PzString* code = format_codes_[static_cast<int>(kind)];
    if (!code || Failed(SetFormatCode(code->Text()))) IgnoreError(SetFormatCode({}));
  }
  kind_ = kind;
  if (kind == ScaleKind::kPercent && !HasFormatCode()) {
    IgnoreError(SetFormatCode(PzLocalizeFormatCode(
        FormatCategory::kNumber, LoadResourceString(IDS_PERCENT_LABEL_FORMAT).value_or(""))));
  }
}

PzError PzAxisScaleBlock::SetFormatCode(std::string_view code) {
  int error_position = 0;
  return SetFormat(code.empty() ? nullptr : MakeRef<PzString>(code), error_position);
}

bool PzAxisScaleBlock::HasFormatCode() const {
  return GetFormatCode() && !GetFormatCode()->IsEmpty();
}

PzIPoint PzAxisScaleBlock::Measure(PzDs& surface, PzRef<PzValue> value) {
  SetValueSource(std::move(value));
  SetAutoSize(true);
  IgnoreError(Layout(surface));
  return GetRect().Size();
}

void PzAxisScaleBlock::Members(PzArchive& archive) {
  archive.Value(format_codes_, upright_);
  archive.Int16(kind_);
}

int PzAxisScaleBlock::CompareMembers(const PzObject& object) const {
  const auto& other = static_cast<const PzAxisScaleBlock&>(object);
  if (kind_ != other.kind_) return static_cast<int>(kind_) - static_cast<int>(other.kind_);
  return format_codes_.Array().Compare(other.format_codes_.Array());
}

}  // namespace pz
