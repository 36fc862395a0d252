/*
 * Keeps a title's or footnote's text in a block, and derives the section's size from it. Measure
 * lays the block out at its natural size, and again only if the room is too small along the lines.
 * DrawContent hands it the final rectangle.
 */
#include "model/sections/text_section.h"

#include <algorithm>

#include "foundation/application/application.h"
#include "graphics/solid/surface3d.h"
#include "resources/sections_ids.h"

namespace pz {
namespace {

constexpr int16_t kTextSpacing = 100;

}  // namespace

PzError PzChartText::ReplaceBlock(const PzTextBlock& block) {
  // Otherwise the resets below would strip the very block that is to be copied.
  if (&block == block_.Get()) return PzError::kOk;
  // A block would keep these where the other has none.
  block_->SetTextSource(nullptr);
  block_->SetBackdrop(nullptr);
  return block_->Assign(block);
}

PzError PzChartText::Assign(const PzChartText& other) {
  PZ_TRY(PzChartSection::Assign(other));
  return ReplaceBlock(*other.block_);
}

void PzChartText::SetToDefaults() {
  PzChartSection::SetToDefaults();
  IgnoreError(ReplaceBlock(PzTextBlock()));
  // Must follow the base call, which sets the wider default.
  spacing_ = kTextSpacing;
  ContentChanged();
}

void PzChartText::StartHidden(int text_id, Location place) {
  // Qualified, because the overrides in the title and footnote call StartHidden and would recurse
  // without end.
  PzChartText::SetToDefaults();
  block_->SetText(PzApplication::String(text_id));
  location_.type = place;
  location_.visible = {};
  // The call above has already notified, and an observer may have laid the section out before the
  // text and place were set.
  InvalidateLayout();
}

PzFPoint PzChartText::MeasureLinesIn(PzDs3d& surface, PzFPoint room) {
  // The insets can exceed the room and make it negative.
  block_->SetSize(ToIPoint({std::max(room.x, 0.0f), std::max(room.y, 0.0f)}));
  IgnoreError(block_->Layout(surface));
  return ToFPoint(block_->GetTextSize());
}

PzError PzChartText::Measure(PzDs3d& surface, PzFPoint available, PzChartContext& chart,
                             PzFPoint& size) {
  block_->SetAutoSize(true);
  block_->SetTextLengthType(chart.GetTextLengthType());
  IgnoreError(block_->Layout(surface));
  size = ToFPoint(block_->GetRect().Size());

  const PzTextLayout& layout = block_->GetTextLayout();
  // Horizontal text gives way in width and takes the height its lines then need; other text gives
  // way in height.
  if (layout.orientation == TextOrientation::kHorizontal) {
    if (available.x < size.x)
      size = {available.x, MeasureLinesIn(surface, {available.x, size.y}).y};
  } else if (available.y < size.y) {
    const PzFPoint lines = MeasureLinesIn(surface, {size.x, available.y});
    // The text size of a rotated block runs along its lines, so its y is the width here.
    size = {layout.IsRotated() ? lines.y : lines.x, available.y};
  }
  return PzError::kOk;
}

void PzChartText::DrawContent(PzDs3d& surface, const PzFRect& content, PzChartContext&) {
  const PzIPoint corner = ToIPoint(content.min);
  // Corner and size are converted separately, so the block's size does not depend on its position.
  block_->SetRect({corner, corner + ToIPoint(content.Size())});
  IgnoreError(block_->Draw(surface));
}

void PzChartTitle::SetToDefaults() { StartHidden(IDS_DEFAULT_TITLE, Location::kTop); }

void PzChartFootnote::SetToDefaults() { StartHidden(IDS_DEFAULT_FOOTNOTE, Location::kBottomLeft); }

}  // namespace pz
