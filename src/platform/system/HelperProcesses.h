// Processes started to work beside this one, which goes on with its own work while they do theirs: each is polled
// without waiting, and one still running once the time they were given is over, or that has fallen silent, is ended by
// force. Whatever becomes of one (it cannot be started, fails, is killed, hangs or falls silent), the others and this
// process go on; only the ones that ended of themselves with status 0 are taken to have done their work, and those
// that ended of themselves with PartlyDoneStatus to have done as much of it as they told of.
//
// Each helper is given the writing end of a pipe of its own on `ProgressDescriptor`, and tells of its progress by
// writing to it; a file handed to Start is open on `SharedDescriptor`. A helper that starts with FollowParent is ended
// by the kernel when the process that started it dies, however that dies.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace OstrelKethra::Platform {

class HelperProcesses {
public:
    enum class Outcome { Running, Succeeded, PartlyDone, Failed, Stopped };

    static constexpr int ProgressDescriptor = 3;
    static constexpr int SharedDescriptor = 4;
    // What a helper ends with that saw it had no time for the rest of its work before it would be ended.
    static constexpr int PartlyDoneStatus = 3;

    // `seconds` is the time that they are given, from now; one that tells of no progress for `silentSeconds` is ended
    // before that.
    HelperProcesses(double seconds, double silentSeconds);
    // Ends any still running, so that none outlives this process's use of them.
    ~HelperProcesses();
    HelperProcesses(const HelperProcesses&) = delete;
    HelperProcesses& operator=(const HelperProcesses&) = delete;

    // Starts `executable` with `arguments` after its own name, with this process's environment, and `sharedFile`, an
    // open descriptor, on SharedDescriptor where it is given. One that cannot be started is counted as failed. On the
    // thread that lives as long as the process, which a helper's FollowParent reads as its parent.
    void Start(const std::string& executable, const std::vector<std::string>& arguments, int sharedFile = -1);

    // True once every one has ended or been ended; those past their time, or silent too long, are ended first.
    bool Done();

    // In the order they were started.
    std::size_t Count() const { return _helpers.size(); }
    Outcome OutcomeOf(std::size_t index) const { return _helpers[index].Result; }
    // How many times it told of progress, all it told before it ended being heard.
    std::size_t ToldOf(std::size_t index) const { return _helpers[index].Told; }
    double Seconds() const;

    // In a helper, first of all: has it ended by the kernel once `parent` dies. False where `parent` is not, or is no
    // longer, the process that started it: the helper is then to end at once.
    static bool FollowParent(pid_t parent);
    // In a helper: tells the process that started it that it is still at work, and that it has done one more step.
    static void TellProgress();

private:
    struct Helper {
        pid_t Id = 0;
        Outcome Result = Outcome::Running;
        int Progress = -1;          // The reading end of its pipe, while it may write to it.
        double Heard = 0.0;         // When it last told of progress, or was started.
        std::size_t Told = 0;       // Marks it wrote, one each time it told of progress.
        bool Reaped = true;         // False for one stopped that had not yet ended when it was last waited for.
        double StoppedAt = -1e9;    // When it was stopped, if it was.
        bool ToldUnreaped = false;  // Its not ending is logged once.
    };

    static void Poll(Helper& helper, double now);
    static void Hear(Helper& helper, double now);
    static void Stop(Helper& helper);
    void ReapStopped();

    double _started;
    double _deadline;
    double _silentSeconds;
    std::vector<Helper> _helpers;
};

}  // namespace OstrelKethra::Platform
