#include "dll/application.h"

#include "win/resources.h"

namespace pz {

void CPzChartApp::StartUp(HINSTANCE module) { SetResourceModule(module); }

void CPzChartApp::Exit(ExitReason) {}

}  // namespace pz
