/*
 * Hands an arm's joint positions to the body's own depth test and returns the depth with the part
 * it names.
 */
#include "runner/checks/ArmInTrunk.h"

#include "avatar/arms/HandFrame.h"
#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Client {

ArmDepth DepthInTrunk(AvatarBody& body, const HandFrame& arm, float scale) {
    if (!arm.Frame || !arm.Upper || !arm.Lower || !arm.Hand) return {};
    Vector3 normal;
    int where = -1;
    const float depth = body.ArmInTrunk(arm.Upper->Position(), arm.Lower->Position(), arm.Hand->Position(),
                                        arm.Frame->Position(), scale, normal, where);
    // The cast relies on ArmInTrunk numbering the parts as ArmPart does, with -1 for none.
    return {depth, static_cast<ArmPart>(where)};
}

}  // namespace OstrelKethra::Client
