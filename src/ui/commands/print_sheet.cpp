/*
 * Runs the print sheet, whose tabs hold the print choices, the page set-up and the system's
 * printer set-up. The pages write through references into one copy of the settings and one result,
 * both kept by the sheet. The caller's settings are overwritten only when the sheet is confirmed.
 * The printer itself is different: its device blocks belong to the application, so a choice made
 * on that page outlasts the sheet.
 */
#include "ui/commands/print_sheet.h"

#include <algorithm>

#include "foundation/application/application.h"
#include "resources/commands_ids.h"
#include "resources/dialogs_ids.h"
#include "ui/framework/field_exchange.h"
#include "ui/framework/tab_sheet.h"
#include "win/global_block.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr PzTabSheet::PageEntry kPages[] = {{IDS_PRINT, IDD_PRINT_PAGE, 6004},
                                            {IDS_PAGE_SETUP_TAB, IDD_PAGE_SETUP_PAGE, 6005},
                                            {IDS_PRINTER_SETUP_TAB, IDD_PRINTER_SETUP_PAGE, 6006}};

constexpr PzLengthFormat kMarginFormat{LengthUnit::kLocale, 2, LengthUnit::kLocale};
// At 1440 twips to the inch this is 14400. It is converted to the locale's unit where the margins
// are exchanged.
constexpr float kLargestMargin = 10 * kTwipsPerInch;
// The upper end is the largest value of a 16-bit signed integer.
constexpr PzDlgRange kCopies{1, INT16_MAX};

PRINTDLGA& PrinterSetUp() { return PzApplication::TheApplication().GetPrintDialog(); }

class PzChPrintTabDlg final : public CTabDlg {
 public:
  PzChPrintTabDlg(PzTabSheet& sheet, PzChPrintInformationRec& settings, PzPrintSheetResult& result)
      : CTabDlg(sheet, IDD_PRINT_PAGE), settings_(settings), result_(result) {
    OnCommand(IDC_PRINT, [this] {
      // An entry that is refused keeps the sheet open and leaves the request false. Otherwise the
      // sheet ends as with OK, and print_requested tells the caller that printing was asked for.
      result_.print_requested = SaveControls();
      if (result_.print_requested) End(IDOK);
    });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    form.Integer(IDC_COPIES, result_.copies, kCopies);
    // The buttons stand in the order of the values, false for the screen's layout and true for the
    // page's. On the way back, any nonzero setting becomes PZCH_TRUE.
    bool for_page = settings_.lay_out_for_page != 0;
    form.CheckRadio({IDC_LAYOUT_OF_SCREEN, IDC_LAYOUT_FOR_PAGE}, for_page);
    settings_.lay_out_for_page = for_page ? PZCH_TRUE : PZCH_FALSE;
  }

  PzChPrintInformationRec& settings_;
  PzPrintSheetResult& result_;
};

class PzChPageSetupTabDlg final : public CTabDlg {
 public:
  PzChPageSetupTabDlg(PzTabSheet& sheet, PzChPrintInformationRec& settings)
      : CTabDlg(sheet, IDD_PAGE_SETUP_PAGE), settings_(settings) {
    // Posted, since a message cannot be shown while the focus is moving.
    OnNotify({IDC_TOP_MARGIN, IDC_BOTTOM_MARGIN, IDC_LEFT_MARGIN, IDC_RIGHT_MARGIN}, EN_KILLFOCUS,
             [this] { PostCommand(IDC_TOP_MARGIN, kMarginLeft); });
    // When this runs the focus has settled, so it can be asked where it went.
    OnNotify({IDC_TOP_MARGIN}, kMarginLeft, [this] {
      // The buttons and the tabs check the page themselves, or need not.
      const PzHwnd focus = GetFocus();
      const int id = focus.Id();
      // Tab ids follow one another: with three pages they are IDC_FIRST_TAB to IDC_FIRST_TAB + 2.
      const bool is_leaving = id == IDOK || id == IDCANCEL || id == IDC_SHOW_HELP ||
                              (id >= IDC_FIRST_TAB && id < IDC_FIRST_TAB + Sheet().PageCount());
      // The margins are checked only when the focus moved to another control of this page. A move
      // to a different window leaves an unfinished entry alone.
      if (focus.Parent().Handle() == Handle() && !is_leaving) SaveControls();
    });
  }

 private:
  static constexpr int kMarginLeft = 0x7f00;  // A notification that no edit sends.

  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(IDC_CENTRE_HORIZONTALLY, settings_.centre_horizontally);
    form.Check(IDC_CENTRE_VERTICALLY, settings_.centre_vertically);
    form.CheckRadio({IDC_PRINT_ACTUAL_SIZE, IDC_PRINT_BEST_FIT, IDC_PRINT_STRETCH},
                    settings_.size_mode);
    ExchangeMargin(form, IDC_TOP_MARGIN, settings_.top_margin);
    ExchangeMargin(form, IDC_BOTTOM_MARGIN, settings_.bottom_margin);
    ExchangeMargin(form, IDC_LEFT_MARGIN, settings_.left_margin);
    ExchangeMargin(form, IDC_RIGHT_MARGIN, settings_.right_margin);
  }

  static void ExchangeMargin(PzDlgExchange& form, int id, float& margin) {
    // The margins are held in the locale's unit, so the limit is converted before the two are
    // compared.
    const auto largest = static_cast<float>(PzUnitsFromTwips(kLargestMargin, LengthUnit::kLocale));
    // A margin beyond what is shown stays while its edit is untouched.
    const float shown = std::clamp(margin, 0.f, largest);
    float entry = shown;
    PzDlgExchangeLength(form, id, entry, kMarginFormat, {0, largest});
    // With inches, a margin of 12 is shown as 10. If the entry is still 10 afterwards the margin
    // stays 12, while typing 9 makes it 9. In the same way a negative margin is shown as 0 and
    // survives.
    if (entry != shown) margin = entry;
  }

  PzChPrintInformationRec& settings_;
};

