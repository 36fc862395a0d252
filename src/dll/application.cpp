#include "dll/application.h"

#include "foundation/application/system_resources.h"
#include "foundation/format/format_keywords.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/units.h"
#include "foundation/values/date_time.h"
#include "win/resources.h"

namespace pz {

void CPzChartApp::StartUp(HINSTANCE module) {
  SetResourceModule(module);
  PzEnvironment::Current();
  PzUnits::Current();
  PzFormatKeywords::Current();
  PzDateTime::LoadNameTables();
}

void CPzChartApp::Exit(ExitReason) { PzSystemResourcesDestroy(); }

}  // namespace pz
