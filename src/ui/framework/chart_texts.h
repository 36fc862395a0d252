#pragma once

#include <algorithm>
#include <string>

#include "pzchart/sections.h"

namespace pz {

// One of a chart's texts: a PZCH_LENGTH_OF_ kind with its numbers.
struct PzTextId {
  int16_t kind;
  int16_t first = 0;
  int16_t second = 0;
  int16_t third = 0;
};

// What `get(buffer, size)` writes into a buffer of the size that the text needs; empty when it
// fails. No buffer holds more than 32766 bytes, so store such a text only when it was edited.
std::string ReadChartText(PzChHandle chart, PzTextId id, auto get) {
  uint16_t length = 1;
  PzChGetTextLength(chart, id.kind, id.first, id.second, id.third, 0, &length);
  const auto size = static_cast<int16_t>(std::clamp<int>(length, 1, INT16_MAX));
  std::string buffer(size, '\0');
  get(buffer.data(), size);
  return buffer.c_str();
}

}  // namespace pz
