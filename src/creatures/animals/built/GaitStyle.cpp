/*
 * Holds one constant table of gait numbers for each species and picks one by kind. The
 * initialisers must keep the order in which GaitStyle declares its fields, and a field left out
 * takes its default from there.
 */
#include "creatures/animals/built/GaitStyle.h"

namespace OstrelKethra::Client {
namespace {

// A foot lands when its offset plus the phase is whole, so an offset of 0.25 lands at phase 0.75.
constexpr GaitStyle::Footfalls FourBeatWalk{0.25f, 0.75f, 0.0f, 0.5f};
constexpr GaitStyle::Footfalls DiagonalTrot{0.0f, 0.5f, 0.5f, 0.0f};

// At a full run the two hind feet land 0.06 of a cycle apart and the front ones 0.07. With a duty
// of 0.28, that leaves two spells in each cycle with no foot down.
constexpr GaitStyle DeerGait{
    .Walk = FourBeatWalk,
    .Trot = DiagonalTrot,
    .Run = {0.5f, 0.57f, 0.0f, 0.06f},
    .DutyWalk = 0.64f,
    .DutyTrot = 0.46f,
    .DutyRun = 0.28f,
    .Freq = 0.9f,
    .Lift = 1.45f,
    .Bob = 1.2f,
    .Flex = 11.0f,
    .Nod = 4.0f,
    .FetlockStand = -22.0f,
    .FetlockFrontSwing = 80.0f,
    .FetlockHindSwing = 45.0f,
    .Float = 0.07f,
    .FootClearance = 0.065f,
    .RunNod = 5.0f,
    .RunNeckStretch = 3.0f,
};

// The negative LungePitch tips the front down in a strike, and LungeNeckDip lowers the neck before
// the toss.
constexpr GaitStyle BoarGait{
    .Walk = FourBeatWalk,
    .Trot = DiagonalTrot,
    .Run = {0.08f, 0.55f, 0.5f, 0.0f},
    .DutyWalk = 0.62f,
    .DutyTrot = 0.44f,
    .DutyRun = 0.4f,
    .Freq = 1.5f,
    .Lift = 0.75f,
    .Bob = 0.6f,
    .Flex = 2.5f,
    .Nod = 2.0f,
    .FetlockStand = -18.0f,
    .FetlockFrontSwing = 55.0f,
    .FetlockHindSwing = 30.0f,
    .FootClearance = 0.065f,
    .LungePitch = -4.0f,
    .LungeReach = 0.3f,
    .LungeNeckLift = 35.0f,
    .LungeNeckDip = 15.0f,
};

// HeadLevel takes 8 degrees out of the neck for a trunk pitch of 10, so the head stays nearly
// level.
constexpr GaitStyle WolfGait{
    .Walk = FourBeatWalk,
    .Trot = DiagonalTrot,
    .Run = {0.55f, 0.66f, 0.1f, 0.0f},
    .DutyWalk = 0.64f,
    .DutyTrot = 0.42f,
    .DutyRun = 0.32f,
    .Freq = 1.0f,
    .Lift = 1.1f,
    .Bob = 0.8f,
    .Flex = 9.0f,
    .Nod = 1.5f,
    .HeadLevel = 0.8f,
    .FetlockStand = -32.0f,
    .FetlockFrontSwing = 75.0f,
    .FetlockHindSwing = 40.0f,
    .Crouch = 0.04f,
    .Float = 0.04f,
    .FootClearance = 0.03f,
    .RunNeckStretch = 14.0f,
    .LungePitch = 16.0f,
    .LungeReach = 0.38f,
    .LungeNeckLift = 28.0f,
};

// It ambles: the legs of one side move almost together.
constexpr GaitStyle BearGait{
    .Walk = {0.12f, 0.62f, 0.0f, 0.5f},
    .Trot = {0.1f, 0.6f, 0.0f, 0.5f},
    .Run = {0.5f, 0.65f, 0.0f, 0.12f},
    .DutyWalk = 0.66f,
    .DutyTrot = 0.55f,
    .DutyRun = 0.38f,
    .Freq = 0.8f,
    .Lift = 0.8f,
    .Bob = 1.3f,
    .Flex = 6.0f,
    .Roll = 6.0f,
    .Nod = 2.5f,
    .FetlockStand = -45.0f,
    .FetlockFrontSwing = 50.0f,
    .FetlockHindSwing = 25.0f,
    .FootClearance = 0.06f,
    .HeadSway = 5.0f,
    .LungePitch = 22.0f,
    .LungeFootLift = 0.45f,
};

}  // namespace

// The tables have static storage, so a GaitCycle may keep the returned reference.
const GaitStyle& StyleOf(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Deer: return DeerGait;
        case AnimalKind::Wolf: return WolfGait;
        case AnimalKind::Bear: return BearGait;
        default: return BoarGait;
    }
}

}  // namespace OstrelKethra::Client
