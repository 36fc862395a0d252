#pragma once

#include "chart/selection/chart_part.h"
#include "chart/selection/selection.h"

namespace pz {

class PzAxis;
class PzChart;
class PzChartSection;
class PzDs3d;

// The selection of a part of a chart. It asks the chart's permissions and the host before it is
// selected or activated, and then opens the part's property sheet.
//
// The model keeps one for each part, as the target of picks; the window gets copies of those.
class PzChartItemSelection : public PzCopyable<PzChartItemSelection, PzSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChartItemSelection"};

  PzChartItemSelection() = default;
  PzChartItemSelection(PzChart& chart, const PzChartPart& part);

  const PzChartPart& GetPart() const { return part_; }
  // The section that the part is or lies in; null for the chart as a whole.
  PzChartSection* GetItem() const;
  // kNoSuchSeries or kNoSuchAxis when the chart has no such thing.
  PzError CheckTarget() const;
  // In that case asks the user for one. kNoContourLevels stands for a cancelled dialog.
  PzError ChooseTarget();

  // kNotDone when the host vetoes, or the part is gone.
  PzError Select() override;
  // While the chart allows no selections, kNotAllowed for any part but the selected one.
  PzError Press() override;
  bool PressesImmediately() const override { return !timed_press_; }
  // kNotAllowed while the chart allows no user changes.
  PzError Activate() override;
  // A veto is no error.
  PzError BeginEdit() override;

  void SetStartPage(StartPage page) { start_page_ = page; }
  // Becomes the chart's hit.
  void OnHit(const PzHitRecord& hit) override;
  // Takes the item's present place as its frame.
  void SyncFrame();

  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

 protected:
  PzChart& Chart() const;
  // Null when the part is of neither, or that is gone.
  PzSeries* GetSeries() const;
  PzAxis* GetAxis() const;
  // The item's rectangle in device units.
  PzIRect GetDeviceRect(const PzDs3d& surface) const;
  static PzIRect GetDeviceRect(const PzDs3d& surface, const PzChartSection& section);

  PzChartPart part_;
  StartPage start_page_ = StartPage::kFirst;
  bool timed_press_ = false;

 private:
  int CompareMembers(const PzObject& other) const override;
  // Whether the part, or the whole chart, has been deleted.
  bool IsGone() const;
  // Raises the event; false for a veto.
  bool AskHost(int16_t event);
};

PzRef<PzChartItemSelection> PzCreatePartSelection(PzChart& chart, const PzChartPart& part);

}  // namespace pz
