// Every setting that a host can change, each with a value other than its default.
#pragma once

#include <pzchart.h>

#include <functional>
#include <string>
#include <vector>

namespace pz::test {

struct Property {
  std::string name;
  std::function<PzChResult(PzChHandle)> set;
  // Describes what the getter gives, which is `expected` after `set`.
  std::function<PzChResult(PzChHandle, std::string&)> get;
  std::function<PzChResult(PzChHandle)> get_into_nulls;
  std::string expected;
  bool in_files = true;
};

const std::vector<Property>& AllProperties();

// The description of a property, or of the getter's error.
std::string Read(const Property& property, PzChHandle chart);

constexpr PzBrushRec SolidBrush(uint16_t red) {
  return {PZCH_BRUSH_SOLID, {red, 200, 90, 0}, {0, 0, 0, 0}, 0};
}
constexpr PzPenRec PenOf(uint16_t red, int16_t style = PZCH_PEN_SOLID) {
  return {style, PZCH_JOIN_BEVEL, PZCH_CAP_SQUARE, {red, 40, 160, 0}, 0, 1, 4};
}

}  // namespace pz::test
