#include "ui/framework/host_text.h"

namespace pz {

std::string ReadHostText(const std::function<PzChResult(char* buffer, int16_t size)>& get) {
  // Each size is one less than a power of two, up to the largest that a getter takes.
  for (int size = UINT8_MAX;; size = 2 * size + 1) {
    std::string buffer(size, '\0');
    const PzChResult result = get(buffer.data(), static_cast<int16_t>(size));
    if (result != PZCH_E_TEXT_CUT || size == INT16_MAX) return buffer.c_str();
  }
}

}  // namespace pz
