#pragma once

#include "win/win32.h"

namespace pz {

// Where a sheet's tabs and its page frame lie, in pixels of the client area. The row of the current
// tab stands in front; each row behind it is higher and further right.
class PzTabStrip {
 public:
  PzTabStrip() = default;
  PzTabStrip(SIZE client, int text_height, int tab_count, int rows);

  // How far a page's controls move to make room for the tabs.
  POINT PageOffset() const;
  RECT PageFrame() const;
  RECT TabOutline(int tab, int current) const;
  RECT ButtonRect(int tab, int current) const;

  void Paint(HDC dc, int current) const;

 private:
  // 0 for the front row.
  int Depth(int tab, int current) const;
  int ColumnLeft(int column) const;
  int RowHeight() const;

  int text_height_ = 0;
  int tab_count_ = 0;
  int rows_ = 1;
  int tabs_per_row_ = 1;
  SIZE page_{};
};

}  // namespace pz
