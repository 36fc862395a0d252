/*
 * Runs the modal data sheet on a clone of the chart's grid, so Cancel has nothing to undo in the
 * chart. The size of the grid changes by menu commands, through Reshape, or by typing into the
 * count edits, through ApplyCount; the Count table drives both, along with the graying of the
 * menu. OnApply ends the cell edit, takes in the counts and only then assigns the clone to the
 * chart.
 */
#include "ui/datasheet/data_grid_dialog.h"

#include "chart/chart.h"
#include "foundation/locale/number_text.h"
#include "resources/datasheet_ids.h"
#include "resources/dialogs_ids.h"
#include "win/resources.h"

namespace pz {

struct PzDataGridDlg::Count {
  int Of(const PzDataGrid& grid) const {
    return levels ? grid.GetLevelCount(line) : grid.GetLineCount(line);
  }
  // Files and hosts count the rows with the label levels above them in 16 bits; columns likewise.
  int Limit(const PzDataGrid& grid) const {
    // With two levels of column labels, at most 32767 - 2 = 32765 rows fit; with ten columns, at
    // most 32757 levels of row labels.
    return INT16_MAX -
           (levels ? grid.GetLineCount(Across(line)) : grid.GetLevelCount(Across(line)));
  }

  static const Count kAll[4];

