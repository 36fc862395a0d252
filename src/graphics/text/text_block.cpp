/*
 * Breaks a string into lines, measures them, fits them into a rectangle with an optional backdrop,
 * and draws them level, turned or stacked. Layout runs Measure and then Place, whose results stand
 * under the flags measured_ and placed_; setters clear through Changed what their setting affects.
 * Draw lays out when placed_ is clear, then paints the backdrop and the text over it. Measuring
 * and drawing both split the text with TakeLine, which reads text_rect_ and the font that the
 * surface holds.
 */
#include "graphics/text/text_block.h"

#include "foundation/geometry/angles.h"
#include "foundation/locale/char_cursor.h"
#include "graphics/surface/surface.h"

namespace pz {
namespace {

// A column of stacked characters is this many times as wide as an "M".
constexpr double kColumnWidth = 1.5;

int32_t StackedLength(std::string_view line, const PzDs& surface) {
  int32_t characters = 0;
  for (PzCharCursor cursor(line); !cursor.AtEnd(); cursor.Next()) ++characters;
  return characters * surface.GetFontMetrics().height;
}

// One axis of a rectangle, seen in the direction in which the text goes along it.
struct Span {
  // `rising` tells whether the coordinate grows along the text. Over 0 to 1000, a span that does
  // not rise starts at 1000 and ends at 0.
  Span(const PzIRect& rect, int32_t PzIPoint::*axis, bool rising)
      : start((rising ? rect.min : rect.max).*axis),
        middle(rect.Center().*axis),
        end((rising ? rect.max : rect.min).*axis),
        direction(rising ? 1 : -1) {}

  int32_t At(TextAnchor anchor) const {
    return anchor == TextAnchor::kStart ? start : anchor == TextAnchor::kEnd ? end : middle;
  }
  // Where something of that length ends.
  int32_t EndOf(int32_t length, VerticalAlignment alignment) const {
    // On a rising span of 0 to 1000, a length of 300 ends at 300 for the top, 650 for the center
    // and 1000 for the bottom.
    if (alignment == VerticalAlignment::kCenter) return middle + direction * (length / 2);
    return alignment == VerticalAlignment::kBottom ? end : start + direction * length;
  }

  int32_t start, middle, end, direction;
};

TextAnchor AnchorOf(HorizontalAlignment alignment) {
  if (alignment == HorizontalAlignment::kCenter) return TextAnchor::kMiddle;
  return alignment == HorizontalAlignment::kRight ? TextAnchor::kEnd : TextAnchor::kStart;
}

// How much of the spare room lies before the text.
int32_t RoomBefore(int32_t spare, bool centered, bool at_end) {
  return centered ? spare / 2 : at_end ? spare : 0;
}

}  // namespace

PzError PzTextBlock::Assign(const PzTextBlock& other) {
  if (other.backdrop_) backdrop_ = MakeRef<PzBackdrop>(*other.backdrop_);
  if (other.text_) text_ = MakeRef<PzString>(*other.text_);
  font_ = other.font_;
  layout_ = other.layout_;
  auto_size_ = other.auto_size_;
  measured_ = other.measured_;
  placed_ = other.placed_;
  margin_ = other.margin_;
  rect_ = other.rect_;
  text_size_ = other.text_size_;
  text_rect_ = other.text_rect_;
  return PzError::kOk;
}

// New room makes the measurement stale only where text wraps, since only then do the line breaks
// depend on it. The test is Wraps and not WrapsNow because SetAutoSize has already stored its
// flag: switching auto-size on must still discard a wrapped measurement. Alignment passes
// kNothing, as it matters only in drawing.
void PzTextBlock::Changed(Stale stale) {
  if (stale != Stale::kNothing) placed_ = false;
  if (stale == Stale::kMeasure || (stale == Stale::kRoom && layout_.Wraps())) measured_ = false;
  Notify(0);
}

void PzTextBlock::ShowText(PzRef<PzString> text) {
  text_ = std::move(text);
  InvalidateMeasurement();
}

void PzTextBlock::SetTextSource(PzRef<PzString> text) {
  text_ = std::move(text);
  Changed(Stale::kMeasure);
}

void PzTextBlock::SetFont(const PzFont& font) {
  *font_ = font;
  Changed(Stale::kMeasure);
}

void PzTextBlock::SetBackdrop(PzRef<PzBackdrop> backdrop) {
  backdrop_ = std::move(backdrop);
  Changed(Stale::kRoom);
}

void PzTextBlock::SetMargin(int32_t margin) {
  margin_ = margin;
  Changed(Stale::kRoom);
}

void PzTextBlock::SetTextLayout(const PzTextLayout& layout) {
  layout_ = layout;
  Changed(Stale::kMeasure);
}

void PzTextBlock::SetHorizontalAlignment(HorizontalAlignment alignment) {
  layout_.horizontal = alignment;
  Changed(Stale::kNothing);
}

void PzTextBlock::SetVerticalAlignment(VerticalAlignment alignment) {
  layout_.vertical = alignment;
  Changed(Stale::kNothing);
}

void PzTextBlock::SetOrientation(TextOrientation orientation) {
  layout_.orientation = orientation;
  Changed(Stale::kMeasure);
}

void PzTextBlock::SetTextLengthType(TextLengthType type) {
  length_type_ = type;
  Changed(Stale::kMeasure);
}

void PzTextBlock::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  Changed(Stale::kRoom);
}

