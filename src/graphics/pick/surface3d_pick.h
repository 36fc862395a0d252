#pragma once

#include <memory>

#include "graphics/pick/pick_surface.h"
#include "graphics/solid/surface3d.h"

namespace pz {

// A 3D surface whose target is a pick surface of its own: what a chart is drawn on to find the part
// under the mouse. It needs the view of the surface that drew the chart; see ShareViewOf.
class PzDs3dPick final : public PzDs3d {
 public:
  PzDs3dPick(PzTx& text_driver, const PzDs& imitated)
      : PzDs3dPick(text_driver, std::make_unique<PzPickSurface>(text_driver, imitated)) {}

  // `area` is in device units; see PzPickSurface.
  void BeginPick(int mode, const PzFRect& area) { pick_->BeginPick(mode, area); }
  bool EndPick() { return pick_->EndPick(); }

  int GetPickMode() const override { return pick_->GetPickMode(); }
  PzIRect GetPickRect() const override { return pick_->GetPickRect(); }
  PzIPoint GetPickPoint() const override { return pick_->GetPickPoint(); }
  void BeginObject(PzPickTarget* target, PzPickId id = nullptr) override {
    pick_->BeginObject(target, id);
  }
  void SetCurrentObject(PzPickTarget* target, PzPickId id = nullptr) override {
    pick_->SetCurrentObject(target, id);
  }
  void ClearCurrentObject() override { pick_->ClearCurrentObject(); }

  // There is no device, so only the text driver selects and measures.
  PzError SetFont(const PzFont& font) override { return PzDsTx::SetFont(font); }
  int32_t TextWidth(std::string_view text, TextLengthType = {}) override {
    return PzDsTx::TextWidth(text);
  }

  // Both are hit like a filled box.
  bool DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) override;
  bool Text3(std::string_view text) override;

 private:
  PzDs3dPick(PzTx& text_driver, std::unique_ptr<PzPickSurface> pick)
      : PzDs3d(text_driver, *pick), pick_(std::move(pick)) {}

  const std::unique_ptr<PzPickSurface> pick_;
};

}  // namespace pz
