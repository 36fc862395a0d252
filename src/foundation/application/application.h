#pragma once

#include <memory>
#include <string>

#include "foundation/object/object.h"

struct HICON__;
struct tagPDA;

namespace pz {

enum class StdCursor {
  kNone,  // A cursor of the library's own resources.
  kArrow,
  kCross,
  kIBeam,
  kSize,
  kSizeNesw,
  kSizeNs,
  kSizeNwse,
  kSizeWe,
  kUpArrow,
  kWait,
};

// A mouse cursor. The handle is a shared one, which nobody destroys.
class PzCursor final : public PzRecorded<PzCursor, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzCursor"};

  explicit PzCursor(HICON__* handle = nullptr) : handle_(handle) {}

  HICON__* Handle() const { return handle_; }

 private:
  HICON__* handle_;
};

// Loads strings and cursors, and keeps the default printer set-up.
class PzApplication final : public PzRecorded<PzApplication, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzApplication"};

  PzApplication();
  ~PzApplication() override;
  static PzApplication& TheApplication();

  // The string resource, cut to fit a buffer of `size` bytes. A missing one is kMissingString, with
  // a text that says so.
  static PzError LoadString(std::string& text, int id, size_t size);
  // The same for callers that show either text.
  static std::string String(int id);

  // Null when there is no such cursor.
  static PzRef<PzCursor> LoadStdCursor(StdCursor code);
  static PzRef<PzCursor> LoadCursor(int id);
  // Does nothing while cursors are disabled; kNotAllowed for a null or unloaded cursor.
  PzError SetCursor(const PzCursor* cursor) const;
  bool IsCursorEnabled() const { return cursor_enabled_; }
  void EnableCursor(bool enabled) { cursor_enabled_ = enabled; }

  // The PRINTDLG record, filled with the default printer when it names none. Its device mode and
  // names stay null on a system without printers.
  tagPDA& GetPrintDialog();

 private:
  bool cursor_enabled_ = true;
  std::unique_ptr<tagPDA> print_dialog_;
};

}  // namespace pz
