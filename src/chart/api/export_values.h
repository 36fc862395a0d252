// How the property functions turn a host's words, texts and records into settings, and back.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "chart/api/export_guards.h"
#include "foundation/locale/units.h"
#include "pzchart/geometry.h"
#include "pzchart/lights.h"
#include "pzchart/printing.h"
#include "pzchart/styles.h"

namespace pz {

// Takes outputs and their values by turns, and writes all of them or, for a null, none.
template <class Output, class Value, class... Rest>
PzError AnswerAll(Output* output, const Value& value, const Rest&... rest) {
  PZ_TRY(Require(output));
  if constexpr (sizeof...(rest) > 0) PZ_TRY(AnswerAll(rest...));
  return Answer(output, value);
}

inline PzError AnswerText(char* buffer, int size, std::string_view text) {
  return CopyTextToBuffer(text, HostBuffer(buffer, size));
}

// For the getters whose truth is 1; see HostTruth for the others.
constexpr int16_t OneIf(bool truth) { return truth ? 1 : 0; }

// Null is an empty text.
constexpr std::string_view TextOf(const char* text) { return text ? text : ""; }
inline std::string_view TextOf(const PzString* text) {
  return text ? std::string_view(text->Text()) : "";
}

// Whether a number, or every number of a record, is finite. A setter refuses any other with
// kInvalidArgument before it changes anything; so a record that it holds must be listed here, and
// one without numbers too, so that none is passed over.
inline bool IsFinite(double value) { return std::isfinite(value); }
// A length in points that styles keep in twips, as floats.
inline bool IsFiniteLength(float points) {
  return std::abs(points) <= std::numeric_limits<float>::max() / kTwipsPerPoint;
}
inline bool IsFinite(const PzFPointRec& point) { return IsFinite(point.x) && IsFinite(point.y); }
inline bool IsFinite(const PzFPoint3Rec& point) {
  return IsFinite(point.x) && IsFinite(point.y) && IsFinite(point.z);
}
inline bool IsFinite(const PzFRectRec& rect) { return IsFinite(rect.min) && IsFinite(rect.max); }
inline bool IsFinite(const PzPenRec& pen) {
  return IsFiniteLength(pen.width) && IsFinite(pen.limit);
}
inline bool IsFinite(const PzFontRec& font) { return IsFinite(font.size); }
inline bool IsFinite(const PzShadowRec& shadow) {
  return IsFiniteLength(shadow.offset_x) && IsFiniteLength(shadow.offset_y);
}
inline bool IsFinite(const PzFrameRec& frame) { return IsFiniteLength(frame.width); }
inline bool IsFinite(const PzBackdropRec& backdrop) {
  return IsFinite(backdrop.shadow) && IsFinite(backdrop.frame);
}
inline bool IsFinite(const PzMarkerRec& marker) {
  return IsFinite(marker.pen) && IsFiniteLength(marker.size);
}
inline bool IsFinite(const PzMarkerRecEx& marker) { return IsFinite(marker.marker); }
inline bool IsFinite(const PzLightRec& light) {
  return IsFinite(light.x) && IsFinite(light.y) && IsFinite(light.z) && IsFinite(light.intensity);
}
inline bool IsFinite(const PzChPrintInformationRec& settings) {
  return IsFinite(settings.left_margin) && IsFinite(settings.right_margin) &&
         IsFinite(settings.top_margin) && IsFinite(settings.bottom_margin);
}
constexpr bool IsFinite(const PzColorRec&) { return true; }
constexpr bool IsFinite(const PzBrushRec&) { return true; }
constexpr bool IsFinite(const PzPictureRec&) { return true; }
constexpr bool IsFinite(const PzTextLayoutRec&) { return true; }
// Null is left to Require.
template <class Record>
bool IsFinite(const Record* record) {
  return !record || IsFinite(*record);
}

template <class... Values>
PzError RequireFinite(const Values&... values) {
  return (IsFinite(values) && ...) ? PzError::kOk : PzError::kInvalidArgument;
}

// Setters hold a finite number to its range rather than refuse it.
constexpr float Held(float value, float low, float high) {
  return value > low ? std::min(value, high) : low;
}
constexpr int Held(int value, PzStoredRange range) {
  return std::clamp(value, range.min, range.max);
}

inline float PointsToTwips(float points) {
  return static_cast<float>(PzUnitsToTwips(points, LengthUnit::kPoints));
}
inline double TwipsToPoints(float twips) { return PzUnitsFromTwips(twips, LengthUnit::kPoints); }

// Stores a setting of `part`, which announces it. The host's handler runs before this returns.
template <class Part, class Setting, class Kind>
void Change(Part& part, Setting& setting, const std::type_identity_t<Setting>& value, Kind kind) {
  setting = value;
  part.Changed(kind);
}

template <class Style, class Record>
Style FromRecord(const Record& record) {
  Style style;
  style.SetRecord(record);
  return style;
}

// Hands `use` the style that a record describes.
template <class Style, class Record, class User>
PzError Use(const Record* record, const User& use) {
  PZ_TRY(Require(record));
  PZ_TRY(RequireFinite(*record));
  use(FromRecord<Style>(*record));
  return PzError::kOk;
}

// The same for a new backdrop, which is used even when its picture cannot be found.
template <class User>
PzError UseBackdrop(const PzBackdropRec* record, const User& use) {
  PZ_TRY(Require(record));
  PZ_TRY(RequireFinite(*record));
  const auto backdrop = MakeRef<PzBackdrop>();
  const PzError picture_error = backdrop->SetRecord(*record);
  use(backdrop);
  return picture_error;
}

// Null is a backdrop that draws nothing.
inline PzBackdropRec RecordOf(const PzBackdrop* backdrop) {
  return backdrop ? backdrop->GetRecord() : PzBackdrop().GetRecord();
}

template <class Part, class Style, class Record, class Kind>
PzError ChangeFromRecord(Part& part, Style& setting, const Record* record, Kind kind) {
  return Use<Style>(record, [&](const Style& style) { Change(part, setting, style, kind); });
}

// Gives a block the backdrop, the font or the text layout of a record, and then calls `announce`.
template <class Record, class Announce>
PzError ChangeBlock(PzTextBlock& block, const Record* record, const Announce& announce) {
  PZ_TRY(Require(record));
  PZ_TRY(RequireFinite(*record));
  PzError result = PzError::kOk;
  if constexpr (std::is_same_v<Record, PzBackdropRec>) {
    result = UseBackdrop(record, [&](PzRef<PzBackdrop> backdrop) { block.SetBackdrop(backdrop); });
  } else if constexpr (std::is_same_v<Record, PzFontRec>) {
    block.SetFont(FromRecord<PzFont>(*record));
  } else {
    block.SetTextLayout(FromRecord<PzTextLayout>(*record));
  }
  announce();
  return result;
}

}  // namespace pz
