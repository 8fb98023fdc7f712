// The frames of the first seconds in the world, from the first frame that begins there until the script starts: what
// the world does once it stands, before anything that a script asks for. The report gets their longest frame, with its
// own work and processor time.
#pragma once

#include <string>

#include "runner/stage/FrameLog.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GameRoot;

class EntryWatch {
public:
    explicit EntryWatch(const GameRoot& root) : _root(root) {}

    // Once a frame, in its updates, until Summary.
    void Frame();
    // "world entry: N frames in S s, worst W ms; ...", and the watch ends.
    std::string Summary();

private:
    const GameRoot& _root;
    FrameLog _log;
    bool _inWorld = false;  // Since the frame before, which ended the arrival.
    bool _over = false;
};

}  // namespace OstrelKethra::Client