void PzTextBlock::MoveTo(PzIPoint first_corner) {
  rect_ = rect_.Moved(first_corner - rect_.min);
  Changed(Stale::kPlace);
}

void PzTextBlock::SetRect(const PzIRect& rect) {
  rect_ = rect;
  SetAutoSize(false);
}

// A line is broken at its last blank that fits, which belongs to neither half. A word is never
// broken.
std::string_view PzTextBlock::TakeLine(std::string_view& rest, PzDs& surface) const {
  const bool stacked = layout_.orientation == TextOrientation::kStacked;
  // Rotated and stacked lines run along the rectangle's height. Wrapping reads text_rect_, so
  // Place must have run first.
  const int32_t room = stacked || layout_.IsRotated() ? text_rect_.Height() : text_rect_.Width();
  const auto fits = [&](std::string_view line) {
    return room >= (stacked ? StackedLength(line, surface) : surface.TextWidth(line, length_type_));
  };

  std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
  // `end` tries one blank after another, and `last_break` is the one before. With room for five
  // equal characters, "aa bb cc" fits up to 2 and 5 but not 8, which leaves "aa bb". A first word
  // that is too long has no earlier break and stays whole. Shortening `line` also ends the loop.
  for (size_t last_break = 0, end = 0; WrapsNow() && end <= line.size(); last_break = end++) {
    end = std::min(line.find_first_of(" \t", end), line.size());
    if (!fits(line.substr(0, end))) line = line.substr(0, last_break > 0 ? last_break : end);
  }
  rest.remove_prefix(line.size());
  // Drops one separator: CR LF as a pair, otherwise a single CR, LF or blank. A line break at the
  // very end of the text therefore adds no empty line.
  rest.remove_prefix(rest.starts_with("\r\n") ? 2 : !rest.empty());
  return line;
}

PzIPoint PzTextBlock::MeasureLines(PzDs& surface) const {
  const bool stacked = layout_.orientation == TextOrientation::kStacked;
  const TextLengthType type = layout_.IsRotated() ? TextLengthType::kDesign : length_type_;
  int32_t longest = 0;
  int32_t count = 0;
  for (std::string_view rest = GetText(); !rest.empty(); ++count) {
    const std::string_view line = TakeLine(rest, surface);
    longest =
        std::max(longest, stacked ? StackedLength(line, surface) : surface.TextWidth(line, type));
  }
  count = std::max(count, 1);
  if (stacked) return {TruncateToInt(surface.TextWidth("M", type) * kColumnWidth * count), longest};
  const PzFontMetrics font = surface.GetFontMetrics();
  // One line takes cell_ascent and two descents, one of them above the text; each further line
  // adds line_gap, ascent and descent.
  return {longest, (font.line_gap + font.ascent) * (count - 1) + font.descent * (count + 1) +
                       font.cell_ascent};
}

bool PzTextBlock::Measure(PzDs& surface) {
  text_size_ = {};
  placed_ = false;
  if (!HasText()) return true;
  // On failure measured_ stays false, so the next Layout tries again.
  if (Failed(surface.SetFont(*font_))) return false;
  // Wrapping needs text_rect_ before the lines can be measured. Auto-size is off here, so Place
  // does not use the size that is still missing. It also sets placed_, which spares Layout a
  // second call.
  if (WrapsNow()) Place(surface);
  text_size_ = MeasureLines(surface);
  return true;
}

void PzTextBlock::Place(const PzDs& surface) {
  PzIRect insets;
  if (backdrop_ && backdrop_->IsVisible()) {
    insets = backdrop_->GetInsets(surface).Moved({margin_, margin_});
  }
  if (auto_size_) {
    // text_size_ is unturned: 400 by 50 becomes 50 by 400 for rotated text.
    const PzIPoint size = layout_.IsRotated() ? PzIPoint{text_size_.y, text_size_.x} : text_size_;
    // With insets of 20 and 30, a margin of 100 and text 400 wide, the width is 120 + 400 + 130 =
    // 650.
    rect_.max = rect_.min + insets.min + size + insets.max;
  }
  text_rect_ = Inset(rect_, insets);
  placed_ = true;
}

PzError PzTextBlock::Layout(PzDs& surface) {
  if (!measured_) measured_ = Measure(surface);
  if (measured_ && !placed_) Place(surface);
  return DeviceResult(placed_);
}

