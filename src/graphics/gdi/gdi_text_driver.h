#pragma once

#include <memory>
#include <vector>

#include "graphics/style/font.h"
#include "graphics/surface/text_driver.h"
#include "win/win32.h"

namespace pz {

// Measures text in twips, the same for every device: each face is made at the size of its em
// square, read in design units and scaled. What it has read of a face stays, also while it is
// detached, but a font can be set only while it is attached.
class PzTxGdi2 final : public PzTx {
 public:
  PzTxGdi2();
  ~PzTxGdi2() override;

  // Borrows the device context until `ReleaseHDC`. kNotDone while another is attached.
  PzError SetHDC(HDC dc);
  HDC ReleaseHDC();
  HDC GetHDC() const { return dc_; }

  void ResetDeviceObjects() override;
  const PzFont& GetFont() const override { return font_; }
  // A font that cannot be made is kCannotMakeFont, and the first time is replaced by the default
  // face; kCannotSelectFont when that fails too.
  PzError SetFont(const PzFont& font) override;
  PzFontMetrics GetFontMetrics() const override;
  int32_t TextWidth(std::string_view text, TextLengthType = {}) override;

  const PzGlyphOutline* GetGlyphOutline(unsigned code) override;
  float GetScale() const override { return scale_; }
  int32_t GetKerning(unsigned first, unsigned second) const override;
  PzIPoint GetStrikeoutMetrics() const override;
  PzIPoint GetUnderlineMetrics() const override;

 private:
  class Face;

  Face* FindOrMakeFace(const PzFont& font);

  HDC dc_ = nullptr;
  PzFont font_;
  float scale_ = 0;
  std::vector<std::unique_ptr<Face>> faces_;
  Face* face_ = nullptr;  // That of `font_`, if it has one.
};

}  // namespace pz
