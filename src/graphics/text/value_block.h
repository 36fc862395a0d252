#pragma once

#include "graphics/text/text_block.h"
#include "graphics/text/text_format.h"

namespace pz {

// A text block that shows a value through a format code, in the colour and with the fill character
// that the code asks for. Files do not count it as a text block.
class PzValueBlock : public PzStored<PzValueBlock, PzTextBlock, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzValueBlock"};

  // Shares the other's value and format holder.
  PzError Assign(const PzValueBlock& other);

  // May be null, which shows nothing.
  void SetValueSource(PzRef<PzValue> value);

  // Null without a code.
  PzString* GetFormatCode() const { return format_ ? format_->GetCode() : nullptr; }
  // See PzTextFormat::SetCode. The holder, which copies share, is replaced and not changed. Null
  // lets the next value format itself, and notifies nobody.
  PzError SetFormat(PzRef<PzString> code, int& error_position);

  // Also answers the format's error, and then keeps the text it had.
  PzError Layout(PzDs& surface) override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  PzColor TextColor() const override;

  void ValueChanged();
  PzError ProduceText(PzDs& surface);
  PzError FillRoom(PzDs& surface, const std::string& fill);

  PzRef<PzValue> value_;
  PzRef<PzTextFormat> format_;
  bool text_valid_ = false;
  PzEmbedded<PzString> shown_;
  char fill_character_ = '\0';
  int fill_position_ = -1;
  std::optional<PzRgb> section_color_;
};

}  // namespace pz
