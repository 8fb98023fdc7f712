// Writes the call stack of a fatal signal to standard error before the process dies, as "[error]" lines, so that a
// crash on a machine nobody can reach still says where it happened. Each frame is a module and an offset into it,
// which `addr2line -e MODULE OFFSET` turns into a source line on the same build.
#pragma once

namespace OstrelKethra::CrashReport {

// Does nothing under a sanitizer, whose own report is better.
void Install();

}  // namespace OstrelKethra::CrashReport
