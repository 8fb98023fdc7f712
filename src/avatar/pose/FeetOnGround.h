// Planting a standing avatar's feet on the ground under them: the clips walk on a flat floor at the root's height,
// the world does not. The hips drop when a foot must reach lower ground, each leg bends onto its own ground and
// each foot tilts to its slope. Also the rest measures of the feet that the leg alignment compares against.
#pragma once

#include <optional>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
}

namespace OstrelKethra::Client {

class PlayerAvatar;
struct CharacterEntry;

class FeetOnGround {
public:
    static inline bool FeetIK = true;      // A switch for every avatar.
    static constexpr float Reach = 0.55f;  // Metres above the root that a foot still steps onto...
    static constexpr float Drop = 0.6f;    // ...and below it.
    static constexpr float MaxHipsDrop = 0.4f;
    // Degrees of knee bend that a leg in the air is folded to at most, where its clip folds it less, and that a
    // crouched leg's foot is set out to its side to keep within on steep ground: a little deeper than the walking clips
    // fold a leg kicking its heel up behind the body on flat ground (120°) or the crouching clips fold one (128°).
    static constexpr float DeepestFold = 130.0f;

    // The ground under the body's middle, as a foot would stand on it there, and its rise per metre along x and z. On a
    // rock's flank the motor stands a body on the highest rock under its foot circle, uphill of its middle, so the
    // root floats over the rock that the feet stand on; on terrain and floors it lies at the root.
    struct Floor {
        float Rise = 0.0f;  // Metres relative to the root; 0 where out of reach.
        float SlopeX = 0.0f, SlopeZ = 0.0f;
        Vector3 Middle;  // Of the body, in plan; its height is the root's.
    };

    explicit FeetOnGround(PlayerAvatar& avatar) : _avatar(avatar) {}

    float FootOffL = 0.0f, FootOffR = 0.0f;      // Smoothed ground under each foot, relative to the root.
    float StandL = 0.0f, StandR = 0.0f;          // The same, held still in the world under a foot on the ground.
    float StrideDrop = 0.0f;                     // The lower foot's ground, eased over a walker's stride...
    float HipsTarget = 0.0f;                     // ...and eased again: the drop that the hips ease toward.
    float Pelvis = 0.0f;                         // Smoothed hips drop, never above 0.
    float ToePitchL = 0.0f, ToePitchR = 0.0f;    // Rest slope from the foot to the toe; positive: toe higher.
    float ToeHeightL = 0.0f, ToeHeightR = 0.0f;  // Rest height of the toe above the root.

    void Plant(float dt);
    void Reset() {
        FootOffL = FootOffR = StandL = StandR = StrideDrop = HipsTarget = Pelvis = 0.0f;
        Forget();
    }
    // A pass that does not plant the feet: the hips stand as the clip has them, and the feet's ground, met again
    // later, is not carried across the gap.
    void Unplanted() {
        Pelvis = HipsTarget = StrideDrop = 0.0f;
        Forget();
    }

    // The floor under a body's middle, its root at `root`.
    static Floor FloorUnder(const Shared::CollisionWorld& world, Vector3 root);
    // The ground under a point, relative to the root's height, with its normal; 0 and up where out of reach: over a
    // ledge, in a hole or above the knees. Ground that lies deep below the root but carries on the floor's slope, as a
    // steep flank does, is within reach.
    static float Ground(const Shared::CollisionWorld& world, Vector3 point, float rootHeight, const Floor& floor,
                        Vector3& normal);
    // The same for this body's feet.
    float GroundUnder(Vector3 point, Vector3& normal) const;
    // Whether a foot stands wholly on ground that its leg stands on, within `tolerance` metres: the leg's ground has
    // caught up with the ground under the foot, and the ground under its toe at `toe` lies where the slope under the
    // foot carries on to. Not while a leg eases toward a step's ground, nor with its foot across a step's edge.
    bool OnItsGround(bool left, Vector3 toe, float tolerance) const;
    // The height of the ground under a point for a foot standing there, however far it lies from the root.
    static float SupportUnder(const Shared::CollisionWorld& world, Vector3 point);