  int edit;
  GridLine line;
  bool levels;
  int delete_command;
  int insert_command;
  int insert_after_command = 0;
};

const PzDataGridDlg::Count PzDataGridDlg::Count::kAll[] = {
    {IDC_ROW_COUNT, GridLine::kRow, false, ID_DELETE_ROW, ID_INSERT_ROW},
    {IDC_COLUMN_COUNT, GridLine::kColumn, false, ID_DELETE_COLUMN, ID_INSERT_COLUMN},
    {IDC_ROW_LABEL_COUNT, GridLine::kRow, true, ID_DELETE_ROW_LABEL, ID_INSERT_ROW_LABEL_BEFORE,
     ID_INSERT_ROW_LABEL_AFTER},
    {IDC_COLUMN_LABEL_COUNT, GridLine::kColumn, true, ID_DELETE_COLUMN_LABEL,
     ID_INSERT_COLUMN_LABEL_BEFORE, ID_INSERT_COLUMN_LABEL_AFTER}};

namespace {

constexpr int kHelpContext = 1502;

// Unregistering fails, as it should, while another data sheet is open.
class ScopedViewClass {
 public:
  ScopedViewClass() {
    const WNDCLASSA view{.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                         .lpfnWndProc = PzWindowProc,
                         .hInstance = ResourceModule(),
                         .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                         .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                         .lpszClassName = DATA_SHEET_CLASS};
    // Fails when the class is registered already, and the one in place then serves.
    RegisterClassA(&view);
  }
  ~ScopedViewClass() { UnregisterClassA(DATA_SHEET_CLASS, ResourceModule()); }
};

// The digits at the start of the text, after blanks and a plus.
std::optional<int> ReadCount(std::string_view text) {
  PzSkipBlanks(text);
  PzMatchChar(text, '+');
  return PzParseUnsigned(text);
}

}  // namespace

bool PzDataGridDlg::Run(PzChart& chart) {
  // Declared first, so that the class outlives the dialog and its windows.
  const ScopedViewClass view_class;
  const int result = PzDataGridDlg(chart).RunModal();
  return result == IDOK || result == IDCANCEL;
}

PzDataGridDlg::PzDataGridDlg(PzChart& chart)
    : PzDialog(IDD_DATA_SHEET, chart.GetHwnd()), chart_(chart) {
  OnCommand(IDC_APPLY, [this] { OnApply(); });
  OnCommand(IDC_SHOW_HELP, [this] { ShowHelpTopic(Owner(), kHelpContext); });
  OnCommand(ID_SHEET_CUT, [this] { IgnoreError(view_->EditCut()); });
  OnCommand(ID_SHEET_COPY, [this] { IgnoreError(view_->EditCopy()); });
  OnCommand(ID_SHEET_PASTE, [this] { IgnoreError(view_->EditPaste()); });
  OnCommand(ID_SHEET_CLEAR, [this] { IgnoreError(view_->EditClear()); });
  for (const Count& count : Count::kAll) RouteCommands(count);
}

// The view is counted and may outlive the dialog, so it has to let go of the window.
PzDataGridDlg::~PzDataGridDlg() { view_->AttachHwnd(nullptr); }

void PzDataGridDlg::RouteCommands(const Count& count) {
  const auto route = [&](int command, bool grows, std::function<PzError()> change) {
    // The handler keeps a reference to count, so count has to be an entry of the static table.
    OnCommand(command, [=, this, &count] { Reshape(count, change, grows); });
  };
  const GridLine line = count.line;
  OnNotify({count.edit}, EN_KILLFOCUS, [this, &count] { ApplyCount(count); });
  if (count.levels) {
    route(count.insert_command, true,
          [=, this] { return view_->InsertLevel(line, /*before=*/true); });
    route(count.insert_after_command, true,
          [=, this] { return view_->InsertLevel(line, /*before=*/false); });
    route(count.delete_command, false, [=, this] { return view_->DeleteLevel(line); });
  } else {
    route(count.insert_command, true, [=, this] { return view_->InsertLine(line); });
    route(count.delete_command, false, [=, this] { return view_->DeleteLine(line); });
  }
}

void PzDataGridDlg::OnInitDialog() {
  view_->AttachHwnd(Item(IDC_DATA_SHEET).Handle());
  view_->InitFromHwnd();
  view_->SetDataGrid(CloneOf(&chart_.GetDataGrid()));
  ShowCounts();

  for (const PzHwnd control : Children()) anchors_.push_back({control, control.Placement()});
  first_client_ = ClientRect();
  const RECT window = ScreenRect();
  // For a window 616 wide with a client area of 600, the border is 8 and the least width 608.
  const int border = (Width(window) - Width(first_client_)) / 2;
  least_size_ = {Width(window) - border, Height(window) - border};
}

void PzDataGridDlg::ShowCounts() {
  for (const Count& count : Count::kAll)
    Item(count.edit).SetText(std::to_string(count.Of(view_->GetDataGrid())));
}

// Whatever comes of the change, the edits show what the grid then has.
void PzDataGridDlg::Reshape(const Count& count, const std::function<PzError()>& change,
                            bool grows) {
  const PzDataGrid& grid = view_->GetDataGrid();
  // Only growing is held to the limit, so deleting still works in a grid that has reached it.
  if (grows && count.Of(grid) >= count.Limit(grid)) return ShowRangeError(count);
  // The cell being edited may move or vanish with the change, so its edit ends first.
  view_->EndEdit();
  IgnoreError(change());
  ShowCounts();
}

void PzDataGridDlg::ApplyCount(const Count& count) {
  // Set while a warning is up or the dialog is being cancelled, when losing the focus must not
  // check the text.
  if (counts_are_busy_) return;
  PzDataGrid& grid = view_->GetDataGrid();
  const std::optional<int> wanted = ReadCount(Item(count.edit).Text());
  // An unreadable text is unequal to any count and goes on to the warning. An equal count leaves
  // the text as typed.
  if (wanted == count.Of(grid)) return;
  if (!wanted || *wanted > count.Limit(grid)) {
    ShowRangeError(count);
  } else {
    try {
      IgnoreError(count.levels ? grid.SetLevelCount(count.line, *wanted)
                               : grid.SetLineCount(count.line, *wanted));
    } catch (const std::bad_alloc&) {
      MessageBeep(MB_ICONEXCLAMATION);
    }
  }
  Item(count.edit).SetText(std::to_string(count.Of(grid)));
}

void PzDataGridDlg::ShowRangeError(const Count& count) {
  // Without this, the edit's EN_KILLFOCUS would run ApplyCount again on the same text and warn
  // twice.
  const PzScopedValue busy(counts_are_busy_, true);
  const std::string limit = std::to_string(count.Limit(view_->GetDataGrid()));
  ShowWarning(Handle(), FillInString(IDS_VALID_RANGE, {"0", limit}),
              FillInString(IDS_INVALID_DATA).c_str());
}

// Running out of memory leaves the chart's data as they were, and the dialog open.
void PzDataGridDlg::OnApply() {
  view_->EndEdit();
  // An edit that still has the focus has not applied its count yet. A count out of range is
  // reported and put back, and the rest goes on.
  for (const Count& count : Count::kAll) ApplyCount(count);
  const PzRef<PzDataGrid> data = &chart_.GetDataGrid();
  data->Assign(view_->GetDataGrid());
  data->Notify(static_cast<int>(GridChange::kShape));
  chart_.FireEvent(ChartEvent::kChangesApplied);
}

void PzDataGridDlg::OnOK() {
  OnApply();
  End(IDOK);
}

void PzDataGridDlg::OnCancel() {
  // Closing can take the focus from an edit, and its half-typed count must not raise a warning
  // now. The flag stays set, as the dialog is ending.
  counts_are_busy_ = true;
  End(IDCANCEL);
}

// The sheet takes up the change of size. What stands to its right or below it keeps to that edge.
void PzDataGridDlg::OnSize() {
  const int wider = Width(ClientRect()) - Width(first_client_);
  const int higher = Height(ClientRect()) - Height(first_client_);
  // The copies are moved, not the anchors, so changes of size do not add up over repeated calls.
  // Before OnInitDialog there are no anchors, and nothing is placed.
  for (auto [control, rect] : anchors_) {
    // The sheet has to be the first of the children.
    const RECT& sheet = anchors_.front().rect;
    if (control.Id() == IDC_DATA_SHEET) {
      rect.right += wider;
      rect.bottom += higher;
    } else {
      // With the window 40 wider, the sheet grows by 40 and a button to its right moves by 40; one
      // that is only below it follows the height alone.
      OffsetRect(&rect, rect.left >= sheet.right ? wider : 0,
                 rect.top >= sheet.bottom ? higher : 0);
    }
    control.Place(rect);
  }
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PzDataGridDlg::EnableMenuItems() {
  const auto enable = [menu = GetMenu(Handle())](int command, bool enabled) {
    EnableMenuItem(menu, command, enabled ? MF_ENABLED : MF_GRAYED);
  };
  enable(ID_SHEET_PASTE, IsClipboardFormatAvailable(CF_TEXT));
  for (const Count& count : Count::kAll) {
    const bool allowed =
        count.levels ? view_->CanEditLevels(count.line) : view_->CanEditLines(count.line);
    enable(count.insert_command, allowed);
    if (count.levels) enable(count.insert_after_command, allowed);
    enable(count.delete_command, allowed && count.Of(view_->GetDataGrid()) > 0);
  }
}

std::optional<LRESULT> PzDataGridDlg::OnMessage(const PzWindowMessage& message) {
  switch (message.id) {
    case WM_SIZE:
      // A minimized window has an empty client area, from which negative sizes could follow.
      if (message.wparam != SIZE_MINIMIZED) OnSize();
      return 0;
    case WM_GETMINMAXINFO: message.Record<MINMAXINFO>().ptMinTrackSize = least_size_; return 0;
    // Sent before a menu opens, so the items match the grid and the clipboard of that moment.
    case WM_INITMENUPOPUP: EnableMenuItems(); return 0;
    default: return PzDialog::OnMessage(message);
  }
}

}  // namespace pz
