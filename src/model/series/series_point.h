// What a single data point may have of its own. A series keeps its defaults in the same classes.
#pragma once

#include "graphics/picture/picture.h"
#include "graphics/style/backdrop.h"
#include "graphics/style/brush.h"
#include "graphics/style/marker.h"
#include "graphics/text/text_format.h"
#include "model/series/series_label.h"

namespace pz {

// How a point is drawn.
class PzSeriesPointElement final : public PzStored<PzSeriesPointElement, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzSeriesPointElement"};

  PzError Assign(const PzSeriesPointElement& other);

  PzBrush brush;
  PzPen pen;                 // Around bars, areas and slices.
  PzRef<PzPicture> picture;  // May be null.
  PzMarker marker;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

enum class LabelComponent : int16_t { kValue = 1, kPercent = 2, kSeriesName = 4, kPointName = 8 };

// How a point is labelled.
class PzSeriesPointLabel final : public PzStored<PzSeriesPointLabel, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzSeriesPointLabel"};

  PzError Assign(const PzSeriesPointLabel& other);
  bool Shows(LabelComponent component) const {
    return (components & static_cast<int>(component)) != 0;
  }
  // Gives the block this backdrop, font and text layout.
  void Style(PzTextBlock& block) const;

  LabelLocation location = LabelLocation::kAbove;
  PzHostFlag custom_text;  // The label keeps its text rather than building one.
  int16_t components = static_cast<int16_t>(LabelComponent::kValue);
  LeaderLine line = LeaderLine::kNone;
  PzEmbedded<PzTextFormat> value_format;
  PzEmbedded<PzTextFormat> percent_format;
  PzIPoint offset;  // The user's, in twips from the anchor.
  PzTextLayout text_layout;
  PzRef<PzBackdrop> backdrop;  // May be null.
  PzEmbedded<PzFont> font;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

// The entry of a point that has overrides, or whose label has been built.
class PzSeriesPoint final : public PzStored<PzSeriesPoint, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzSeriesPoint"};

  PzError Assign(const PzSeriesPoint& other);

  PzEmbedded<PzSeriesLabel> label;
  float offset = 0;  // How far a slice is pulled out, in radii.
  PzIPoint label_anchor;
  // Null while the point follows its series.
  PzRef<PzSeriesPointElement> element;
  PzRef<PzSeriesPointLabel> label_settings;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

}  // namespace pz
