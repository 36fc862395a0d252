#pragma once

#include "win/win32.h"

namespace pz {

// The library's life in a process. Both steps run under the loader lock, after the static
// initialisers and before the static destructors.
class CPzChartApp {
 public:
  enum class ExitReason {
    kLibraryFreed,
    kProcessEnding,  // Other libraries may be gone: destroy no window and free no library.
  };

  static void StartUp(HINSTANCE module);
  static void Exit(ExitReason reason);
};

}  // namespace pz
