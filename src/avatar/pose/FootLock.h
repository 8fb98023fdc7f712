// Holding a planted foot where it came down while its weight is on it. The walking clips were made for one direction
// each, and their blend on a diagonal, a speed that is not a clip's own or a body that is drawn a little in the past
// moves a foot that should stand still. The toe stays on its spot, at the ground's height there, until the clip lifts
// it; then the foot eases back onto the clip's path in the air. Index 0 is the left foot, 1 the right.
#pragma once

#include <array>

#include "meshes/motion/Ease.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class FootLock {
public:
    static inline bool Lock = true;  // A switch for every avatar.

    // A toe within this many metres of its standing height, moving over the ground no faster than `SetDownSpeed`
    // (m/s), is set down where it is.
    static constexpr float SetDownBand = 0.04f;
    static constexpr float SetDownSpeed = 1.2f;
    // The clip lifts the toe this many metres over the lowest it came while set down, or leaves it further than
    // `Drift` metres (for a 1.8 m body) from its spot: the foot lets go.
    static constexpr float LiftRise = 0.02f;
    static constexpr float Drift = 0.3f;
    // Metres over the lowest it came that the clip's toe of a foot it lifted rises to before the foot leaves its spot
    // in plan, where `RisesOffSpot`. Lifted only just past `LiftRise`, a crouched clip's toe may hover there or skim
    // on along the ground, as when the keys change the way of travel, or on a rock whose flank holds the toe inside
    // it, and a foot that followed it at once slid 1.3-3.5 cm along the ground; leaving at 3 cm, one still slid
    // 1.2-1.3 cm on the first frame of its way back. Kept back until 4 cm, a crouched foot, which its clip lifts only
    // 5-6 cm, waited out most of its swing and then caught up, and the bones snapped 9.1 times a second (limit 8).
    static constexpr float ClearOfSpot = 0.035f;
    static constexpr float ReleaseSeconds = 0.1f;  // The lifted foot's way back onto the clip's path.
    // Metres, for a 1.8 m body, that a foot let go before its clip lifted it rises at most on that way, and no more
    // than the way is long.
    static constexpr float StepLift = 0.06f;
    // A leg would have to stretch beyond this share of its length to keep its foot on the spot: the heel lifts about
    // the toe, and where it would have to lift by more than `MaxHeelLift` degrees, the foot lets go.
    static constexpr float Overstretch = 0.98f;
    static constexpr float MaxHeelLift = 40.0f;
    // Degrees over level that the line from a held foot's toe to its heel rises to at most as the heel lifts, short
    // of upright: a foot laid along the steepest slope downhill already has that line 75 degrees up, and lifted by the
    // whole 40 it went past upright, its toe back under its heel; another's body walking down that slope slid a
    // planted foot 2.5 cm. A foot that cannot reach its spot within that lets go.
    static constexpr float SteepestHeel = 80.0f;
    // Metres between the spot and the clip's toe, for a 1.8 m body, at which a lock is dropped at once: the body was
    // moved, not walked.
    static constexpr float Lost = 2.0f;
    // A root that moves faster than this (m/s) between two passes was placed at once, not walked: every foot lets go
    // and is shown where its clip has it, since its spot no longer lies under the body.
    static constexpr float JumpSpeed = 15.0f;
    // Metres, for a 1.8 m body, that a held foot keeps to its own side of the hips: a body walking a little aside of
    // the way its hips face passes over the foot it stands on.
    static constexpr float OwnSide = 0.01f;
    // Metres, for a 1.8 m body, that keeping to its side carries a held foot along the ground at most, once it has
    // turned about its toe as far as it may: a body walking a little aside of its hips passes over the foot it stands
    // on at the end of the stride, and the foot lifts clear as it goes rather than being dragged along: its toe rises
    // `LiftRise` over its standing height, as its clip would lift it.
    static constexpr float MostCarried = 0.005f;
    // Degrees that a held foot turns about its toe, at most, to keep to its side: as a foot pivots on its ball when the
    // body passes over it at the end of a stride. A body that has turned further than this since a foot was set down
    // has turned away from that spot: the foot lets go and follows the clip's step.
    static constexpr float MaxToeTurn = 45.0f;
    // A root that turns between two passes by more than a held foot turns about its toe, as a view flicked round turns
    // it, was turned at once: every foot on or coming off its spot is carried round with it, so that none is left
    // across the body's line, and steps from there to its clip's place.
    static constexpr float JumpTurn = MaxToeTurn;
    // Degrees that a held foot up on its toe leans over it, at most, where turning about the toe cannot keep it to its
    // side: the heel is lifted so far that its line from the toe is short seen from above, and the ankle can only tip
    // outward over the ball, as it does when the body passes over the foot on its last moment down.
    static constexpr float MaxToeLean = 20.0f;
    // Just after a flick of the view, or while the view turns on ahead of the way of travel, the hips swing round over
    // the feet as the velocity comes round to the new way, and a body standing turns round over them as it turns in
    // place: a held foot that would have to turn further than this about its toe to keep to its side lets go and steps
    // round after the body, rather than standing turned off its forward. A foot already stands with its toes out 4 to
    // 7 degrees; turned 30 about its toe, as a flick let it before, a sprinter's foot pointed 17 degrees off the body's
    // forward, and the feet of another's body walking on after a flick drawn over two of the server's intervals 27-30;
    // turned the whole 45 as a body holding a long gun turned in place a full turn a second, a foot pointed 44. So it
    // is after the keys change the way of travel, until the hips too have come round after the velocity: held to this
    // only while the velocity lagged the keys, another's body walked aside and changed to straight back still went 11
    // degrees aside of its hips as the velocity came round, passed over a foot set down three frames before, and the
    // foot turned 26 degrees about its toe to keep to its side and pointed 22 off the body's forward.
    static constexpr float FlickedToeTurn = 5.0f;
    // A foot let go while the body's eased velocity lags where its keys take it by more than `ClearingLag` m/s, as
    // when they change its way of travel, rises off the ground at least `ClearSlope` metres for each metre that it
    // has come from its spot, up to `ClearRise` metres (for a 1.8 m body) over its standing height, on its way back to
    // the clip's path: the clips' blend may carry a toe that it lifts on along the ground. Crouched diagonally back
    // and changed to diagonally ahead, the own body and another's had a foot leave its spot 2.1 cm with its toe still
    // within 2 cm of the ground, and another's turned right round from straight back, 3 cm. Not on a steady walk,
    // whose clips lift their toes clear: so raised, feet let go on the steepest slope, whose toes their clips hold
    // below the ground there, snapped the bones of crouched bodies walking aside and down it 8.6-14.6 times a second.
    static constexpr float ClearingLag = 0.5f;
    static constexpr float ClearSlope = 3.0f;
    static constexpr float ClearRise = 0.03f;
    // Degrees of knee bend past which a crouched body's held foot lets go and steps from its spot, rather than fold
    // its leg flat as the body goes on down or across a steep slope.
    static constexpr float DeepestHeldFold = 140.0f;

    explicit FootLock(PlayerAvatar& avatar) : _avatar(avatar) {}

    // After the legs are planted and aligned. `setDown` is false where the clip's feet are to stay as they are (in the
    // air, far away, picking something up): no foot is set down, and held ones let go. With `keepSides`, as on any
    // walk but a sidestep, no held foot is left across the body's line.
    void Hold(float dt, bool setDown, bool keepSides);
    // Every foot free at once: seated, swimming, down, posed or placed at once.
    void Reset() {
        _feet = {};
        _root = {};
    }

    // How much of each foot's place comes from its spot: 1 held, 0 free, eased between.
    float Weight(int foot) const { return _feet[foot].Share(); }

