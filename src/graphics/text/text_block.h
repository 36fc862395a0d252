#pragma once

#include <string_view>

#include "foundation/object/observer_links.h"
#include "graphics/style/backdrop.h"
#include "graphics/style/font.h"
#include "graphics/surface/driver.h"
#include "graphics/text/text_layout.h"

namespace pz {

// A rectangle with lines of text and perhaps a backdrop: every label of a chart. Lengths are in the
// units of the surface that it is laid out on. Measuring and placing are kept, in files too, until
// a setting changes that they depend on. Every setter notifies the listeners with code 0.
class PzTextBlock : public PzStored<PzTextBlock, PzObject>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzTextBlock", /*schema=*/2};
  static constexpr int32_t kDefaultMargin = 100;

  explicit PzTextBlock(int32_t margin = kDefaultMargin) : margin_(margin) {}
  PzTextBlock(const PzTextBlock&) = delete;
  PzTextBlock& operator=(const PzTextBlock&) = delete;

  // Takes copies of the other's text and backdrop, and keeps its own where the other has none.
  // Leaves the text-length type, and notifies nobody.
  PzError Assign(const PzTextBlock& other);

  // The string may be shared and may be null. CR, LF and CR LF each end a line.
  PzString* GetTextSource() const { return text_.Get(); }
  std::string_view GetText() const { return text_ ? std::string_view(text_->Text()) : ""; }
  void SetTextSource(PzRef<PzString> text);
  void SetText(std::string_view text) { SetTextSource(MakeRef<PzString>(text)); }
  const PzFont& GetFont() const { return *font_; }
  void SetFont(const PzFont& font);
  // May be null. Whoever edits it in place sets it again.
  PzBackdrop* GetBackdrop() const { return backdrop_.Get(); }
  void SetBackdrop(PzRef<PzBackdrop> backdrop);
  // Between a visible backdrop and the text; without one it has no effect.
  int32_t GetMargin() const { return margin_; }
  void SetMargin(int32_t margin);

  const PzTextLayout& GetTextLayout() const { return layout_; }
  void SetTextLayout(const PzTextLayout& layout);
  void SetHorizontalAlignment(HorizontalAlignment alignment);
  void SetVerticalAlignment(VerticalAlignment alignment);
  void SetOrientation(TextOrientation orientation);
  TextLengthType GetTextLengthType() const { return length_type_; }
  void SetTextLengthType(TextLengthType type);

  // With auto-size the rectangle's second corner follows the text, which then never wraps.
  bool IsAutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  const PzIRect& GetRect() const { return rect_; }
  void MoveTo(PzIPoint first_corner);
  // Both end auto-size.
  void SetRect(const PzIRect& rect);
  void SetSize(PzIPoint size) { SetRect({rect_.min, rect_.min + size}); }

  // Both hold after `Layout`. The size is that of the lines before they are turned.
  PzIPoint GetTextSize() const { return text_size_; }
  const PzIRect& GetTextRect() const { return text_rect_; }
  bool IsLaidOut() const { return placed_; }
  // For a change that the block cannot see, such as an edit of its string. Notifies nobody.
  void InvalidateMeasurement() { measured_ = placed_ = false; }
  void InvalidateLayout() { placed_ = false; }

  // kDevice when the surface refuses the font.
  virtual PzError Layout(PzDs& surface);
  // Lays out when needed, then draws the backdrop and the lines.
  virtual PzError Draw(PzDs& surface);
  virtual PzError DrawText(PzDs& surface);

 protected:
  // `SetTextSource` without the notification.
  void ShowText(PzRef<PzString> text);
  // Swaps the string for another of the same text, which keeps the measurement.
  void AdoptEqualText(PzRef<PzString> text) { text_ = std::move(text); }
  virtual PzColor TextColor() const { return font_->color; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  enum class Stale { kNothing, kPlace, kRoom, kMeasure };
  void Changed(Stale stale);

  bool HasText() const { return text_ && font_->GetFaceName(); }
  bool WrapsNow() const { return layout_.Wraps() && !auto_size_; }
  std::string_view TakeLine(std::string_view& rest, PzDs& surface) const;
  PzIPoint MeasureLines(PzDs& surface) const;
  bool Measure(PzDs& surface);
  void Place(const PzDs& surface);
  bool DrawLines(PzDs& surface) const;
  bool DrawColumns(PzDs& surface) const;

  PzTextLayout layout_;
  TextLengthType length_type_ = TextLengthType::kDesign;
  bool auto_size_ = true;
  bool measured_ = false;
  bool placed_ = false;
  int32_t margin_;
  PzRef<PzBackdrop> backdrop_;
  PzEmbedded<PzFont> font_;
  PzRef<PzString> text_;
  PzIRect rect_;
  PzIPoint text_size_;
  PzIRect text_rect_;
};

}  // namespace pz
