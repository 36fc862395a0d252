#include "graphics/surface/text_driver.h"

#include "graphics/style/font.h"

namespace pz {

const PzFont& PzTxNull::GetFont() const { return PzDefaultFont(); }

PzTx& PzDefaultTextDriver() {
  static PzTxNull driver;
  return driver;
}

}  // namespace pz
