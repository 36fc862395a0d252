/*
 * Copies, applies and stores what a data point has of its own. Plain assignment copies the
 * references too, so each Assign then replaces those to changeable parts with clones, and editing
 * a copy leaves its source alone. The Members methods fix the order of the fields in a file.
 */
#include "model/series/series_point.h"

namespace pz {

PzError PzSeriesPointElement::Assign(const PzSeriesPointElement& other) {
  *this = other;
  picture = CloneOf(picture);
  return PzError::kOk;
}

void PzSeriesPointElement::Members(PzArchive& archive) {
  archive.Value(brush, pen);
  archive.Reference(picture);
  archive.Value(marker);
}

PzError PzSeriesPointLabel::Assign(const PzSeriesPointLabel& other) {
  *this = other;
  backdrop = CloneOf(backdrop);
  return PzError::kOk;
}

// Setting only what differs keeps the block's measurement from one drawing to the next.
void PzSeriesPointLabel::Style(PzTextBlock& block) const {
  if (backdrop != block.GetBackdrop()) block.SetBackdrop(backdrop);
  // The colour is compared separately, so that a change of colour alone also reaches the block.
  if (!font->IsEqual(block.GetFont()) || font->color != block.GetFont().color) block.SetFont(*font);
  if (text_layout != block.GetTextLayout()) block.SetTextLayout(text_layout);
}

void PzSeriesPointLabel::Members(PzArchive& archive) {
  archive.Value(custom_text);
  archive.Int16(components);
  archive.Value(offset);
  archive.Embedded(value_format);
  archive.Embedded(percent_format);
  archive.Value(text_layout);
  archive.Reference(backdrop);
  archive.Embedded(font);
  archive.Int16(location);
  archive.Int16(line);
}

PzError PzSeriesPoint::Assign(const PzSeriesPoint& other) {
  label->SetBackdrop(nullptr);  // It is the settings', and must not be copied into.
  *this = other;
  element = CloneOf(element);
  label_settings = CloneOf(label_settings);
  return PzError::kOk;
}

// The entry's own parts come first, then the two overrides, which are stored as references because
// either may be null.
void PzSeriesPoint::Members(PzArchive& archive) {
  archive.Embedded(label);
  archive.Float(offset);
  archive.Value(label_anchor);
  archive.Reference(element);
  archive.Reference(label_settings);
}

}  // namespace pz
