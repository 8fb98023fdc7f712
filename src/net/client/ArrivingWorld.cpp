#include "net/client/ArrivingWorld.h"

#include <utility>

namespace OstrelKethra::Shared {

void ArrivingWorld::Start(const ToClient::Welcome& welcome, double clock, Build build) {
    _welcome = std::make_shared<const ToClient::Welcome>(welcome);
    _startedAt = clock;
    // Ahead of the art that the pool may still be making: the loading waits for this first.
    _model = RunTask([welcome = _welcome, clock, build = std::move(build)] { return build(*welcome, clock); },
                     InLine::First);
}

ArrivingWorld::Arrived ArrivingWorld::Take() {
    // Taken apart first, so that a build that throws leaves nothing behind.
    const Task<std::shared_ptr<WorldModel>> model = std::exchange(_model, {});
    const std::shared_ptr<const ToClient::Welcome> welcome = std::exchange(_welcome, {});
    return {*welcome, std::move(model.Get())};
}

}  // namespace OstrelKethra::Shared
