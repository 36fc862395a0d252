/*
 * Keeps the charts that a host knows by handle and routes their window messages. The table holds a
 * reference to each registered record, from Register until Unregister. The create functions set a
 * chart up and register it, and Destroy takes it out of the table before undoing its link and
 * window. All records share the table and the serial counter.
 */
#include "chart/chart_record.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "win/system_text.h"

namespace pz {
namespace {

// A handle is a slot of the table above a serial, which tells the slot's successive charts apart.
constexpr int kSerialBits = 16;
constexpr size_t kMaxSlots = size_t{1} << (32 - kSerialBits);

constinit std::vector<PzRef<PzChartDLL>> handle_table;
constinit uint16_t next_serial = 1000;

constexpr int kNewRows = 5;
constexpr int kNewColumns = 4;

bool IsForChartAlone(UINT message) {
  return message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_PAINT ||
         (message >= WM_KEYDOWN && message <= WM_CHAR) ||
         (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) ||
         message == WM_QUERYNEWPALETTE || message == WM_PALETTECHANGED || message >= WM_USER;
}

}  // namespace

PzRef<PzChartDLL> PzChartDLL::Lookup(PzChHandle handle) {
  const size_t slot = handle >> kSerialBits;
  if (slot >= handle_table.size() || !handle_table[slot]) return nullptr;
  // The slot may have been given to a newer chart, so the whole handle is compared, serial
  // included.
  return handle_table[slot]->GetHandle() == handle ? handle_table[slot] : nullptr;
}

void PzChartDLL::DeleteAll() {
  // Destroying a window runs the host's code, which may make or delete charts.
  for (size_t slot = 0; slot < handle_table.size(); ++slot) {
    // The local reference keeps the record alive, because Destroy drops the table's own reference
    // before it is done.
    if (const PzRef<PzChartDLL> record = handle_table[slot]) record->Destroy();
  }
}

// Builds an empty table over the old one without destroying it, so no reference is released and no
// destructor of a chart runs.
void PzChartDLL::AbandonAll() { std::construct_at(&handle_table); }

PzError PzChartDLL::Register() {
  // The first empty slot is used again. When there is none, the search gives the table's size, and
  // a slot is appended.
  const size_t slot = std::ranges::find(handle_table, PzRef<PzChartDLL>()) - handle_table.begin();
  if (slot == kMaxSlots) return PzError::kOutOfMemory;
  if (slot == handle_table.size()) handle_table.emplace_back();
  if (next_serial == 0) ++next_serial;  // In the first slot it would make the handle 0.
  handle_table[slot] = this;
  // Slot 2 with serial 1000 gives 2 * 65536 + 1000 = 132072. The serial wraps to 0 after 65535.
  chart_->SetHandle(static_cast<PzChHandle>(slot << kSerialBits) | next_serial++);
  own_window_.ConnectTo(GetHandle());
  return PzError::kOk;
}

void PzChartDLL::Unregister() {
  // Without the check, a record that was never registered would clear slot 0, which may belong to
  // another chart.
  if (GetHandle() != 0) handle_table[GetHandle() >> kSerialBits].Reset();
  chart_->SetHandle(0);
}

PzError PzChartDLL::CreateChart(HWND window) {
  const auto grid = MakeRef<PzDataGrid>();
  PZ_TRY(grid->SetSize(1, 1, kNewRows, kNewColumns));
  chart_->AttachHwnd(window);
  chart_->Initialize(grid);
  PZ_TRY(chart_->Layout());
  PZ_TRY(grid->RandomFill());
  // Registering comes last, so a failure above leaves nothing in the table.
  return Register();
}

PzError PzChartDLL::CreateChartWindow(HWND parent) {
  const HWND window = own_window_.Create(parent);
  return window ? CreateChart(window) : PzError::kDevice;
}

PzError PzChartDLL::CreateCopy(const PzChartDLL& source, bool share_data) {
  default_proc_ = source.default_proc_;
  event_slots_ = source.event_slots_;
  PZ_TRY(Register());  // First, since a link connects under the chart's handle.
  try {
    if (!Failed(chart_->Assign(source.Chart(), share_data))) return PzError::kOk;
  } catch (const std::bad_alloc&) {
  }
  // Reached both when Assign reports an error and when memory runs out; the handle taken above is
  // given back.
  Unregister();
  return PzError::kCopyFailed;
}

void PzChartDLL::Destroy() {
  // Comes first so that host code run by the window's destruction can no longer look the chart up.
  Unregister();
  chart_->DeleteLink();
  chart_->AttachHwnd(nullptr);
  own_window_.Destroy();
}

LRESULT PzChartDLL::RouteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                 intptr_t extra) {
  if (!chart_->GetHwnd()) {
    WriteDebugText("PzChWinProc called with null HWND");
    return 0;
  }
  // Read before the chart sees the message, so the default procedure gets this handle even if
  // handling WM_SIZE ends the registration.
  const PzChHandle handle = GetHandle();
  const bool for_chart_alone = IsForChartAlone(message);
  // Painting and mouse input stop at the chart, WM_SIZE goes on to the default procedure as well,
  // and WM_CREATE goes to neither.
  if (for_chart_alone || message == WM_SIZE) chart_->WindowProc(message, wparam, lparam);
  if (for_chart_alone || message == WM_CREATE) return 0;
  return default_proc_ ? default_proc_(handle, window, message, wparam, lparam, extra)
                       : DefWindowProcA(window, message, wparam, lparam);
}

const PzChartDLL::EventSlot* PzChartDLL::GetEventSlot(int event) const {
  // A negative number turns into a huge one in the cast and so fails the same test.
  return static_cast<size_t>(event) < event_slots_.size() ? &event_slots_[event] : nullptr;
}

void PzChartDLL::SetEventSlot(int event, const EventSlot& slot) {
  if (!GetEventSlot(event)) return;
  event_slots_[event] = slot;
  chart_->SetEventTarget(static_cast<ChartEvent>(event), GetHandle());
}

}  // namespace pz
