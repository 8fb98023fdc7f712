// Processes started to work beside this one, which goes on with its own work while they do theirs: each is polled
// without waiting, and any still running once the time they were given is over is ended by force. Whatever becomes of
// one (it cannot be started, fails, is killed or hangs), the others and this process go on; only the ones that ended
// of themselves with status 0 are taken to have done their work.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace OstrelKethra::Platform {

class HelperProcesses {
public:
    enum class Outcome { Running, Succeeded, Failed, Stopped };

    // `seconds` is the time that they are given, from now.
    explicit HelperProcesses(double seconds);
    // Ends any still running, so that none outlives this process's use of them.
    ~HelperProcesses();
    HelperProcesses(const HelperProcesses&) = delete;
    HelperProcesses& operator=(const HelperProcesses&) = delete;

    // Starts `executable` with `arguments` after its own name, with this process's environment. One that cannot be
    // started is counted as failed.
    void Start(const std::string& executable, const std::vector<std::string>& arguments);

    // True once every one has ended or been ended; past their time, those still running are ended first.
    bool Done();

    // In the order they were started.
    std::size_t Count() const { return _helpers.size(); }
    Outcome OutcomeOf(std::size_t index) const { return _helpers[index].Result; }
    double Seconds() const;

private:
    struct Helper {
        pid_t Id = 0;
        Outcome Result = Outcome::Running;
    };

    static void Poll(Helper& helper);
    static void Stop(Helper& helper);

    double _started;
    double _deadline;
    std::vector<Helper> _helpers;
};

}  // namespace OstrelKethra::Platform
