/*
 * Turns a value into text and lets the base class lay it out and draw it. A new value or code only
 * clears text_valid_ and the placement; the next Layout has ProduceText format the value into
 * shown_, make that the block's text, and repeat the fill string while there is room.
 */
#include "graphics/text/value_block.h"

namespace pz {

PzError PzValueBlock::Assign(const PzValueBlock& other) {
  value_ = other.value_;
  format_ = other.format_;
  text_valid_ = other.text_valid_;
  shown_ = other.shown_;
  fill_character_ = other.fill_character_;
  fill_position_ = other.fill_position_;
  section_color_ = other.section_color_;
  PZ_TRY(PzTextBlock::Assign(other));
  // The base has just made a separate copy of the text. Where the other shows its own shown_, this
  // block must show its own too, and equal text keeps the copied measurement.
  if (other.GetTextSource() == other.shown_.Get()) AdoptEqualText(shown_.Get());
  return PzError::kOk;
}

void PzValueBlock::ValueChanged() {
  text_valid_ = false;
  // Makes Draw call Layout again. The measurement goes later, in ShowText, once there is new text.
  InvalidateLayout();
  Notify(0);
}

void PzValueBlock::SetValueSource(PzRef<PzValue> value) {
  value_ = std::move(value);
  ValueChanged();
}

PzError PzValueBlock::SetFormat(PzRef<PzString> code, int& error_position) {
  if (!code) {
    format_.Reset();
    return PzError::kOk;
  }
  PzRef<PzTextFormat> format = format_ ? MakeRef<PzTextFormat>(*format_) : MakeRef<PzTextFormat>();
  const PzError error = format->SetCode(std::move(code), error_position);
  if (!Failed(error)) format_ = std::move(format);
  ValueChanged();
  return error;
}

PzError PzValueBlock::Layout(PzDs& surface) {
  const PzError error = text_valid_ ? PzError::kOk : ProduceText(surface);
  return FirstError(error, PzTextBlock::Layout(surface));
}

PzError PzValueBlock::ProduceText(PzDs& surface) {
  PzFormatted result;
  if (value_ && format_) {
    // An error returns before anything is changed, and text_valid_ stays false, so the next Layout
    // tries again.
    PZ_TRY(format_->Format(*value_, result));
  } else if (value_) {
    result.text = value_->ToText();
  }
  text_valid_ = value_ != nullptr;
  section_color_ = result.color;
  fill_character_ = result.fill.c_str()[0];
  fill_position_ = result.fill.empty() ? -1 : static_cast<int>(result.fill_position);
  shown_->AssignText(result.text);
  ShowText(shown_.Get());
  return result.fill.empty() || IsAutoSize() ? PzError::kOk : FillRoom(surface, result.fill);
}

PzError PzValueBlock::FillRoom(PzDs& surface, const std::string& fill) {
  // More than any page has room for; a stored rectangle may be absurdly wide.
  constexpr int kMaxFills = 1000;
  int32_t last_width = -1;
  for (int count = 0; count < kMaxFills; ++count) {
    PZ_TRY(PzTextBlock::Layout(surface));
    const int32_t width = GetTextSize().x;
    // Stops when the room is full or the last fill added no width. Text of 70 with a fill of 12 in
    // a room of 100 goes through 70, 82, 94 and 106.
    if (width >= GetTextRect().Width() || width <= std::exchange(last_width, width)) break;
    shown_->AssignText(std::string(shown_->Text()).insert(fill_position_, fill));
    InvalidateMeasurement();
  }
  return PzError::kOk;
}

PzColor PzValueBlock::TextColor() const {
  if (!section_color_) return PzTextBlock::TextColor();
  return {section_color_->red, section_color_->green, section_color_->blue};
}

void PzValueBlock::Members(PzArchive& archive) {
  archive.Reference(value_);
  archive.Reference(format_);
  archive.Bool16(text_valid_);
  archive.Embedded(shown_);
  archive.Int8(fill_character_);
  archive.Int16(fill_position_);
}

}  // namespace pz
