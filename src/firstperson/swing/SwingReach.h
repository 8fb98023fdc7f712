// A blow that stops where it meets what it strikes. The swing's keys carry the item a fixed way out in front of the
// eye; when the aim meets a trunk, a rock or a body nearer than that, the strike is cut short at the moment the item or
// the hand first reaches its surface, so that neither sinks into it.
#pragma once

#include <span>

#include "firstperson/swing/SwingPoses.h"
#include "platform/math/Pose.h"

namespace OstrelKethra::Client {

class SwingReach {
public:
    // How the held item hangs in the view model at a given swing key, all in the view model's root space except `Eye`.
    struct Hold {
        Pose Eye;             // The root as the camera sees it.
        Vector3 Pivot;        // The pivot joint.
        Vector3 Lean;         // Euler degrees that the pivot turns on top of each key's own, such as away from a wall.
        Vector3 Grip;         // Where the right hand holds the item, with no swing.
        Quaternion ItemTurn;  // The item's rotation, with no swing.
        Vector3 GripPoint;    // The right hand's grip point, in the item's space.
    };

    // What the blow meets, in the camera's space: a flat face, or a round trunk or rock about an upright axis.
    struct Surface {
        Vector3 Point;  // Where the aim meets it.
        Vector3 Normal;
        Vector3 Up;
        float Radius = 0.0f;  // 0 for a flat face.

        // Whether a point lies within `margin` of the inside.
        bool Holds(Vector3 point, float margin) const;
    };

    // Keeps this far off the struck surface; the hand around the grip is this much bigger than its grip point.
    static constexpr float Clearance = 0.02f;
    static constexpr float HandRadius = 0.05f;

    // Items shorter than this in front of the grip, such as a stone, are struck with the hand itself.
    static constexpr float ShortestItem = 0.08f;
    // The farthest from the eye that the hand takes such an item.
    static constexpr float HandReach = 0.62f;

    // An item that already meets the surface at its wind-up, such as a spear near a trunk, is drawn back until it
    // clears and then by this much more, so that the blow still travels; but never more than `MostDrawBack` beyond the
    // keyed wind-up, which keeps the hand in view. Drawn back that far and still in the surface, the blow travels
    // `LeastStroke` and ends short of the keyed wind-up.
    static constexpr float LeastStroke = 0.12f;
    static constexpr float MostDrawBack = 0.2f;

    // `corners` are points of the item in its own space. The answer lives until the next call.
    const SwingPoses::Swing& Limit(const SwingPoses::Swing& swing, const Hold& hold, std::span<const Vector3> corners,
                                   const Surface& surface);

    // The blow of an item too short to reach out on its own: the hand takes it straight to the surface where the aim
    // meets it, or as near as the arm reaches, and the item arrives turned as the table's blow turns it.
    static SwingPoses::Swing HandToSurface(const SwingPoses::Swing& swing, const Hold& hold, float length,
                                           const Surface& surface);

    // Whether the item or the hand at that key reaches into the surface.
    static bool Meets(const SwingPoses::Key& key, const Hold& hold, std::span<const Vector3> corners,
                      const Surface& surface);
    // The share of the way from the wind-up to the blow at which the item first reaches the surface; 1 when it never
    // does.
    static float ShareAt(const SwingPoses::Swing& swing, const Hold& hold, std::span<const Vector3> corners,
                         const Surface& surface);

    // The swing with its wind-up drawn back along the blow until the item clears the surface by `LeastStroke`, or as
    // far as `MostDrawBack` allows.
    static SwingPoses::Swing DrawnBack(const SwingPoses::Swing& swing, const Hold& hold,
                                       std::span<const Vector3> corners, const Surface& surface);

private:
    // Cut where the item first meets the surface; `swing` may be `_cut` itself.
    const SwingPoses::Swing& LimitFitted(const SwingPoses::Swing& swing, const Hold& hold,
                                         std::span<const Vector3> corners, const Surface& surface);

    SwingPoses::Swing _cut;
};

}  // namespace OstrelKethra::Client
