#pragma once

#include <string>

#include "win/hwnd.h"

namespace pz::test {

// One line for each visible control that overlaps another, crosses a group box, leaves the dialog
// or its sheet's frame, or cuts its text. Empty for a sound layout.
std::string LayoutFaults(PzHwnd dialog);

}  // namespace pz::test
