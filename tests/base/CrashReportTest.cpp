/*
 * Crashes a child process on purpose and matches what the installed handler prints before the
 * signal ends it.
 */
#include "base/CrashReport.h"

#include <gtest/gtest.h>

#include <csignal>

namespace OstrelKethra {
namespace {

TEST(CrashReportDeathTest, AFatalSignalWritesItsCallStackAsErrorLinesAndStillEndsTheProcess) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer reports crashes itself";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [] {
        // Installed inside the child, so the test program's own signal handling stays as it was.
        CrashReport::Install();
        std::raise(SIGSEGV);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), R"(\[error\] fatal signal 11 [^;]*; the call stack:)");
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), R"(\[error\]   #1 [^ ]+\+0x[0-9a-f]+)");
}

}  // namespace
}  // namespace OstrelKethra
