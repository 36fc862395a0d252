#pragma once

#include <string_view>

#include "foundation/geometry/rect.h"
#include "graphics/surface/surface.h"
#include "win/owned_handle.h"

namespace pz {

// What the two GDI surfaces share: a borrowed device context, the brush, pen and font selected into
// it, and a stack of clip rectangles. Each tool is made again only when its description changes,
// and the tools survive detaching. Coordinates are the device's.
class PzGdiCanvas {
 public:
  PzGdiCanvas() = default;
  PzGdiCanvas(const PzGdiCanvas&) = delete;
  ~PzGdiCanvas() { Detach(); }

  HDC Dc() const { return dc_; }
  // Saves the device context's state; false, and still detached, when it cannot.
  bool Attach(HDC dc);
  // Pops what clips are left and restores that state. Answers the device context, if there was one.
  HDC Detach();
  void DropTools();

  // The old tool stays when the new one cannot be made or selected.
  bool Select(const LOGBRUSH& brush);
  bool Select(const LOGPEN& pen);
  bool Select(const LOGFONTA& font);
  // A brush of a monochrome bitmap that carries its two colours itself, as metafiles need it.
  bool SelectColoredPattern(HBITMAP pattern, PzColor set_bits, PzColor clear_bits);

  enum class ClipResult { kPushed, kNotSaved, kNotClipped };
  ClipResult PushClip(const PzIRect& rect);
  void PopClip();

  // Until the scope ends, coordinates are the device's pixels, whatever world transform, mapping
  // and layout the device context had; the clip stays as it was. Without a device context, or when
  // its state cannot be read, nothing changes and the scope answers false.
  class [[nodiscard]] DevicePixels {
   public:
    explicit DevicePixels(PzGdiCanvas& canvas);
    DevicePixels(const DevicePixels&) = delete;
    ~DevicePixels();
    explicit operator bool() const { return dc_ != nullptr; }

   private:
    HDC dc_;
    DWORD layout_ = 0;
    int map_mode_ = 0;
    // Whether the scope set a world transform other than the identity aside.
    bool advanced_ = false;
    POINT window_origin_{}, viewport_origin_{};
    SIZE window_extent_{}, viewport_extent_{};
    XFORM transform_{};
  };

  // Includes the second corner, whether or not the selected pen draws.
  bool Rectangle(const PzIRect& rect);
  bool Ellipse(const PzIRect& box);
  bool Line(PzIPoint from, PzIPoint to);
  bool Text(std::string_view text, PzIPoint point, PzTextAlign align, COLORREF color);
  PzIPoint TextExtent(std::string_view text) const;

 private:
  template <class Owned, class Description>
  struct Tool {
    Owned handle;
    Description description{};
  };

  template <class Owned, class Description>
  bool Replace(Tool<Owned, Description>& tool, const Description& description, Owned handle);
  void SelectOwnTools();
  void SelectStockTools();

  HDC dc_ = nullptr;
  int clip_depth_ = 0;
  Tool<PzOwnedBrush, LOGBRUSH> brush_;
  COLORREF hatch_gaps_ = CLR_INVALID;  // Of the hatch selected, if it is one.
  Tool<PzOwnedPen, LOGPEN> pen_;
  Tool<PzOwnedFont, LOGFONTA> font_;
};

// GDI builds a region for a wide line, in time that grows with the width.
constexpr LONG kWidestPen = 2048;

// A pen's width in pixels, from twips times pixels per inch, at most kWidestPen.
LONG PenWidth(double twips_by_resolution);

}  // namespace pz
