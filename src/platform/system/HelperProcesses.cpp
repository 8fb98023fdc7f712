#include "platform/system/HelperProcesses.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "base/Log.h"

extern char** environ;

namespace OstrelKethra::Platform {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

HelperProcesses::HelperProcesses(double seconds) : _started(Now()), _deadline(_started + seconds) {}

HelperProcesses::~HelperProcesses() {
    for (Helper& helper : _helpers) {
        if (helper.Result == Outcome::Running) Stop(helper);
    }
}

void HelperProcesses::Start(const std::string& executable, const std::vector<std::string>& arguments) {
    std::vector<std::string> texts = {executable};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    Helper& helper = _helpers.emplace_back();
    if (posix_spawn(&helper.Id, executable.c_str(), nullptr, nullptr, pointers.data(), environ) != 0) {
        Log::Warning("A helper process could not be started");
        helper = {0, Outcome::Failed};
    }
}

bool HelperProcesses::Done() {
    for (Helper& helper : _helpers) Poll(helper);
    const auto running = [](const Helper& helper) { return helper.Result == Outcome::Running; };
    if (std::ranges::none_of(_helpers, running)) return true;
    if (Now() < _deadline) return false;
    for (Helper& helper : _helpers) {
        if (!running(helper)) continue;
        Log::Warning("A helper process did not end in time, and was stopped");
        Stop(helper);
    }
    return true;
}

double HelperProcesses::Seconds() const {
    return Now() - _started;
}

void HelperProcesses::Poll(Helper& helper) {
    if (helper.Result != Outcome::Running) return;
    int status = 0;
    const pid_t waited = waitpid(helper.Id, &status, WNOHANG);
    if (waited == 0 || (waited < 0 && errno == EINTR)) return;
    // A process that can no longer be waited for has ended, though what it ended with is not known.
    const bool succeeded = waited == helper.Id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    helper.Result = succeeded ? Outcome::Succeeded : Outcome::Failed;
    if (succeeded) return;
    if (waited == helper.Id && WIFSIGNALED(status)) {
        Log::Warning("A helper process ended early, on signal {}", WTERMSIG(status));
    } else if (waited == helper.Id) {
        Log::Warning("A helper process ended early, with status {}", WEXITSTATUS(status));
    } else {
        Log::Warning("A helper process ended early, and what it ended with is not known");
    }
}

void HelperProcesses::Stop(Helper& helper) {
    kill(helper.Id, SIGKILL);
    waitpid(helper.Id, nullptr, 0);
    helper.Result = Outcome::Stopped;
}

}  // namespace OstrelKethra::Platform
