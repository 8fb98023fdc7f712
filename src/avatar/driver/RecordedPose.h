// How every node of a model stood at one moment, kept so that what was to be measured from that pose then can be
// measured from the very same pose later, after the animation has moved the model on.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class RecordedPose {
public:
    explicit RecordedPose(Node& model);

    // Runs `measure` with the recorded nodes standing as they were recorded, then puts back where they stand now.
    // Nodes destroyed meanwhile are left out, and those made since keep their own pose throughout.
    void Within(const std::function<void()>& measure) const;

private:
    struct Local {
        Handle<Node> Of;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    static Local Read(Node& node);
    static void Write(const Local& local);

    std::vector<Local> _locals;
};

}  // namespace OstrelKethra::Client
