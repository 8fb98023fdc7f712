// What the last held-item solve published, for the finger, grip and interaction steps and the scenario runner's holds.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct HoldResults {
    float MainError = 0.0f;      // Metres the main hand fell short; reset each solve.
    float MainWeight = 0.0f;     // Of the main hand's reach to its target.
    float SupportError = 0.0f;   // Of the support hand.
    Vector3 MainTarget;          // The world grip point the main hand went to.
    Vector3 SupportTarget;       // The world point the support hand's grip frame was sent to.
    bool SupportUsed = false;    // The support hand holds on, at a weight above 0.99.
    float SupportWeight = 0.0f;  // Of the support hand's reach to its target, 0..1.
    Handle<Node> SupportHolder;
    Vector3 SupportLocal;          // SupportTarget in the holder's space.
    float SupportStretch = 0.0f;   // Shoulder to wrist goal over the arm's length.
    float WallBlock = 0.0f;        // 0..1.
    float Pushed = 0.0f;           // Metres the body clearance moved the item.
    float LastYawOffChest = 0.0f;  // Degrees from the chest's forward to the facing.
    float LastFrontFix = 0.0f;     // Metres the front guard pushed the item forward.
    float SupportCurl = -1.0f;     // Of a reload clip's support hand; -1 when none.
};

}  // namespace OstrelKethra::Client
