/*
 * Converts a section's place between the host's rectangle in the user's unit and the model's, and
 * checks a custom place before the section takes it.
 */
#include "chart/api/section_location.h"

#include "foundation/locale/units.h"

namespace pz {
namespace {

bool IsValidCustomLocation(const PzFRect& rect, const PzFRect& frame) {
  // A rectangle that reaches the frame must survive the way to the user's unit and back.
  constexpr PzFPoint kRounding{0.05f, 0.05f};
  // Only the far edges get slack: a frame ending at 5000 admits 5000.04 but not 5000.06.
  const PzFRect room{frame.min, frame.max + kRounding};
  return rect.min.x >= 0 && rect.min.y >= 0 && rect.Width() >= 0 && rect.Height() >= 0 &&
         room.Contains(rect.min) && room.Contains(rect.max);
}

}  // namespace

PzFRectRec RecordOf(const PzSectionLocation& location) {
  const auto [min, max] = ToApi(location.rect, LengthUnit::kLocale);
  return {{min.x, min.y}, {max.x, max.y}};
}

PzError SetSectionLocation(PzChartSection& section, const PzChartContext& chart, PzChFlag visible,
                           Location type, const PzFRectRec* rect) {
  PzSectionLocation location{{visible}, type};
  if (type == Location::kCustom) {
    if (!rect) return PzError::kInvalidArgument;
    location.rect = FromApi(PzFRect{{rect->min.x, rect->min.y}, {rect->max.x, rect->max.y}},
                            LengthUnit::kLocale);
    // Compared after the conversion, as the frame is in model units. The section is still
    // untouched here.
    if (!IsValidCustomLocation(location.rect, chart.GetFrame())) return PzError::kInvalidArgument;
  }
  section.SetLocation(chart, location);
  return PzError::kOk;
}

}  // namespace pz
