/*
 * Loads strings and cursors from resources and keeps a print dialog record. The loaders need no
 * instance, while the cursor switch and the record belong to the one that PzSystemResources makes
 * on first request.
 */
#include "foundation/application/application.h"

#include "foundation/application/system_resources.h"
#include "foundation/locale/char_cursor.h"
#include "win/owned_handle.h"
#include "win/resources.h"

namespace pz {

PzApplication::PzApplication() : print_dialog_(std::make_unique<PRINTDLGA>()) {
  print_dialog_->lStructSize = sizeof(PRINTDLGA);
  print_dialog_->nCopies = 1;
}

// PrintDlgA allocates both handles and leaves them to the caller, so they are handed to owners
// here.
PzApplication::~PzApplication() {
  const PzOwnedGlobal mode(print_dialog_->hDevMode);
  const PzOwnedGlobal names(print_dialog_->hDevNames);
}

PzApplication& PzApplication::TheApplication() { return PzSystemResources::Get<PzApplication>(); }

PzError PzApplication::LoadString(std::string& text, int id, size_t size) {
  const std::optional<std::string> loaded = LoadResourceString(id);
  const std::string whole = loaded ? *loaded : "(" + std::to_string(id) + ")Can't load string";
  // One byte of `size` is for the terminator: 10 keeps at most 9, and 0 must not wrap round.
  text = CutText(whole, size > 0 ? size - 1 : 0);
  return loaded ? PzError::kOk : PzError::kMissingString;
}

std::string PzApplication::String(int id) {
  std::string text;
  IgnoreError(LoadString(text, id, SIZE_MAX));
  return text;
}

PzRef<PzCursor> PzApplication::LoadStdCursor(StdCursor code) {
  const LPCSTR names[] = {IDC_ARROW,  IDC_CROSS,    IDC_IBEAM,  IDC_SIZEALL, IDC_SIZENESW,
                          IDC_SIZENS, IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW, IDC_WAIT};
  if (code < StdCursor::kArrow || code > StdCursor::kWait) return nullptr;
  // The names start at kArrow, which is 1, so kWait, 10, takes the last entry, 9.
  const HCURSOR handle = LoadCursorA(nullptr, names[static_cast<int>(code) - 1]);
  return handle ? MakeRef<PzCursor>(handle) : nullptr;
}

PzRef<PzCursor> PzApplication::LoadCursor(int id) {
  const HCURSOR handle = LoadCursorA(ResourceModule(), MAKEINTRESOURCEA(id));
  return handle ? MakeRef<PzCursor>(handle) : nullptr;
}

PzError PzApplication::SetCursor(const PzCursor* cursor) const {
  if (!cursor_enabled_) return PzError::kOk;
  if (!cursor || !cursor->Handle()) return PzError::kNotAllowed;
  ::SetCursor(cursor->Handle());
  return PzError::kOk;
}

PRINTDLGA& PzApplication::GetPrintDialog() {
  if (!print_dialog_->hDevNames) {
    // PD_RETURNDEFAULT fetches the default printer without showing a dialog. The flags are put
    // back afterwards, and if the call fails the names stay null, so the next request tries again.
    const DWORD flags = std::exchange(print_dialog_->Flags, PD_RETURNDEFAULT);
    PrintDlgA(print_dialog_.get());
    print_dialog_->Flags = flags;
  }
  return *print_dialog_;
}

}  // namespace pz
