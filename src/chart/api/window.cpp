/*
 * Connects a chart to its window and to the dialogs of its companion libraries. Messages from the
 * host go through the record behind the handle, while most other calls reach the chart through
 * WithChart. Flags that need no further action share GetOption and SetOption, which take a pointer
 * to the option's member. Dialog calls look up a function in the library's table and answer
 * kNotDone where it has none; the wizard has a library object of its own.
 */
#include "pzchart/window.h"

#include "chart/api/export_guards.h"
#include "chart/chart_record.h"
#include "chart/companions/companion_libraries.h"

using namespace pz;

namespace {

using Option = PzHostFlag PzChartOptions::*;

PzChResult GetOption(PzChHandle handle, Option option, PzChFlag* flag) {
  return WithChart(handle, [&](PzChart& chart) { return Answer(flag, chart.Options().*option); });
}

// Stores the flag and does nothing else, so it suits options that are looked at when next needed.
// An option that must act at once, such as repaint, has its own setter.
PzChResult SetOption(PzChHandle handle, Option option, PzChFlag flag) {
  return WithChart(handle, [&](PzChart& chart) { chart.Options().*option = {flag}; });
}

}  // namespace

intptr_t PZCH_CALL PzChWinProc(PzChHandle handle, PzChWindow window, uint32_t message,
                               uintptr_t wparam, intptr_t lparam, intptr_t extra) {
  // Stays 0 if the handle leads to no record. The result of WithRecord is dropped, because a
  // window procedure has to return the message's result and not an error code.
  intptr_t result = 0;
  WithRecord(handle, [&](PzChartDLL& record) {
    result = record.RouteMessage(window, message, wparam, lparam, extra);
  });
  return result;
}

PzChResult PZCH_CALL PzChSetDefWndProc(PzChHandle handle, PzChWindowProc procedure) {
  return WithRecord(handle, [&](PzChartDLL& record) { record.SetDefaultProc(procedure); });
}

PzChWindow PZCH_CALL PzChGetHWND(PzChHandle handle) {
  // The reference keeps the record alive while its chart is asked. As the window itself is the
  // return value, a bad handle and a chart without a window both give null.
  const PzRef<PzChartDLL> record = PzChartDLL::Lookup(handle);
  return record ? record->Chart().GetHwnd() : nullptr;
}

PzChResult PZCH_CALL PzChSetHWND(PzChHandle handle, PzChWindow window) {
  return WithChart(handle, [&](PzChart& chart) { chart.AttachHwnd(window); });
}

PzChResult PZCH_CALL PzChMove(PzChHandle handle, int16_t x, int16_t y, int16_t width,
                              int16_t height) {
  return WithChart(handle, [&](PzChart& chart) {
    // Without a window there is nothing to move, and the call still succeeds.
    if (chart.GetHwnd()) MoveWindow(chart.GetHwnd(), x, y, width, height, /*repaint=*/TRUE);
  });
}

PzChResult PZCH_CALL PzChGetRepaint(PzChHandle handle, PzChFlag* repaint) {
  return GetOption(handle, &PzChartOptions::repaint, repaint);
}

PzChResult PZCH_CALL PzChSetRepaint(PzChHandle handle, PzChFlag repaint) {
  return WithChart(handle, [&](PzChart& chart) {
    chart.Options().repaint = {repaint};
    // The flag is stored first, so this repaint already runs with repainting on. Turning it off
    // draws nothing.
    if (repaint) chart.Repaint();
  });
}

PzChResult PZCH_CALL PzChGetDrawMode(PzChHandle handle, int16_t* mode) {
  return WithChart(handle, [&](PzChart& chart) { return Answer(mode, chart.Options().draw_mode); });
}

PzChResult PZCH_CALL PzChSetDrawMode(PzChHandle handle, int16_t mode) {
  return WithChart(handle, [&](PzChart& chart) { chart.Options().draw_mode = DrawMode{mode}; });
}

PzChResult PZCH_CALL PzChGetAllowDithering(PzChHandle handle, PzChFlag* allow) {
  return WithChart(handle, [&](PzChart& chart) { return Answer(allow, chart.AllowDithering()); });
}

