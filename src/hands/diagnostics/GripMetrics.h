// Measures how well a hand holds its item, on the skin as it is drawn. For reports and tests, on the main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hands/rig/HandRig.h"
#include "hands/solver/GripRequest.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Platform {
class SkinnedMeshRenderer;
}

namespace OstrelKethra::Client::GripMetrics {

// Metres. A distance is signed and at most 3 cm, or MaxFloat where no skin was found to measure.
struct Result {
    PerJoint<float> Gap;
    float Palm = MaxFloat;
    float Pen = 0.0f;       // The deepest that any skin is inside the item.
    float Trigger = -1.0f;  // From the index fingertip; negative when not asked for.
    std::string_view PenAt;
    bool Valid = false;

    Result() { Gap.fill(MaxFloat); }

    static std::string Mm(float metres);
    std::string ToString() const;
};

struct Worst {
    float Gap = 0.0f;
    std::string_view Part;  // Empty when everything touches.
};

// The body that is drawn round the hand, or null.
const SkinnedMeshRenderer* SkinOf(const HandRig& rig);

Result Measure(const HandRig* rig, GripTarget* target, std::optional<Vector3> trigger = {},
               const SkinnedMeshRenderer* skin = nullptr);

// Of the joints that should be touching.
Worst WorstGap(const Result& result, const GripRequest& request);

}  // namespace OstrelKethra::Client::GripMetrics
