#include "platform/system/HelperProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "base/Log.h"

extern char** environ;

namespace OstrelKethra::Platform {
namespace {

// Descriptors are placed in a helper from above this, so that placing one never overwrites another not yet placed.
constexpr int FirstRaisedDescriptor = 10;
// A process killed ends at once, unless it is held in a call into the kernel (a driver's, say): it is then left to end
// when the kernel lets it go, and waited for again at later polls, rather than holding this process.
constexpr double StopWaitSeconds = 1.0;
constexpr auto ReapPause = std::chrono::milliseconds(1);

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

int RaisedCopy(int descriptor) {
    return fcntl(descriptor, F_DUPFD_CLOEXEC, FirstRaisedDescriptor);
}

void CloseProgress(int& progress) {
    if (progress >= 0) close(progress);
    progress = -1;
}

bool Ended(pid_t waited) {
    return waited != 0 && !(waited < 0 && errno == EINTR);
}

}  // namespace

HelperProcesses::HelperProcesses(double seconds, double silentSeconds)
    : _started(Now()), _deadline(_started + seconds), _silentSeconds(silentSeconds) {}

HelperProcesses::~HelperProcesses() {
    for (Helper& helper : _helpers) {
        if (helper.Result == Outcome::Running) Stop(helper);
        CloseProgress(helper.Progress);
    }
    ReapStopped();
}

void HelperProcesses::Start(const std::string& executable, const std::vector<std::string>& arguments, int sharedFile) {
    std::vector<std::string> texts = {executable};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    Helper& helper = _helpers.emplace_back();
    helper.Heard = Now();
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) ends[0] = ends[1] = -1;
    const Descriptor pipeReading(ends[0]);
    const Descriptor pipeWriting(ends[1]);
    Descriptor reading(RaisedCopy(ends[0]));
    const Descriptor writing(RaisedCopy(ends[1]));
    const Descriptor shared(sharedFile >= 0 ? RaisedCopy(sharedFile) : -1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing.Get(), ProgressDescriptor);
    if (sharedFile >= 0) posix_spawn_file_actions_adddup2(&actions, shared.Get(), SharedDescriptor);
    const bool placed = reading.Get() >= 0 && writing.Get() >= 0 && (sharedFile < 0 || shared.Get() >= 0);
    const bool started =
        placed && posix_spawn(&helper.Id, executable.c_str(), &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) {
        Log::Warning("A helper process could not be started");
        helper = {0, Outcome::Failed};
        return;
    }
    helper.Progress = reading.Release();
}

bool HelperProcesses::Done() {
    const double now = Now();
    for (Helper& helper : _helpers) Poll(helper, now);
    const auto running = [](const Helper& helper) { return helper.Result == Outcome::Running; };
    for (Helper& helper : _helpers) {
        if (!running(helper)) continue;
        if (now >= _deadline) {
            Log::Warning("A helper process did not end in time, and was stopped");
        } else if (now - helper.Heard >= _silentSeconds) {
            Log::Warning("A helper process told of no progress for {:.1f} s, and was stopped", now - helper.Heard);
        } else {
            continue;
        }
        Stop(helper);
    }
    ReapStopped();
    return std::ranges::none_of(_helpers, running);
}

double HelperProcesses::Seconds() const {
    return Now() - _started;
}

bool HelperProcesses::FollowParent(pid_t parent) {
    // Asked for before the parent is read, so that a parent dying in between is seen either way.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return false;
    return getppid() == parent;
}

void HelperProcesses::TellProgress() {
    const char mark = 1;
    // A parent that no longer reads is ending this helper anyway.
    [[maybe_unused]] const ssize_t written = write(ProgressDescriptor, &mark, 1);
}

void HelperProcesses::Poll(Helper& helper, double now) {
    if (!helper.Reaped && Ended(waitpid(helper.Id, nullptr, WNOHANG))) helper.Reaped = true;
    if (helper.Result != Outcome::Running) return;
    Hear(helper, now);
    int status = 0;
    const pid_t waited = waitpid(helper.Id, &status, WNOHANG);
    if (!Ended(waited)) return;
    // What it told of just before it ended is still in the pipe, and is heard before the pipe is closed.
    Hear(helper, now);
    CloseProgress(helper.Progress);
    // A process that can no longer be waited for has ended, though what it ended with is not known.
    const int exitStatus = waited == helper.Id && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    helper.Result = exitStatus == 0                  ? Outcome::Succeeded
                    : exitStatus == PartlyDoneStatus ? Outcome::PartlyDone
                                                     : Outcome::Failed;
    if (helper.Result != Outcome::Failed) return;
    if (waited == helper.Id && WIFSIGNALED(status)) {
        Log::Warning("A helper process ended early, on signal {}", WTERMSIG(status));
    } else if (waited == helper.Id) {
        Log::Warning("A helper process ended early, with status {}", WEXITSTATUS(status));
    } else {
        Log::Warning("A helper process ended early, and what it ended with is not known");
    }
}

// Whatever it wrote since the last poll; once it has let go of its end, it only has yet to end.
void HelperProcesses::Hear(Helper& helper, double now) {
    char marks[256];
    while (helper.Progress >= 0) {
        const ssize_t read = ::read(helper.Progress, marks, sizeof marks);
        if (read > 0) {
            helper.Heard = now;
            helper.Told += static_cast<std::size_t>(read);
        } else if (read == 0) {
            CloseProgress(helper.Progress);
        } else if (errno != EINTR) {
            return;
        }
    }
}

void HelperProcesses::Stop(Helper& helper) {
    kill(helper.Id, SIGKILL);
    CloseProgress(helper.Progress);
    helper.Result = Outcome::Stopped;
    helper.Reaped = false;
    helper.StoppedAt = Now();
}

// Each is waited for a short while from when it was stopped; one stopped long before is only polled.
void HelperProcesses::ReapStopped() {
    for (Helper& helper : _helpers) {
        const double until = helper.StoppedAt + StopWaitSeconds;
        while (!helper.Reaped && Now() < until) {
            if (Ended(waitpid(helper.Id, nullptr, WNOHANG))) {
                helper.Reaped = true;
            } else {
                std::this_thread::sleep_for(ReapPause);
            }
        }
        if (!helper.Reaped && !helper.ToldUnreaped) {
            Log::Warning("A helper process that was stopped has not ended yet");
            helper.ToldUnreaped = true;
        }
    }
}

}  // namespace OstrelKethra::Platform
