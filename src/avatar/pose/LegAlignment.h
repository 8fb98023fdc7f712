// Small corrections of each leg after the spine, the hips and the feet have moved: each foot kept on its own side,
// the knee turned toward the walking direction, the foot pitched to the slope and untwisted, a planted foot pointed
// along the walking line and a bent knee brought over it. Each acts only beyond a tolerance and is weighted by how
// planted the foot is and how bent the knee is. Angles are in degrees.
#pragma once

#include <optional>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class LegAlignment {
public:
    // Switches for every avatar.
    static inline bool LegAlign = true;
    static inline bool CrossFix = true;
    static inline bool KneeFix = true;
    static inline bool AnkleTwistFix = true;
    static inline bool FootPitchFix = true;

    static constexpr float KneeTolerance = 0.75f;
    static constexpr float KneeSideExtra = 2.0f;
    static constexpr float FootTolerance = 4.0f;
    static constexpr float FootSideExtra = 8.0f;
    static constexpr float MaxToesUp = 12.0f;
    static constexpr float AnkleTolerance = 6.0f;
    // A walk this far sideways (0 straight, 1 sideways) is a sidestep, whose feet may cross.
    static constexpr float SidestepShare = 0.5f;

    explicit LegAlignment(PlayerAvatar& avatar) : _avatar(avatar) {}

    // `pitch` enables the cross fix and the foot pitch; the pass always gives true.
    void AlignLegs(bool pitch = true);

    // One leg, and the way it is to stand: `Pitch0` is the wanted foot pitch, or not a number to leave it; `ToeGround`
    // is the height a standing toe would have here; `Front` is how far the foot is ahead of the hips, 0..1.
    struct Leg {
        Node* Thigh;
        Node* Shin;
        Node* Foot;
        Node* Toe;
    };
    struct Way {
        Vector3 Fwd, FootWay;
        float KneeTol, FootTol, Pitch0, ToeGround, Front;
        float Slope = 0.0f;  // Degrees of the ground's rise along the foot, positive uphill.
    };
    static void AlignLeg(const Leg& leg, const Way& way);
    // The knee's turn toward the walking direction alone, about the hip-to-ankle line: the foot keeps its place.
    static void KneeTowardWalk(const Leg& leg, const Way& way);

    // Which way the legs are to point, flat and of unit length, and how far the walk goes sideways: 0 straight, 1
    // sideways. None while the body lies on its face or back.
    // A walk that reads as `SidestepShare` sideways or more is a sidestep, whose feet may cross, except just after a
    // flick of the view: there the eased velocity has not yet swung round to the way the body goes, and the walk is
    // still what it was before the flick. Nor is it one where the keys have just changed the way to one that does not
    // lie aside of where the hips will stand.
    struct Facing {
        Vector3 Fwd;
        float Side;
        bool Sidestep;
    };
    std::optional<Facing> FacingNow() const;
    // For feet moved after the alignment: the knees turned toward the walking direction again, each foot turned as it
    // was.
    void KneesTowardWalk() const;

    // The ground's rise along the foot, positive uphill; `ground` becomes the ground height under the foot.
    float SlopeUnder(const Node* foot, const Node* toe, float& ground) const;
    float Front(const Node* foot, Vector3 fwd) const;
    // The ground under the toe, from the ground under the foot and its rise along the foot.
    static float ToeGround(const Node* foot, const Node* toe, float ground, float slope);

private:
    void CrossFixLegs(Vector3 fwd) const;
    Way WayOf(bool left, const Facing& facing, bool pitch) const;

    PlayerAvatar& _avatar;
};

}  // namespace OstrelKethra::Client
