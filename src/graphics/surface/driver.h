#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/geometry/point.h"
#include "foundation/object/error.h"

namespace pz {

class PzFont;

// In the driver's unit of length.
struct PzFontMetrics {
  int32_t ascent = 0;
  int32_t cell_ascent = 0;  // The typographic ascent.
  int32_t descent = 0;      // Positive.
  int32_t height = 0;
  int32_t line_gap = 0;
};

// Whether a text is as long as its font's design says, or as the device draws it. Only the 3D
// surface tells them apart.
enum class TextLengthType : int16_t { kDesign, kDevice };

// The root of everything that measures or draws. The font is state; pens and brushes are not.
class PzDriver {
 public:
  PzDriver() = default;
  PzDriver(const PzDriver&) = delete;
  virtual ~PzDriver() = default;

  // The last failure. It stays until it is cleared here, and hinders no later operation.
  PzError GetError() const { return error_; }
  void SetError(PzError error) { error_ = error; }

  // Drops the system objects that the driver has made.
  virtual void ResetDeviceObjects() {}

  virtual const PzFont& GetFont() const = 0;
  virtual PzError SetFont(const PzFont& font) = 0;
  virtual PzFontMetrics GetFontMetrics() const = 0;
  virtual int32_t TextWidth(std::string_view text, TextLengthType type = {}) = 0;
  virtual PzIPoint TextExtent(std::string_view text, TextLengthType type = {}) {
    return {TextWidth(text, type), GetFontMetrics().height};
  }

 protected:
  // Records the error and answers it.
  PzError Fail(PzError error) { return error_ = error; }

 private:
  PzError error_ = PzError::kOk;
};

}  // namespace pz
