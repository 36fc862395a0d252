/*
 * Asks for a file name with the system's dialogs, and saves a chart under it or reads one from it.
 * The save dialog adds two metafile options to the system's, either in a child window or in a
 * template for the whole dialog, and keeps the name's extension in step with the chosen type. The
 * chosen options are remembered for the next save. Both commands pass the library's result through
 * one function that shows a failure and returns the code.
 */
#include "ui/commands/file_commands.h"

#include "foundation/locale/char_cursor.h"
#include "pzchart.h"
#include "resources/commands_ids.h"
#include "ui/framework/file_dialog.h"
#include "ui/framework/tab_dialog.h"
// This needs the above.
#include <dlgs.h>

namespace pz {
namespace {

constexpr int kSaveHelpContext = 6001;

// In the order of the filter.
enum class FileType { kChart, kMetafile, kBitmap };
// Indexed by FileType, so its order must follow the enumeration and the filter string.
constexpr int kExtensions[] = {IDS_CHART_EXTENSION, IDS_METAFILE_EXTENSION, IDS_BITMAP_EXTENSION};

struct MetafileOptions {
  bool plain = false;
  bool outline_text = false;
};
// Lasts as long as the program, and is written only after the dialog has been confirmed.
constinit MetafileOptions last_options;

// Without all from the first dot of its last component on.
std::string WithoutExtension(std::string_view path) {
  // A separator forgets the dots before it, and later dots do not count: C:\my.dir\sales.v2.old
  // gives C:\my.dir\sales. The walk goes by characters because in a double-byte code page the
  // second byte of a character can equal a backslash. Without a dot the whole path is returned.
  size_t dot = path.npos;
  for (PzCharCursor cursor(path); !cursor.AtEnd(); cursor.Next()) {
    const unsigned character = cursor.Current();
    if (character == '\\' || character == '/') dot = path.npos;
    if (character == '.' && dot == path.npos) dot = path.size() - cursor.Rest().size();
  }
  return std::string(path.substr(0, dot));
}

// In the explorer style this is the child with the two options, otherwise the whole dialog.
class PzSaveAsDlg final : public PzDialog {
 public:
  // The ids and the dialog's flags are chosen by explorer_, which must therefore stay declared
  // ahead of them.
  PzSaveAsDlg(HWND owner, FileDialogStyle style)
      : PzDialog(style == FileDialogStyle::kExplorer ? IDD_SAVE_AS_OPTIONS : IDD_OLD_SAVE_AS,
                 owner),
        explorer_(style == FileDialogStyle::kExplorer),
        plain_id_(explorer_ ? IDC_PLAIN_METAFILE : IDC_OLD_PLAIN_METAFILE),
        outline_id_(explorer_ ? IDC_OUTLINE_TEXT : IDC_OLD_OUTLINE_TEXT),
        file_(owner, IDS_SAVE_FILTER, FillInString(IDS_DEFAULT_CHART_FILE),
              OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_ENABLEHOOK |
                  OFN_ENABLETEMPLATE | (explorer_ ? OFN_EXPLORER : 0)) {
    // The buttons that close the dialog are the system's, so each click copies the boxes into the
    // options at once.
    OnNotify({plain_id_, outline_id_}, BN_CLICKED, [this] { SaveControls(); });
    OnCommand(pshHelp, [this] { ShowHelpTopic(Handle(), kSaveHelpContext); });
  }

  int RunModal() override {
    // The record keeps only a pointer to the text, so the string has to live until the dialog has
    // closed.
    const std::string extension = FillInString(IDS_CHART_EXTENSION);
    OPENFILENAMEA& record = file_.Record();
    record.lpstrDefExt = extension.c_str();
    record.lpTemplateName = MAKEINTRESOURCEA(TemplateId());
    record.lpfnHook = HookInto(record);
    return file_.AskToSave() ? IDOK : IDCANCEL;
  }

  const char* Path() const { return file_.Path(); }
  // The system counts filters from 1, so the second one, index 2, becomes 1, the metafile.
  FileType ChosenType() { return static_cast<FileType>(file_.Record().nFilterIndex - 1); }

  MetafileOptions options = last_options;

 private:
  void OnInitDialog() override {
    LoadControls();
    CTabDlg::ApplyDialogFont(*this, dialog_font_);
    // The chart type stands first in the filter, and the options do not apply to it.
    EnableOptions(FileType::kChart);
  }

  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(plain_id_, options.plain);
    form.Check(outline_id_, options.outline_text);
  }