PzChResult PZCH_CALL PzChSetAllowDithering(PzChHandle handle, PzChFlag allow) {
  return WithChart(handle, [&](PzChart& chart) { chart.AllowDithering() = {allow}; });
}

PzChResult PZCH_CALL PzChGetDoSetCursor(PzChHandle handle, PzChFlag* set_cursor) {
  return WithChart(handle, [&](PzChart&) {
    // The cursor setting belongs to the application, not to the chart. The handle still has to be
    // valid, but a change made through one chart is seen through all others.
    return Answer(set_cursor, HostTruth(PzApplication::TheApplication().IsCursorEnabled()));
  });
}

PzChResult PZCH_CALL PzChSetDoSetCursor(PzChHandle handle, PzChFlag set_cursor) {
  return WithChart(handle,
                   [&](PzChart&) { PzApplication::TheApplication().EnableCursor(set_cursor); });
}

PzChResult PZCH_CALL PzChGetAllowDynamicRotation(PzChHandle handle, PzChFlag* allow) {
  return GetOption(handle, &PzChartOptions::allow_dynamic_rotation, allow);
}

PzChResult PZCH_CALL PzChSetAllowDynamicRotation(PzChHandle handle, PzChFlag allow) {
  return SetOption(handle, &PzChartOptions::allow_dynamic_rotation, allow);
}

PzChResult PZCH_CALL PzChGetAllowSelections(PzChHandle handle, PzChFlag* allow) {
  return GetOption(handle, &PzChartOptions::allow_selections, allow);
}

PzChResult PZCH_CALL PzChSetAllowSelections(PzChHandle handle, PzChFlag allow) {
  return SetOption(handle, &PzChartOptions::allow_selections, allow);
}

PzChResult PZCH_CALL PzChGetAllowSeriesSelection(PzChHandle handle, PzChFlag* allow) {
  return GetOption(handle, &PzChartOptions::allow_series_selection, allow);
}

PzChResult PZCH_CALL PzChSetAllowSeriesSelection(PzChHandle handle, PzChFlag allow) {
  return SetOption(handle, &PzChartOptions::allow_series_selection, allow);
}

PzChResult PZCH_CALL PzChGetAllowUserChanges(PzChHandle handle, PzChFlag* allow) {
  return GetOption(handle, &PzChartOptions::allow_user_changes, allow);
}

PzChResult PZCH_CALL PzChSetAllowUserChanges(PzChHandle handle, PzChFlag allow) {
  return SetOption(handle, &PzChartOptions::allow_user_changes, allow);
}

PzChResult PZCH_CALL PzChActivateFormatMenu(PzChHandle handle, const PzIPointRec* point) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(point));
    const auto show_menu = ChartUiDLL::Table().format_menu;
    // The table has no function when the menu is not available, so the pointer is tested before
    // the call.
    if (!show_menu) return PzError::kNotDone;
    show_menu(chart, {point->x, point->y});
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChEditChartData(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) {
    // The selection goes before the sheet opens, and it is gone even if the sheet then turns out
    // to be unavailable.
    chart.ClearSelection();
    const auto run_sheet = ChartUiDLL::Table().data_sheet;
    // The missing function is tested first, so it is not called through null. A sheet that returns
    // false gives the same kNotDone.
    return run_sheet && run_sheet(chart) ? PzError::kOk : PzError::kNotDone;
  });
}

PzChResult PZCH_CALL PzChUseWizard(PzChHandle handle) {
  return WithChart(handle, [&](PzChart& chart) {
    const ChartWizardDLL wizard;
    // Checked before the selection is cleared, so a missing wizard leaves the chart as it was.
    if (!wizard.IsPresent()) return PzError::kCannotOpen;
    chart.ClearSelection();
    // The wizard works through the public handle rather than the chart object, and its numeric
    // result is passed on as a PzError.
    return PzError{wizard.UseWizard(handle)};
  });
}

PzChResult PZCH_CALL PzChShowAboutBox(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) {
    // The box needs the chart's window as its owner. Without one the call succeeds and shows
    // nothing, even where the library lacks the box.
    if (!chart.GetHwnd()) return PzError::kOk;
    const auto show_box = ChartUiDLL::Table().about_box;
    if (!show_box) return PzError::kNotDone;
    show_box(chart.AsDialogOwner());
    return PzError::kOk;
  });
}
