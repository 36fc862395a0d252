/*
 * Compares the rectangles of a dialog's visible controls with the room on the page, with one
 * another and with the size that GDI works out for their texts. LayoutFaults picks the controls
 * and the room, then asks the small helpers about each control and each pair, and collects their
 * findings as lines of text.
 */
#include "support/ui/dialog_layout.h"

#include <algorithm>

#include "resources/dialogs_ids.h"
#include "win/gdi_scopes.h"

namespace pz::test {
namespace {

constexpr int kMostTabs = 100;
constexpr int kSheetFrameMargin = 7;
constexpr int kCheckMarkWidth = 17;
constexpr int kButtonBorders = 6;

DWORD StyleOf(PzHwnd control) { return GetWindowLongA(control.Handle(), GWL_STYLE); }

// Button types are numbers in the low bits, not flags, so the masked value is compared as a whole.
bool IsGroupBox(PzHwnd control) {
  return control.IsOfClass("Button") && (StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsTab(PzHwnd control) {
  return control.Id() >= IDC_FIRST_TAB && control.Id() < IDC_FIRST_TAB + kMostTabs;
}

// The union stays equal to `outer` only if `inner` adds nothing to it; shared edges are allowed.
bool Encloses(const RECT& outer, const RECT& inner) {
  RECT both;
  UnionRect(&both, &outer, &inner);
  return EqualRect(&both, &outer);
}

// Rectangles that merely touch have no intersection. A group box may hold a control whole, but not
// in part.
bool Collide(PzHwnd a, PzHwnd b) {
  const RECT first = a.Placement(), second = b.Placement();
  RECT common;
  return IntersectRect(&common, &first, &second) && !(IsGroupBox(a) && Encloses(first, second)) &&
         !(IsGroupBox(b) && Encloses(second, first));
}

bool CutsText(PzHwnd control) {
  const bool button = control.IsOfClass("Button");
  const std::string text = control.Text();
  if (text.empty() || (!button && !control.IsOfClass("Static"))) return false;

  RECT room = control.ClientRect();
  if (button) {
    const bool checkable = control.Send(WM_GETDLGCODE) & DLGC_RADIOBUTTON ||
                           (StyleOf(control) & BS_TYPEMASK) == BS_AUTOCHECKBOX;
    // Of a client width of 60, a check box or radio button keeps 43 for its text, another button
    // 54.
    room.right -= checkable ? kCheckMarkWidth : kButtonBorders;
  }
  const bool wraps = !button || (StyleOf(control) & BS_MULTILINE);
  const PzWindowDc dc(control.Handle());
  const PzSelected font(dc.Get(), control.Parent().Font());
  // Starts as the room, because wrapping takes its width from there. The call then sets the
  // height, and widens the rectangle for a word or a single line that does not fit.
  RECT needed = room;
  DrawTextA(dc.Get(), text.data(), text.size(), &needed,
            DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
  return !Encloses(room, needed);
}

std::string NameOf(PzHwnd control) {
  const RECT rect = control.Placement();
  return std::to_string(control.Id()) + " at " + std::to_string(rect.left) + "," +
         std::to_string(rect.top);
}

}  // namespace

std::string LayoutFaults(PzHwnd dialog) {
  if (!dialog) return "there is no dialog\n";
  std::vector<PzHwnd> controls = dialog.Children();
  // Looks at the control's own style bit, since IsWindowVisible would also be false for every
  // control of a hidden dialog.
  std::erase_if(controls, [](PzHwnd control) { return !(StyleOf(control) & WS_VISIBLE); });
  RECT room = dialog.ClientRect();
  if (std::ranges::any_of(controls, IsTab)) {
    // A page of 300 by 200 leaves 7 to 293 across and 7 to 193 down.
    InflateRect(&room, -kSheetFrameMargin, -kSheetFrameMargin);
  }

  std::string faults;
  for (auto control = controls.begin(); control != controls.end(); ++control) {
    if (!Encloses(room, control->Placement())) faults += NameOf(*control) + " leaves the page\n";
    if (CutsText(*control)) faults += NameOf(*control) + " cuts its text\n";
    // Starting behind `control` reports each pair once; Collide gives the same answer in either
    // order.
    for (auto other = control + 1; other != controls.end(); ++other) {
      if (Collide(*control, *other)) {
        faults += NameOf(*control) + " overlaps " + NameOf(*other) + "\n";
      }
    }
  }
  return faults;
}

}  // namespace pz::test
