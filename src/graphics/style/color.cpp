/*
 * Blends, lights, orders and stores colours, working on one channel at a time.
 */
#include "graphics/style/color.h"

#include <algorithm>

#include "foundation/archive/archive.h"

namespace pz {

PzColor PzColor::Interpolate(PzColor from, PzColor to, uint32_t k, uint32_t n) {
  // The ends come back whole, with their flag, while the steps between have flag 0. With `n` 0 one
  // of these two lines answers, so there is no division by 0.
  if (k == 0) return from;
  if (k >= n) return to;
  // Signed 64-bit arithmetic lets a channel fall: from 200 to 100, step 1 of 4 gives 175.
  const auto mix = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * int64_t{k} / n); };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

void PzColor::Scale(PzColor source, int32_t intensity) {
  constexpr int32_t kOne = 1 << 16;
  const auto scale = [factor = std::clamp(intensity, 0, kOne)](int channel) {
    // Adding half rounds to nearest: 255 at half intensity gives 128.
    return static_cast<uint8_t>((channel * factor + kOne / 2) / kOne);
  };
  SetRgb(scale(source.red), scale(source.green), scale(source.blue));
}

int PzColor::CompareRgb(PzColor other) const {
  if (red != other.red) return red - other.red;
  return green != other.green ? green - other.green : blue - other.blue;
}

void PzColor::SetRecord(const PzColorRec& record) {
  *this = {static_cast<uint8_t>(record.red), static_cast<uint8_t>(record.green),
           static_cast<uint8_t>(record.blue), static_cast<uint8_t>(record.flag)};
}

void PzColor::Members(PzArchive& archive) {
  archive.Version(1);
  for (uint8_t* byte : {&red, &green, &blue, &flag}) archive.UInt8(*byte);
}

}  // namespace pz
