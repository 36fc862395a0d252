// What is drawn over a picture while the user drags, and taken away again by drawing it twice.
#pragma once

#include "graphics/surface/surface.h"

namespace pz {

inline constexpr PzPen kFeedbackPen{PenStyle::kDot, kBlack, 0};

// The reversible draw mode for as long as this lives, on a surface that has draw modes.
class [[nodiscard]] PzScopedFeedback {
 public:
  explicit PzScopedFeedback(PzDsTx& surface) : surface_(dynamic_cast<PzDsInteractive*>(&surface)) {
    if (!surface_) return;
    old_mode_ = surface_->GetDrawMode();
    surface_->SetDrawMode(RasterMode::kNotXor);
  }
  PzScopedFeedback(const PzScopedFeedback&) = delete;
  ~PzScopedFeedback() {
    if (surface_) surface_->SetDrawMode(old_mode_);
  }

 private:
  PzDsInteractive* surface_;
  RasterMode old_mode_ = RasterMode::kCopy;
};

}  // namespace pz