PzError PzTextBlock::Draw(PzDs& surface) {
  // Testing placed_ is enough, as Changed and InvalidateMeasurement clear it whenever they clear
  // measured_.
  if (!placed_) PZ_TRY(Layout(surface));
  if (backdrop_) PZ_TRY(backdrop_->Draw(surface, rect_));
  return DrawText(surface);
}

PzError PzTextBlock::DrawText(PzDs& surface) {
  if (!HasText()) return PzError::kOk;
  PzFont font = *font_;
  font.color = TextColor();
  PZ_TRY(surface.SetFont(font));
  const bool stacked = layout_.orientation == TextOrientation::kStacked;
  return DeviceResult(stacked ? DrawColumns(surface) : DrawLines(surface));
}

bool PzTextBlock::DrawLines(PzDs& surface) const {
  const bool rotated = layout_.IsRotated();
  const bool upward = layout_.orientation == TextOrientation::kUp;
  const bool y_down = surface.IsDevice();
  // Upward text runs towards smaller y where y points down, and towards larger y elsewhere.
  const Span along = rotated ? Span(text_rect_, &PzIPoint::y, upward != y_down)
                             : Span(text_rect_, &PzIPoint::x, true);
  const Span across =
      rotated ? Span(text_rect_, &PzIPoint::x, upward) : Span(text_rect_, &PzIPoint::y, y_down);
  const float angle = !rotated ? 0 : upward ? kQuarterTurn : -kQuarterTurn;
  const TextAnchor anchor = AnchorOf(layout_.horizontal);

  const PzFontMetrics font = surface.GetFontMetrics();
  // EndOf gives the far edge of the whole text, and the subtraction leads back to the first
  // baseline. With top alignment that lies descent + cell_ascent inside the rectangle.
  int32_t baseline = across.EndOf(text_size_.y, layout_.vertical) -
                     across.direction * (text_size_.y - font.descent - font.cell_ascent);
  for (std::string_view rest = GetText(); !rest.empty();) {
    const std::string_view line = TakeLine(rest, surface);
    const int32_t start = along.At(anchor);
    const PzIPoint point = rotated ? PzIPoint{baseline, start} : PzIPoint{start, baseline};
    if (!surface.TextOut(line, point, {anchor}, angle)) return false;
    baseline += across.direction * (font.height + font.line_gap);
  }
  return true;
}

bool PzTextBlock::DrawColumns(PzDs& surface) const {
  const double width = surface.TextWidth("M", length_type_) * kColumnWidth;
  const int32_t column = TruncateToInt(width);
  const int32_t half = TruncateToInt(width / 2);
  int32_t count = 0;
  for (std::string_view rest = GetText(); !rest.empty(); ++count) TakeLine(rest, surface);
  const bool right = layout_.horizontal == HorizontalAlignment::kRight;
  const bool centered = layout_.horizontal == HorizontalAlignment::kCenter;
  // x is the middle of the first column. With an "M" 100 wide, column is 150 and half is 75: two
  // columns stand at 775 and 925 when right-aligned to 1000, and at 425 and 575 when centered in 0
  // to 1000.
  int32_t x =
      right ? text_rect_.max.x - (count - 1) * column - half
            : text_rect_.min.x + half + (centered ? (text_rect_.Width() - count * column) / 2 : 0);

  const Span down(text_rect_, &PzIPoint::y, surface.IsDevice());
  for (std::string_view rest = GetText(); !rest.empty();) {
    const std::string_view line = TakeLine(rest, surface);
    int32_t depth = RoomBefore(text_rect_.Height() - StackedLength(line, surface),
                               layout_.vertical == VerticalAlignment::kCenter,
                               layout_.vertical == VerticalAlignment::kBottom);
    for (PzCharCursor cursor(line); !cursor.AtEnd(); cursor.Next()) {
      // Grows before the drawing, so that the point lies at the foot of the character's own cell.
      depth += surface.GetFontMetrics().height;
      const PzIPoint point{x, down.start + down.direction * depth};
      if (!surface.TextOut(cursor.Bytes(), point, {TextAnchor::kMiddle}, 0)) return false;
    }
    x += column;
  }
  return true;
}

void PzTextBlock::Members(PzArchive& archive) {
  archive.Value(layout_);
  archive.Bool16(auto_size_);
  archive.Reference(backdrop_);
  archive.Embedded(font_);
  archive.Bool16(placed_);
  archive.Int32(margin_);
  archive.Value(rect_);
  archive.Bool16(measured_, /*true_word=*/1);
  archive.Reference(text_);
  archive.Value(text_size_, text_rect_);
  if (archive.Schema() >= 2) {
    archive.Int16(length_type_);
  } else {
    length_type_ = TextLengthType::kDesign;
  }
}

}  // namespace pz
