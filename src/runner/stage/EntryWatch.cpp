#include "runner/stage/EntryWatch.h"

#include "app/GameRoot.h"
#include "runner/script/Report.h"

namespace OstrelKethra::Client {

// The frame that ended the arrival is the loading's last, and the loading watch has it.
void EntryWatch::Frame() {
    if (_over || !_root.InGame()) return;
    if (_inWorld) _log.RecordLastFrame();
    _inWorld = true;
}

std::string EntryWatch::Summary() {
    _over = true;
    return fmt::format("world entry: {} frames in {} s, worst {} ms; {}", _log.Frames(), Fixed(_log.Seconds(), 2),
                       Fixed(_log.PercentileMs(1.0f), 1), _log.Longest());
}

}  // namespace OstrelKethra::Client
