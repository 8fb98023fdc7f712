// A rounded box that stands in for a handle where its real surface is not needed. Its y axis runs along the handle.
#pragma once

#include "platform/math/Quaternion.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

struct GripShape {
    bool Valid = false;
    Vector3 Center;
    Quaternion Rot;
    Vector3 Half;  // Of the inner box, which Round grows on every side.
    float Round = 0.0f;

    // `outerHalf` includes the rounding.
    static GripShape Box(Vector3 center, Vector3 axis, Vector3 forward, Vector3 outerHalf, float round);
    static GripShape Capsule(Vector3 center, Vector3 axis, float radius, float halfLength);

    // Negative inside.
    float Distance(Vector3 point) const;
    // Unchanged when it is not valid or there is no node.
    GripShape ToWorld(const Node* space) const;
    GripShape Grown(float by) const;
};

}  // namespace OstrelKethra::Client
