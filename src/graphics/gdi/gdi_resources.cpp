/*
 * Builds two sets of pattern bitmaps, a palette and the screen's resolution once, in a single
 * shared object, and hands them out to callers as plain handles and values. Callers borrow the
 * handles: the shared object goes on owning them, so they must not be deleted. The metafile
 * resolution is a separate variable that can be changed at run time, and it is also the fallback
 * for devices that report no usable resolution.
 */
#include "graphics/gdi/gdi_resources.h"

#include <algorithm>
#include <array>

#include "foundation/application/system_resources.h"
#include "graphics/gdi/palette.h"
#include "graphics/style/brush.h"
#include "win/gdi_scopes.h"

namespace pz {
namespace {

constexpr int kPatternSide = 8;
// A byte for each row from the top, the high bit at the left; a set bit is foreground.
constexpr uint64_t kPatterns[PzBrush::kPatternCount] = {
    0x8800000088000000, 0x8800220088002200, 0x1144114411441144, 0x55AA55AA55AA55AA,
    0xEEBBEEBBEEBBEEBB, 0x0000FFFF0000FFFF, 0x3333333333333333, 0x663399CC663399CC,
    0x66CC993366CC9933, 0x3333CCCC3333CCCC, 0x003300CC003300CC, 0x00FFFFFF00FFFFFF,
    0x7777777777777777, 0x77BBDDEE77BBDDEE, 0xEEDDBB77EEDDBB77, 0x0077777700777777,
    0x55BB55EE55BB55EE, 0xAA44AA11AA44AA11};
constexpr uint64_t kCoarsePatterns[PzBrush::kPatternCount] = {
    0xC0000000C0000000, 0xC0C00000C00C0000, 0x0303303003033030, 0x3333CCCC3333CCCC,
    0xFCFCCFCFFCFCCFCF, 0x00000000FFFFFFFF, 0x0F0F0F0F0F0F0F0F, 0x3C1E0F87C3E1F078,
    0x3C78F0E1C3870F1E, 0x0F0F0F0FF0F0F0F0, 0x00000F0F0000F0F0, 0x0000FFFFFFFFFFFF,
    0x3F3F3F3F3F3F3F3F, 0x7E3F9FCFE7F3F9FC, 0x7EFCF9F3E7CF9F3F, 0x00003F3F3F3F3F3F,
    0x7E3C99C3E7C3993C, 0x81C3663C183C66C3};

// Kept outside the shared object because DeviceResolution may read it while that object's
// constructor is still running.
constinit PzIPoint metafile_resolution{1000, 1000};

PzOwnedBitmap MakePattern(uint64_t pattern) {
  std::array<WORD, kPatternSide> rows;
  // The lowest byte is the bottom row, so the rows are filled from the last one up:
  // 0x0102030405060708 puts 0x08 in row 7 and 0x01 in row 0. Each row takes a whole WORD because
  // CreateBitmap expects rows aligned to 16 bits.
  for (int row = kPatternSide - 1; row >= 0; --row, pattern >>= kPatternSide) {
    rows[row] = static_cast<BYTE>(pattern);
  }
  return PzOwnedBitmap(CreateBitmap(kPatternSide, kPatternSide, 1, 1, rows.data()));
}

// Sixteen levels of the primaries, their pairs and grey; then black.
PzOwnedPalette MakeProgramPalette() {
  constexpr int kLevelStep = 16;
  std::vector<PzColor> colors;
  for (int step = 256; step > 0; step -= kLevelStep) {
    // The levels run 255, 240, 224 and so on down to 16. Without the cap, 256 would wrap to 0 in
    // eight bits and turn the brightest level black.
    const auto on = static_cast<uint8_t>(std::min(step, 255));
    colors.insert(
        colors.end(),
        {{on, 0, 0}, {0, on, 0}, {0, 0, on}, {on, on, 0}, {on, 0, on}, {0, on, on}, {on, on, on}});
  }
  colors.push_back(kBlack);
  return MakePalette(colors);
}

struct PzGdiResources final : PzRecorded<PzGdiResources, PzObject> {
  static constexpr PzClassInfo kClass{"PzGdiResources"};
  static const PzGdiResources& Current() { return PzSystemResources::Get<PzGdiResources>(); }

  PzGdiResources() {
    // Without a screen device context the resolution stays at 72 by 72.
    if (const PzWindowDc screen; screen.Get()) screen_resolution = DeviceResolution(screen.Get());
    std::ranges::transform(kPatterns, patterns.begin(), MakePattern);
    std::ranges::transform(kCoarsePatterns, coarse_patterns.begin(), MakePattern);
  }

  PzIPoint screen_resolution{72, 72};
  std::array<PzOwnedBitmap, PzBrush::kPatternCount> patterns;
  std::array<PzOwnedBitmap, PzBrush::kPatternCount> coarse_patterns;
  PzOwnedPalette palette = MakeProgramPalette();
};

}  // namespace

void PzGdiResourcesInit() { PzGdiResources::Current(); }

PzIPoint DeviceResolution(HDC dc) {
  const PzIPoint resolution{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
  // One bad axis replaces both: 96 by 0 gives the whole metafile resolution, never a mix of the
  // two.
  return resolution.x > 0 && resolution.y > 0 ? resolution : metafile_resolution;
}

PzIPoint PzGetDefaultResolution() { return PzGdiResources::Current().screen_resolution; }

PzIPoint PzGetMetafileResolution() { return metafile_resolution; }

bool PzSetMetafileResolution(PzIPoint resolution) {
  if (resolution.x <= 0 || resolution.y <= 0) return false;
  metafile_resolution = resolution;
  return true;
}

HBITMAP PzGetPatternBitmap(int pattern, bool for_fine_device) {
  // Checked before indexing, as the arrays hold only patterns 0 to 17.
  if (pattern < 0 || pattern >= PzBrush::kPatternCount) return nullptr;
  const PzGdiResources& shared = PzGdiResources::Current();
  return (for_fine_device ? shared.coarse_patterns : shared.patterns)[pattern].Get();
}

HPALETTE PzGetPalette() { return PzGdiResources::Current().palette.Get(); }

HPALETTE PzGetPaletteHandle() {
  const HPALETTE palette = PzGetPalette();
  return palette ? palette : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
}

}  // namespace pz
