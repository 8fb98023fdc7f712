// A welcome's world, built on the worker pool while the frames go on. What comes after the welcome waits for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Tasks.h"
#include "net/protocol/toclient/WorldMessages.h"
#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

struct WorldModel;

class ArrivingWorld {
public:
    // Seconds of the session's clock after which the frame stops waiting for the pool and builds what no worker has
    // begun itself: a pool busy with other loading must not keep the player out of the world. Workers busy painting
    // the art's pictures at a desktop's sides may not begin it for half a second, while the frame builds it in about a
    // tenth.
    static constexpr double LongestPoolWait = 0.1;
    // A world that a worker has begun is waited for by the frames for up to this long, and then by the frame itself:
    // taken while the worker builds it, the frame would only stand still until the worker is done, where it can go on
    // with the rest of the loading.
    static constexpr double LongestWorkerWait = 0.5;

    using Build = std::function<std::shared_ptr<WorldModel>(const ToClient::Welcome& welcome, double clock)>;

    struct Arrived {
        ToClient::Welcome Welcome;
        std::shared_ptr<WorldModel> Model;
    };

    // Starts building a welcome's world; `clock` is the session's clock as the welcome is read.
    void Start(const ToClient::Welcome& welcome, double clock, Build build);
    bool IsBuilding() const { return static_cast<bool>(_model); }
    // Built, or waited for long enough.
    bool IsDue(double clock) const {
        if (!_model) return false;
        return _model.IsDone() || clock - _startedAt >= (_model.IsBegun() ? LongestWorkerWait : LongestPoolWait);
    }
    // Waits for the world if it is not built yet, and rethrows what its building threw.
    Arrived Take();

private:
    std::shared_ptr<const ToClient::Welcome> _welcome;
    Task<std::shared_ptr<WorldModel>> _model;
    double _startedAt = 0.0;
};

}  // namespace OstrelKethra::Shared