// The system's printer set-up as a page.
class PzPrintSetupTabDlg final : public CTabDlg {
 public:
  PzPrintSetupTabDlg(PzTabSheet& sheet, int16_t& orientation)
      : CTabDlg(sheet, IDD_PRINTER_SETUP_PAGE), orientation_(orientation) {
    sheet.ClearBackground();
  }

  // Shows the system's dialog in place of a page of its own. The sheet's orientation is put into
  // the printer's device mode beforehand and read back after confirmation.
  int RunModal() override {
    PRINTDLGA& set_up = PrinterSetUp();
    WithDeviceMode(set_up.hDevMode, [&](DEVMODEA& mode) {
      mode.dmOrientation = orientation_ == PZCH_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
      // A device mode's field counts only when its bit is set here; without it the orientation
      // could be ignored.
      mode.dmFields |= DM_ORIENTATION;
    });
    PRINTDLGA record{.lStructSize = sizeof record,
                     .hwndOwner = Owner(),
                     .hDevMode = set_up.hDevMode,
                     .hDevNames = set_up.hDevNames,
                     .Flags = PD_PRINTSETUP | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIES |
                              PD_NOPAGENUMS | PD_NOSELECTION | PD_ENABLESETUPTEMPLATE |
                              PD_ENABLESETUPHOOK | PD_ENABLEPRINTHOOK,
                     .hInstance = ResourceModule(),
                     .lpSetupTemplateName = MAKEINTRESOURCEA(TemplateId())};
    // Wine calls the print dialog's hook for this dialog too.
    record.lpfnSetupHook = record.lpfnPrintHook = HookInto(record);
    const bool confirmed = PrintDlgA(&record);
    // The system may have replaced the blocks.
    set_up.hDevMode = record.hDevMode;
    set_up.hDevNames = record.hDevNames;
    // Tested only after the handles have been taken back, because the old blocks may be gone even
    // when the user cancels.
    if (!confirmed) return IDCANCEL;
    WithDeviceMode(set_up.hDevMode, [&](const DEVMODEA& mode) {
      // Read from the block that the dialog returned, not from the one it was given. Anything but
      // landscape counts as portrait.
      orientation_ = mode.dmOrientation == DMORIENT_LANDSCAPE ? PZCH_LANDSCAPE : PZCH_PORTRAIT;
    });
    return IDOK;
  }

 private:
  // Without a device mode the block is empty and the function is not called, so the orientation
  // stays as it was. The block is locked only for the length of this call, and the reference must
  // not be kept.
  static void WithDeviceMode(HGLOBAL block, auto use) {
    const PzLockedBlock locked(block);
    if (!locked.Bytes().empty()) use(*reinterpret_cast<DEVMODEA*>(locked.Bytes().data()));
  }

  void OnInitDialog() override {
    ApplyDialogFont(*this, dialog_font_);
    CTabDlg::OnInitDialog();
  }

  int16_t& orientation_;
  PzOwnedFont dialog_font_;
};

class PzChPrintTabDlgMgr final : public PzTabSheet {
 public:
  PzChPrintTabDlgMgr(HWND owner, const PzChPrintInformationRec& initial)
      : PzTabSheet(owner, IDS_PRINT, IDD_PRINT_SHEET, kPages, IDD_PRINT_PAGE), settings(initial) {}

  // The page set-up binds float references to the margins in this record, which is why it is
  // aligned for float.
  alignas(float) PzChPrintInformationRec settings;
  PzPrintSheetResult result;

 private:
  // The pages hold references to the sheet's members, so none of them may outlive the sheet.
  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    switch (entry.page) {
      case IDD_PRINT_PAGE: return std::make_unique<PzChPrintTabDlg>(*this, settings, result);
      case IDD_PAGE_SETUP_PAGE: return std::make_unique<PzChPageSetupTabDlg>(*this, settings);
      default: return std::make_unique<PzPrintSetupTabDlg>(*this, settings.orientation);
    }
  }

  // Without a printer the system refuses its page, which would end the sheet.
  void UpdateTabs(const PageEntry&, CTabDlg&) override {
    EnableTab(IDS_PRINTER_SETUP_TAB, has_printer_);
  }
  // There is nothing to do here: the pages have already written into the sheet's copy, which is
  // handed over once at the end.
  void Apply(const PageEntry&, CTabDlg&) override {}

  // Read once, when the sheet is made. The application's record has no device names when there is
  // no printer.
  const bool has_printer_ = PrinterSetUp().hDevNames != nullptr;
};

}  // namespace

PzPrintSheetResult UiChPrintTabDlgMgr(const PzDialogOwner& owner,
                                      PzChPrintInformationRec& settings) {
  PzChPrintTabDlgMgr sheet(owner.window, settings);
  // On a cancel the answer is a default result and the caller's settings keep their values,
  // whatever the pages had written.
  if (sheet.Run() != IDOK) return {};
  settings = sheet.settings;
  sheet.result.confirmed = true;
  return sheet.result;
}

}  // namespace pz