private:
    struct Foot {
        bool Held = false;   // On its spot; once let go, `Weight` eases to 0.
        bool Lifted = true;  // Has left the ground since it was last let go: it may be set down anywhere again.
        bool Rose = false;   // Was let go because its clip lifted the toe, not because its leg lost the spot.
        // Let go as its clip lifted it, whose toe has not yet risen `ClearOfSpot`: it stays over its spot, lifted as
        // its clip's toe is, and its weight waits.
        bool Rising = false;
        // Was let go because the body turned further from it than it turns about its toe.
        bool TurnedFrom = false;
        // Was let go because its leg could not reach the spot: the body has moved on from it.
        bool Outreached = false;
        // Was let go on the ground because its clip's toe left the spot behind, as a turn in place steps a foot round.
        bool SteppedAway = false;
        // Metres that the foot rises on its way back to the clip's path: let go on the ground, it steps there through
        // the air rather than sliding over the ground. 0 for a foot that its clip lifted, unless the keys were turning.
        float Step = 0.0f;
        // Rises from the height that it stood at, not from its clip's toe, which may lie in the ground: let go while
        // the keys were turning.
        bool FromStanding = false;
        // Metres that the foot was raised by on the frame it let go, on tiptoe to reach its spot or lifted as keeping
        // to its side carried it: eased out as it leaves, so that it steps on from where it was shown.
        float Raise = 0.0f;
        float Weight = 0.0f;  // 0..1, falling at an even rate once let go.
        // How much of the shown foot comes from its spot: eased, so that the foot leaves its spot and joins the
        // clip's path without a jolt.
        float Share() const { return Ease::InOutSine(Weight); }
        Vector3 Spot;         // Where the toe was set down, with the ground's height there.
        Vector3 LeftFrom;     // The spot that it last let go of.
        bool Clears = false;  // Rises clear of the ground as it leaves: let go as the keys took it another way.
        // Once lifted off, the spot's offset in plan from the clip's toe, carried along with that toe.
        Vector3 Behind;
        Vector3 Facing;        // The body's flat forward when the foot was set down.
        float Lowest = 0.0f;   // Metres the clip's toe came over its ground while set down, at the least.
        float Stood = 0.0f;    // The same on the last pass that the foot was held.
        float Highest = 0.0f;  // The same since it last let go, at the most.
        // The body stands on the spot, and the foot on ground that its leg stands on: the rules that follow a standing
        // body's clip over the ground under it hold there, and not across a step's edge or while the leg eases toward a
        // step's ground, where the clip's toe sinks into the step and rises out of it with the easing.
        bool OnItsGround = false;
        Quaternion HeldRotation;  // The foot's turn in the world on the last frame it was held.
        Vector3 LastToe;          // The clip's toe on the last pass, for its speed.
        Vector3 LastShown;        // The toe as it was shown on the last pass.
        float ToeSpeed = 0.0f;    // m/s of the clip's toe over the ground since the last pass.
        float SetOut = 0.0f;      // Eased metres that the clip's foot is set out to its side along the ground.
        bool HasLast = false;
    };
    struct LegBones {
        Node *Thigh, *Shin, *Foot, *Toe;
        Vector3 Side;  // The body's flat right for the right leg, its left for the left one.
    };

    // `outward` is the body's right for the right foot, its left for the left one; zero where the feet may cross.
    void HoldFoot(Foot& state, const LegBones& leg, float standingToe, float dt, bool setDown, Vector3 outward);
    void SetDown(Foot& state, Vector3 toe, float height);
    // A foot that its clip lifted off its spot follows the clip's toe on its way back: left behind on the spot, which
    // the body leaves at its own speed, it hung back while the clip's toe swung forward and then caught up at once, so
    // that a sprinter's knee leapt 18 cm in a frame (13 cm so) and turned back and forth as it left the ground. So does
    // one that its leg could no longer reach: the body runs on from that spot as fast, and a sprinter's knee hung back
    // 13 cm and then leapt 16 cm in a frame; but not just after a flick of the view, where the clip slides its toe
    // over the ground as the walk runs down through a stop: another's body walking aside of a flick right round slid
    // a foot 14.8 cm with it. One let go on the ground for any other reason steps from its spot.
    static bool TrailsClip(const Foot& state) {
        return !state.Held && !state.Rising && (state.Rose || state.Outreached) && state.Weight > 0.0f;
    }
    // A rising foot whose clip's toe, now at `height` over the ground at `under`, has risen clear, or has been carried
    // further than `Drift` from the spot, leaves it.
    void RiseOffSpot(Foot& state, Vector3 under, float height, bool setDown) const;
    // It leaves its spot at once, from where its clip's toe stood on the last pass.
    static void StopRising(Foot& state);
    // A crouched body on the move, whose clips lift their toes only a little off the ground, keeps a foot that its
    // clip lifts over its spot until the toe rises clear. Not an upright one, nor one standing: kept so, upright
    // bodies walking or sprinting down the steepest slopes snapped their bones 8.1 times a second, and standing ones
    // turning on the spot pointed their feet 12.5-23.6 degrees off.
    bool RisesOffSpot() const;
    // The body has come below the standing speed: its clip stands it, or steps its feet round on the spot.
    bool Standing() const;
    // The foot lifts off its spot; `under` is the clip's toe on the ground.
    static void LiftOff(Foot& state, Vector3 under) { state.Behind = (state.Spot - under).Flat(); }
    // Moves the foot to where its spot and the clip's toe `toe`, over the ground at `under`, share it, kept to its
    // side; a held foot that the leg cannot keep on its spot lets go. `standingToe` is the toe's height over the ground
    // when the body stands.
    void PlaceFoot(Foot& state, const LegBones& leg, Vector3 toe, Vector3 under, Vector3 outward,
                   float standingToe) const;
    // A standing body's toe that comes up from low in the ground only to within a lift of its standing height is its
    // leg settling onto the ground under it, not the clip lifting the foot: turning on the spot, the clip's toe may
    // sink as it passes over a hillside and its leg stands it up again, and read as lifted, the foot was let go there
    // and slid.
    bool Settling(const Foot& state, float height, float standingToe) const;
    // A foot let go whose clip brings its toe back down to where it stood before lifting it clear, as a sidestep's
    // rolling foot does: it is set down again where it is shown. Not one that left its spot because the leg could no
    // longer keep to it: that spot is behind the body now.
    // So is one of a standing body whose clip, having stepped it round, brings its toe back down by a lift's height to
    // within a lift of its standing height: the clip's steps of a turn on the spot lift a toe only 4-6 cm over a
    // hillside, never clear of the set-down band, and may set it down a little higher over the ground than it stood.
    bool BackDown(const Foot& state, float height, float standingToe) const;
    // So is a standing body's foot let go that has come back onto its clip's path: a clip stepping a foot round on the
    // spot may lift its toe only a little and then skim it over the ground just outside the set-down band's reach from
    // its lowest, and the foot followed it round. On the middling slope, let go as its clip lifted the toe 3.4 cm over
    // its standing height, a foot followed it held 2.1-2.5 cm over that height and slid 1.3 cm.
    bool BackOnClip(const Foot& state) const;
    // Notes, as a foot lets go, the spot that it leaves and whether it is to rise clear of the ground as it does.
    void LeaveSpot(Foot& state) const;
    // How far the toe at `toeAt` of a foot let go, over the ground at height `ground`, is to be raised to clear it.
    float Clearing(const Foot& state, Vector3 toeAt, float ground, float standingToe) const;
    // The point in plan on the ground there.
    Vector3 Grounded(Vector3 point) const;
    // How high a foot let go on the ground steps over a way of `way` metres to the clip's foot.
    float StepHeight(float way) const;
    // Metres from the spot of a foot let go on the ground to where its clip's toe, now over the ground at `under`,
    // will be once the foot has eased back to it: after a flick the clip may slide that toe on over the ground, and a
    // foot let go just as it passed over the spot stepped 6 mm high over a way of 20 cm.
    static float WayToClip(const Foot& state, Vector3 under);
    // The body's root was placed, or turned, at once since the last pass.
    bool Placed(const Node& root, float dt) const;
    bool TurnedAtOnce(const Node& root) const;
    Quaternion TurnSinceLastPass(const Node& root) const;  // About the vertical.
    // Carries a foot round the root by `turn`, with the forward it was set down to and its last turn: one on or
    // coming off its spot as the body turned at once, or one stepping as the body turns on, keeps where it stood
    // beside the body rather than being left across its line.
    void TurnRound(Foot& state, Quaternion turn) const;
    // A foot on its way back to the clip's path after its clip lifted it or stepped it away, or after the body turned
    // away from it, is a leg's step and turns with the hips: left where it stood while the body turns on, it would
    // trail round behind them, pointing off the body's forward and, on a quick turn, crossing its line.
    static bool TurnsWithBody(const Foot& state) {
        return !state.Held && !state.Rising &&
               (state.Rose || state.Outreached || state.TurnedFrom || state.SteppedAway);
    }
    // A held foot that the body turned away from at once lets go and steps to the clip's toe `toe`, turning on with
    // the body while it does.
    void StepOff(Foot& state, const Node& toe) const;
    // On its way back to the clip's path through the air: it is set down only once there.
    static bool Stepping(const Foot& state) { return state.Step > 0.0f && state.Weight > 0.0f; }
    struct Placement {
        Vector3 Ankle;
        Quaternion Rotation;   // Of the foot, in the world.
        Vector3 Toe;           // Where the toe stands, which a turn to keep the foot on its side turns about.
        bool Reached;          // False where the leg cannot reach the spot even with the heel lifted.
        bool Folded = false;   // The leg would fold further than `DeepestHeldFold` to keep the foot on the spot.
        float ToeTurn = 0.0f;  // Degrees that the foot turned about its toe to keep to its side.
        float Carried = 0.0f;  // Metres that keeping to its side carried the foot along, toe and all.
    };
    Placement Place(const LegBones& leg, Vector3 toeAt, Quaternion turn, bool held) const;
    // A standing body's clip stands its legs at up to 99.8 % of their length, and a foot laid down a steep slope may
    // lift its heel only a little before its line from the toe stands upright: such a foot, kept from lifting its heel
    // by as much as it may elsewhere and its ankle no further from the hip than the clip's own, is reached as the clip
    // reaches it, since the body has not moved off it.
    bool StandsAsItsClip(const LegBones& leg, Vector3 ankle) const;
    // Only a held foot turns or leans about its toe to keep to its side: one let go already carries the turn it last
    // stood with, and turned again it would point far off the body's forward.
    void KeepOnItsSide(Placement& placed, const LegBones& leg, Vector3 outward, bool held) const;
    // Turns the placed foot about its toe, which stays on its spot, by at most `MaxToeTurn`, to bring the ankle up to
    // `missing` metres further along `outward`; gives how far out it came.
    static float TurnAboutToe(Placement& placed, Vector3 outward, float missing);
    // What that turn cannot give: the foot tips over its toe toward `outward`, by at most `MaxToeLean`; gives how far
    // out the ankle came.
    static float LeanAboutToe(Placement& placed, Vector3 outward, float missing);
    // A crouched body's legs, off a sidestep, keep from folding flat on steep ground: the clip's foot is set out to its
    // side over the ground, and a held foot lets go.
    bool SetsOut(Vector3 outward) const;
    // Metres from the hip to the ankle of this leg bent by `bend` degrees.
    static float FoldedReach(const LegBones& leg, float bend);
    // A step of a metre in plan to the leg's side, over the ground under the ankle.
    Vector3 AlongItsSide(const LegBones& leg, Vector3 ankle) const;
    // Sets the clip's foot out to its side over the ground, turned as it is, where its leg would fold further than
    // `FeetOnGround::DeepestFold`: by `setOut` metres, eased toward what that takes, or toward none without `setsOut`.
    void SetOutOfFold(const LegBones& leg, float& setOut, float dt, bool setsOut) const;
    // A held foot whose leg would fold further than `DeepestHeldFold` to keep it on its spot lets go.
    static void LetGoFolded(Placement& placed, const LegBones& leg);
    void MoveFoot(const LegBones& leg, const Placement& placed) const;

    PlayerAvatar& _avatar;
    std::array<Foot, 2> _feet;
    struct Root {
        Vector3 Position, Forward;
        bool Seen = false;
    };
    Root _root;        // As it stood on the last pass.
    Quaternion _turn;  // Of the root about the vertical since the last pass.
};

}  // namespace OstrelKethra::Client
