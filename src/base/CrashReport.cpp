#include "base/CrashReport.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OSTREL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define OSTREL_UNDER_SANITIZER 1
#endif
#endif

namespace OstrelKethra::CrashReport {
#ifndef OSTREL_UNDER_SANITIZER
namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int MaxFrames = 64;
// The handler runs on a stack of its own, so that it can still report a stack overflow.
constexpr size_t HandlerStackBytes = 64 * 1024;
alignas(16) char handlerStack[HandlerStackBytes];

// Only calls that are safe inside a signal handler, apart from dladdr, which reads tables already loaded.
void Put(const char* text) {
    for (size_t left = strlen(text); left > 0;) {
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void PutFrame(int index, void* address) {
    char line[640];
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_fname != nullptr) {
        const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
        snprintf(line, sizeof line, "[error]   #%d %s+0x%tx %s\n", index, info.dli_fname, offset,
                 info.dli_sname != nullptr ? info.dli_sname : "");
    } else {
        snprintf(line, sizeof line, "[error]   #%d %p\n", index, address);
    }
    Put(line);
}

void OnFatalSignal(int signal) {
    char line[128];
    snprintf(line, sizeof line, "[error] fatal signal %d (%s); the call stack:\n", signal, strsignal(signal));
    Put(line);
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    for (int i = 0; i < count; ++i) PutFrame(i, frames[i]);
    // The handler was reset on entry, so raising again ends the process as the signal would have.
    raise(signal);
}

}  // namespace
#endif

void Install() {
#ifndef OSTREL_UNDER_SANITIZER
    // The first call loads the unwinder, which must not happen inside the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = HandlerStackBytes;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : FatalSignals) sigaction(signal, &action, nullptr);
#endif
}

}  // namespace OstrelKethra::CrashReport
