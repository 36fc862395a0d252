// The watchdog of each test program, which ends a test that has run for two minutes.
#pragma once

namespace pz::test {

// Gives the test at hand two minutes from now, for a test whose steps may take long but time
// themselves.
void PostponeHangReport();

}  // namespace pz::test