    // The turn that lays a foot onto ground of this normal, keeping the heading in plan of the line from the foot to
    // the toe. Turning up onto the normal alone would also swing a foot that points across the slope round in plan,
    // by 5 degrees at 45 degrees across the steepest ground the motor walks, and the leg alignment would then turn the
    // whole leg after it, back and forth as the foot's pitch changes through the step.
    static Quaternion OntoSlope(Vector3 normal, Vector3 toeLine);
    // The rest of that turn for a foot whose line to the toe already pitches some way along the slope, beyond its
    // rest pitch: the leg alignment, run before the feet are planted, lays a planted toe along the ground under it,
    // and a clip's heel strike lifts the toe up a rise. Only the pitch still missing toward the slope is added, with
    // the whole of the tilt across the foot. Tilted by the whole slope again, a foot that the alignment had laid down
    // the steepest ground went past straight down, its toe pointing back under the heel.
    static Quaternion RestOfSlope(Vector3 normal, Vector3 toeLine, float restPitch);
    // The ground's rise in degrees along a direction in plan, positive uphill; 0 along no direction or on ground
    // steeper than about 72 degrees.
    static float RiseAlong(Vector3 normal, Vector3 direction);
    // A step of one metre in plan along a direction, with the ground's rise over it; zero along no direction, and
    // level on ground steeper than about 72 degrees.
    static Vector3 AlongGround(Vector3 normal, Vector3 direction);

    void MeasureFeet();
    void StandingFeet(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller);
    // For the leg check: how far the foot's pitch is off its rest on the ground under it, and the toe's height over
    // the ground under it beyond its rest height.
    float FootPitch(bool left, float& height) const;

private:
    struct LegBones {
        Node *Thigh, *Shin, *Foot, *Toe;  // The toe may be missing.
        float RestPitch;
        float ToeRest;  // Metres of the toe over the ground at rest, with the sole.
    };
    // How far the hips drop, never above 0, for the lower foot's ground `lowest` below the root.
    static float HipsDrop(float lowest, const Floor& floor, bool crouched);
    void Leg(const LegBones& bones, float raise, Vector3 normal, float rootHeight, float ankle);
    // The ground under one foot on one pass: how far it lies over the root, its normal, and where it was read.
    struct UnderFoot {
        float Rise = 0.0f;
        Vector3 Normal = Vector3::Up;
        Vector3 At;
    };
    // Eases each leg's ground, `StandL` and `StandR`, carried with the root under a foot on the floor, and under a body
    // standing on the spot with the slope under a foot: `walking` is 0 there and 1 from a walk's speed on.
    void Stand(float rootHeight, float ankle, float sole, const UnderFoot& underL, const UnderFoot& underR,
               float walking, float dt);
    // One leg's ground eased from `eased`, carried by `carry` and by `standing` of what the slope explains of the
    // ground's change since `last`, which it then holds.
    static float StandOn(float eased, float carry, const UnderFoot& under, std::optional<UnderFoot>& last,
                         float standing, float dt);
    // Metres that the ground under a foot rose between two passes as far as its slope explains it: the foot's move in
    // plan times the ground's rise along it, the mean of the slopes read at either end.
    static float SlopeRise(const UnderFoot& from, const UnderFoot& to);
    // How far the clip sets a foot on the floor: 1 with its heel or its toe at rest on it, 0 from a step's height up.
    static float OnTheFloor(const Node& foot, const Node* toe, float toeRest, float rootHeight, float ankle);
    // The raise of a foot that the clip lifts `lift` metres off the floor, over ground of this normal.
    static float LiftOnSlope(float lift, float raise, Vector3 normal);
    // The raise of a foot in the air over ground above the floor that the clip walks on, cut so that the leg folds no
    // further than the clip folds it or `DeepestFold`, whichever is deeper, while the foot keeps over the ground.
    static float WithinFold(const LegBones& bones, float raise, float ground, Vector3 normal, float rootHeight,
                            float ankle, Vector3 forward);
    // The target, drawn in along the leg's line where it lies near or beyond the leg's reach.
    static Vector3 WithinReach(const Node* thigh, const Node* shin, const Node* foot, Vector3 target);

    void Forget() {
        _lastRoot.reset();
        _lastUnderL.reset();
        _lastUnderR.reset();
    }

    PlayerAvatar& _avatar;
    std::optional<float> _lastRoot;                     // The root's height when the feet were last planted.
    std::optional<UnderFoot> _lastUnderL, _lastUnderR;  // The ground under each foot then.
};

}  // namespace OstrelKethra::Client
