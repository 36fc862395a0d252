// Runs a suite under code page 936, with a watchdog and a heap check around each test.

#include <gtest/gtest.h>
#include <malloc.h>
#include <windows.h>

#include <cstdio>
#include <utility>

#include "support/hang_report.h"

namespace {

constexpr UINT kChineseCodePage = 936;
constexpr DWORD kHangMilliseconds = 120'000;
// It takes a thread, and an emulated 32-bit process mixes up the data of its threads. There only
// CTest's time limit ends a hang.
constexpr bool kHasWatchdog = sizeof(void*) == 8;

// Of the test at hand.
HANDLE watchdog = nullptr;

class Supervisor final : public testing::EmptyTestEventListener {
  // GoogleTest has named the test that starts; a program that ends abruptly still shows it.
  void OnTestStart(const testing::TestInfo&) override {
    std::fflush(stdout);
    if (!kHasWatchdog) return;
    CreateTimerQueueTimer(&watchdog, nullptr, ReportHang, nullptr, kHangMilliseconds, 0, 0);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    if (kHasWatchdog) DeleteTimerQueueTimer(nullptr, std::exchange(watchdog, nullptr), nullptr);
    if (_heapchk() != _HEAPOK) Abort("damaged the heap");
  }

  static void CALLBACK ReportHang(void*, BOOLEAN) { Abort("hangs"); }

 public:
  static void Abort(const char* what) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test) std::printf("%s.%s ", test->test_suite_name(), test->name());
    std::printf("%s\n", what);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }
};

// Names the place as an address that addr2line finds in the program.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  std::printf("Exception %lx at %p\n", crash->ExceptionRecord->ExceptionCode,
              crash->ExceptionRecord->ExceptionAddress);
  void* frames[24];
  const int depth = CaptureStackBackTrace(0, std::size(frames), frames, nullptr);
  for (int i = 0; i < depth; ++i) std::printf("%p ", frames[i]);
  std::printf("\n");
  Supervisor::Abort("crashed");
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void pz::test::PostponeHangReport() {
  if (watchdog) ChangeTimerQueueTimer(nullptr, watchdog, kHangMilliseconds, 0);
}

int main(int argc, char** argv) {
  if (GetACP() != kChineseCodePage) {
    std::printf("The code page is %u, not %u; run the tests through ./dev.\n", GetACP(),
                kChineseCodePage);
    return EXIT_FAILURE;
  }
  SetUnhandledExceptionFilter(ReportCrash);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest& suite = *testing::UnitTest::GetInstance();
  suite.listeners().Append(new Supervisor);
  if (RUN_ALL_TESTS() != 0 || suite.test_to_run_count() == 0) return EXIT_FAILURE;
  std::printf("Every test passed.\n");
  return EXIT_SUCCESS;
}
