// The combo boxes for a line's style and width, which show samples in the line's colour.
#pragma once

#include "pzchart/styles.h"
#include "win/owned_handle.h"
#include "win/subclassed.h"

namespace pz {

// An owner-drawn combo box whose items are the cells of a one-bit strip.
class PzBitmapCombo : public PzSubclassed {
 public:
  void SetLineColor(const PzColorRec& color);
  void OnDrawItem(const DRAWITEMSTRUCT& item) final;

 protected:
  // The first `items` of the strip's `cells` are listed.
  PzBitmapCombo(int strip, int cells, int items);

  // What an item shows in place of its cell, if anything, in the list or on the combo's face.
  virtual std::string TextFor(int item, bool on_face) const = 0;
  void OnAttached() override;

  PzItemList Items() const { return PzItemList(*this); }

 private:
  void DrawCell(HDC dc, const RECT& rect, int cell) const;

  PzOwnedBitmap strip_;
  SIZE cell_{};
  int items_;
  COLORREF line_color_ = GetSysColor(COLOR_WINDOWTEXT);
};

// An item's index is its pen style.
class PzLineStyleCombo final : public PzBitmapCombo {
 public:
  enum class Styles { kAll = 9, kNoneAndSolid = 2 };

  explicit PzLineStyleCombo(Styles styles);

 private:
  std::string TextFor(int item, bool on_face) const override;
};

// Ten widths in whole points, and a last item that asks for any other.
class PzLineWidthCombo final : public PzBitmapCombo {
 public:
  static constexpr int kOtherItem = 10;

  PzLineWidthCombo();

  // In points. It keeps its fraction until the user chooses a width.
  float GetWidth() const { return width_; }
  void SetWidth(float points);

  void OnNotification(int code) override;

 private:
  std::string TextFor(int item, bool on_face) const override;

  float width_ = 0;
};

}  // namespace pz
