#pragma once

#include <functional>
#include <string>

#include "pzchart/base.h"

namespace pz {

// A text from an exported getter, in a buffer that grows until it fits; empty when the getter
// writes none.
std::string ReadHostText(const std::function<PzChResult(char* buffer, int16_t size)>& get);

// The same for a getter whose last two arguments are the buffer and its size.
template <class Getter, class... Arguments>
std::string ReadHostText(Getter get, PzChHandle chart, Arguments... arguments) {
  return ReadHostText(
      [&](char* buffer, int16_t size) { return get(chart, arguments..., buffer, size); });
}

}  // namespace pz
