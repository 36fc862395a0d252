#include <new>

#include "dll/application.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* process_is_ending) {
  using App = pz::CPzChartApp;
  try {
    if (reason == DLL_PROCESS_ATTACH) App::StartUp(module);
    if (reason == DLL_PROCESS_DETACH) {
      App::Exit(process_is_ending ? App::ExitReason::kProcessEnding
                                  : App::ExitReason::kLibraryFreed);
    }
  } catch (const std::bad_alloc&) {
    // A service that could not start now is made when it is first used.
  }
  return TRUE;
}
