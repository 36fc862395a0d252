#pragma once

#include <cstdint>

#include "foundation/archive/stored.h"
#include "foundation/object/observer_links.h"
#include "foundation/values/host_flag.h"
#include "graphics/style/backdrop.h"
#include "model/chart_context.h"

namespace pz {

class PzDs3d;

// Hosts and files may hold any number, which is kept; a type not named here is placed as kTop is.
enum class Location : int16_t {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
  kCustom,
};

struct PzSectionLocation {
  PzHostFlag visible{PzHostFlag::kTrue};
  Location type = Location::kTop;
  PzFRect rect;  // Twips. The layout chooses it for every type but kCustom.

  void Members(PzArchive& archive);
};

// The base of a chart's title, footnote, legend and plot: a place in the chart's frame, a backdrop
// and a selection. Its notifications carry ChartChange bits.
//
// Layout is lazy. A section is "placed" while its rectangle holds, and "arranged" while its content
// fits that rectangle.
class PzChartSection : public PzStored<PzChartSection, PzObject>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzChartSection"};

  PzChartSection() = default;
  PzChartSection(const PzChartSection&) = delete;
  // Copies all but the selection, and tells nobody.
  PzError Assign(const PzChartSection& other);
  // Leaves the visibility and the rectangle.
  virtual void SetToDefaults();
  virtual void AttachSelection(PzChartContext& chart);
  PzModelSelection* GetSelection() const { return selection_.Get(); }

  bool IsVisible() const { return static_cast<bool>(location_.visible); }
  Location GetLocationType() const { return location_.type; }
  // In the chart's plane, with y up.
  const PzFRect& GetRect() const { return location_.rect; }
  // Inside the backdrop's frame and shadow and the spacing, or else inside the uniform inset.
  PzFRect GetContentRect(PzDs3d& surface) const;
  int GetSpacing() const { return spacing_; }
  const PzBackdrop& GetBackdrop() const { return *backdrop_; }

  // As hosts see it, with y down from the top of the chart's frame. Setting clips to the frame.
  PzSectionLocation GetLocation(const PzChartContext& chart) const;
  void SetLocation(const PzChartContext& chart, const PzSectionLocation& location);
  // The end of a drag; `rect` is in the chart's plane.
  void SetCustomRect(const PzFRect& rect);
  void SetVisible(PzHostFlag visible);
  void SetBackdrop(const PzBackdrop& backdrop);
  // Carries a custom rectangle from one frame of the chart to another.
  void Rescale(const PzFRect& old_frame, const PzFRect& new_frame);

  // These tell nobody.
  void InvalidatePlacement() { placed_ = false; }
  void InvalidateArrangement() { arranged_ = false; }
  void InvalidateLayout() { placed_ = arranged_ = false; }
  // Whoever changes what the section shows says so, and the chart lays itself out again.
  void ContentChanged();

  // Answers whether the section needs a layout, and then prepares it for one.
  bool CheckLayout(PzChartContext& chart);
  // Takes the section's place out of `remaining`, unless it is still placed, and arranges it.
  virtual PzError Layout(PzDs3d& surface, PzFRect& remaining, PzChartContext& chart);
  virtual void Draw(PzDs3d& surface, PzChartContext& chart);
  // Puts the surface into the mode in which the content is drawn.
  virtual void PrepareSurface(PzDs3d& surface) const;
  PzScopedHitTarget RegisterHitTarget(PzDs3d& surface, StartPage page) const;

  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

 protected:
  virtual PartKind GetPartKind() const = 0;
  virtual StartPage GetFormatPageId() const { return StartPage::kBackdrop; }
  virtual int GetUniformInset() const;

  virtual void PrepareLayout(PzChartContext&) {}
  // The size of the content; all that is available unless a section knows better.
  virtual PzError Measure(PzDs3d& surface, PzFPoint available, PzChartContext& chart,
                          PzFPoint& size);
  // Both are called only for a rectangle with an area.
  virtual void ArrangeContent(PzDs3d&, const PzFRect& /*content*/, PzChartContext&) {}
  virtual void DrawContent(PzDs3d&, const PzFRect& /*content*/, PzChartContext&) {}

  bool IsPlaced() const { return placed_; }
  void Announce(ChartChange change) { Notify(static_cast<int>(change)); }

  int16_t margin_ = 0;   // Twips around the section.
  int16_t spacing_ = 0;  // Twips between a visible backdrop's frame and the content.
  PzSectionLocation location_;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject&) const override { return 0; }

  // The room on the low sides and on the high sides.
  PzFRect GetBackdropInsets(PzDs3d& surface) const;
  PzFRect GetContentInsets(PzDs3d& surface) const;
  PzError Place(PzDs3d& surface, PzFRect& remaining, PzChartContext& chart);
  void DrawClippedContent(PzDs3d& surface, PzChartContext& chart);

  PzEmbedded<PzBackdrop> backdrop_;
  bool placed_ = false;
  bool arranged_ = false;
  PzRef<PzModelSelection> selection_;
};

}  // namespace pz
