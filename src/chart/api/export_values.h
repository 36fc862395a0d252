// How the property functions turn a host's words, texts and records into settings, and back.
#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "chart/api/export_guards.h"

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

// Setters hold a number to its range rather than refuse it. Not-a-number is the lower bound.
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
  use(FromRecord<Style>(*record));
  return PzError::kOk;
}

// The same for a new backdrop, which is used even when its picture cannot be found.
template <class User>
PzError UseBackdrop(const PzBackdropRec* record, const User& use) {
  PZ_TRY(Require(record));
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