  // In the explorer style the news comes as WM_NOTIFY, and the name and type controls belong to
  // the parent. In the old style they are in this dialog, and a changed type shows as a selection
  // in its combo box.
  std::optional<LRESULT> OnMessage(const PzWindowMessage& message) override {
    const UINT news = message.id == WM_NOTIFY ? message.Record<NMHDR>().code : 0;
    if (news == CDN_HELP) ShowHelpTopic(Parent().Handle(), kSaveHelpContext);
    if (news == CDN_TYPECHANGE) OnTypeChange(Parent());
    if (message.id == WM_COMMAND && message.wparam == MAKEWPARAM(cmb1, CBN_SELCHANGE)) {
      // Later, when the system has put the type's pattern into the edit, the name is gone.
      name_before_change_ = Item(edt1).Text();
      PostCommand(cmb1, kTypeChanged);
    }
    if (message.id == WM_COMMAND && message.wparam == MAKEWPARAM(cmb1, kTypeChanged)) {
      // The name has to be back before OnTypeChange, which builds the new name from the text in
      // the edit.
      Item(edt1).SetText(name_before_change_);
      OnTypeChange(*this);
      return 0;
    }
    return PzDialog::OnMessage(message);
  }

  void OnTypeChange(PzHwnd dialog) {
    const int type = PzItemList(dialog.Item(cmb1)).Selection();
    // No selection, or a filter beyond the table, leaves the name as it is.
    if (type < 0 || type >= std::ssize(kExtensions)) return;
    // Newer explorer dialogs have a combo box for the name in place of the edit.
    const PzHwnd name = dialog.Item(cmb13) ? dialog.Item(cmb13) : dialog.Item(edt1);
    name.SetText(WithoutExtension(name.Text()) + '.' + FillInString(kExtensions[type]));
    EnableOptions(static_cast<FileType>(type));
  }

  void EnableOptions(FileType type) {
    for (int id : {plain_id_, outline_id_}) Item(id).Enable(type == FileType::kMetafile);
  }

  static constexpr int kTypeChanged = 0x7f00;  // A notification that no combo box sends.

  const bool explorer_;
  const int plain_id_;
  const int outline_id_;
  PzFileDialog file_;
  std::string name_before_change_;
  PzOwnedFont dialog_font_;
};

PzChResult Save(PzChHandle chart, const char* path, FileType type, MetafileOptions options) {
  if (type == FileType::kChart) return PzChWriteToFile(chart, path);
  const int16_t flags = (options.plain ? PZCH_PICTURE_PLAIN_METAFILE : 0) |
                        (options.outline_text ? PZCH_PICTURE_OUTLINE_TEXT : 0);
  return PzChWritePictureToFile(
      chart, path, type == FileType::kMetafile ? PZCH_MAKE_METAFILE : PZCH_MAKE_BITMAP, flags);
}

PzChResult Reported(const PzDialogOwner& owner, int message, PzChResult result) {
  // A handler of the host's may have deleted the chart, and its window with it.
  if (result != PZCH_OK)
    ShowWarning(PzChGetHWND(owner.chart), FillInString(message) + std::to_string(result));
  return result;
}

}  // namespace

FileDialogStyle SystemFileDialogStyle() {
  // The explorer style came with Windows 95 and NT 4, both of version 4.
  return WindowsMajorVersion() >= 4 ? FileDialogStyle::kExplorer : FileDialogStyle::kWindows3;
}

// Cancelling counts as success. The options are remembered before the file is written, so they
// stay even when writing fails.
PzChResult PzChSaveChartAs(const PzDialogOwner& owner, FileDialogStyle style) {
  PzSaveAsDlg dialog(owner.window, style);
  if (dialog.RunModal() != IDOK) return PZCH_OK;
  last_options = dialog.options;
  return Reported(owner, IDS_SAVE_ERROR,
                  Save(owner.chart, dialog.Path(), dialog.ChosenType(), dialog.options));
}

PzChResult PzChReadChartDlg(const PzDialogOwner& owner) {
  PzFileDialog dialog(owner.window, IDS_READ_FILTER, FillInString(IDS_ALL_CHART_FILES),
                      OFN_HIDEREADONLY);
  const std::string title = FillInString(IDS_READ_CHART);
  const std::string extension = FillInString(IDS_CHART_EXTENSION);
  // Both strings must outlive the call that opens the dialog, since the record holds bare
  // pointers.
  dialog.Record().lpstrTitle = title.c_str();
  dialog.Record().lpstrDefExt = extension.c_str();
  if (!dialog.AskToOpen()) return PZCH_OK;
  return Reported(owner, IDS_READ_ERROR, PzChReadFromFile(owner.chart, dialog.Path()));
}

}  // namespace pz
