#pragma once

#include <array>

#include "chart/chart.h"
#include "chart/window/chart_window.h"
#include "model/contour/surface_desc.h"
#include "pzchart/window.h"

namespace pz {

// What a chart handle names: the chart, and the host's side of it.
class PzChartDLL final : public PzRecorded<PzChartDLL, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChartDLL"};

  struct EventSlot {
    PzChEventHandler handler = nullptr;
    intptr_t user_data = 0;
  };

  // Null for a handle that names no chart.
  static PzRef<PzChartDLL> Lookup(PzChHandle handle);
  // Deletes every chart, with the windows that the library has made.
  static void DeleteAll();
  // Makes every handle invalid and frees nothing, for when the process is ending.
  static void AbandonAll();

  // Each of these three registers a record that is new, and leaves none when it fails.

  // A default chart with random data; `window` may be null.
  PzError CreateChart(HWND window);
  // The same in a new window of the library's class.
  PzError CreateChartWindow(HWND parent);
  PzError CreateCopy(const PzChartDLL& source, bool share_data);
  // The handle becomes invalid at once. The chart goes when its last holder does.
  void Destroy();

  PzChHandle GetHandle() const { return chart_->GetHandle(); }
  PzChart& Chart() const { return *chart_; }
  void SetDefaultProc(PzChWindowProc procedure) { default_proc_ = procedure; }
  // Hands the message to the chart, to the default procedure or to both.
  LRESULT RouteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, intptr_t extra);

  // Null for a number that is no event.
  const EventSlot* GetEventSlot(int event) const;
  void SetEventSlot(int event, const EventSlot& slot);

  // The copy of the contour levels that an editor works on; null until it takes one.
  PzRef<PzSurfaceDesc>& ContourCopy() { return contour_copy_; }

 private:
  PzError Register();
  void Unregister();

  PzRef<PzChart> chart_ = MakeRef<PzChart>();
  PzChWindowProc default_proc_ = nullptr;
  std::array<EventSlot, PZCH_EVENT_COUNT> event_slots_;
  PzChartWindow own_window_;
  PzRef<PzSurfaceDesc> contour_copy_;
};

}  // namespace pz
