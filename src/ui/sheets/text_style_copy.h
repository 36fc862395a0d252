#pragma once

#include <memory>

#include "ui/sheets/backdrop_page.h"

namespace pz {

// What the working copies of all label sheets have.
struct PzTextStyleCopy {
  // The shared page of the backdrop or of the font; null for any other template.
  std::unique_ptr<CTabDlg> CreatePage(PzChTabDlgMgr& sheet, int template_id);

  PzBackdropCopy backdrop;
  alignas(float) PzFontRec font{};
  alignas(int16_t) PzTextLayoutRec layout{};
};

}  // namespace pz
