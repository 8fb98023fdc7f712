/*
 * Lays out the body's coarse cage as rings of vertices joined by bands. The trunk comes first,
 * because the arms grow from the rims of its two holes and the legs from its lowest ring. The limb
 * tables describe the right side, and OnSide places the same points for the left. Each limb
 * carries its latest ring along in `last` and bridges from it to the next. The trunk's top ring is
 * left open.
 */
#include "content/character/body/BodyCage.h"

#include "content/character/body/HandCage.h"
#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

using enum BodyRegion;

// Point 0 is the right side, 4 the front, 8 the left and 12 the back. LegOpening finds front and
// back by quarters of this number, so it must stay divisible by 4.
constexpr int TrunkSides = 16;  // From the right side round by the front.
// As many as a leg's opening has: nine points of the pelvis and three of the crotch.
constexpr int LegSides = 12;
// Each hole reaches from the ring at 1.345 up to the one at 1.482. It is two facets wide, round
// point 0 on the right (15, 0, 1) and round point 8 on the left (7, 8, 9). Its rim therefore has
// 10 points, as many as the first ring of an arm. Moving a row of `Trunk` moves the holes too.
constexpr TubeHole Armholes[]{{8, 3, 15, 2}, {8, 3, 7, 2}};  // Right, left.

// In each table, a ring's region is that of the band which leads to it.

struct TrunkRing {
    // Front and Back are signed positions along the depth, so Back is negative here. In the limbs'
    // tables the matching values are distances from the ring's centre and stay positive.
    float Y, HalfWidth, Front, Back, Squareness;
    float Dip;  // How much lower it lies in front than at the sides.
    BodyRegion Region;
};

struct ArmRing {
    // Rise is measured from the height of the hand's joint, for every ring of the arm.
    float X, Rise, HalfDepth, Top, Bottom;
    int Sides;
    BodyRegion Region;
};

struct LegRing {
    float X, Y, Z, HalfWidth, Front, Back;
    float Tilt;  // From level at 0 to upright at 90, as the leg turns into the foot.
    float Squareness;
    BodyRegion Region;
};

// clang-format off
constexpr TrunkRing Trunk[]{
    // y      width   front   back     square dip
    {0.885f,  0.162f, 0.078f, -0.112f, 0.1f,  0.01f,  Hips},
    {0.935f,  0.165f, 0.088f, -0.122f, 0.35f, 0.005f, Hips},
    {0.985f,  0.159f, 0.093f, -0.108f, 0.4f,  0,      Hips},
    {1.035f,  0.148f, 0.096f, -0.09f,  0.35f, 0,      Hips},
    {1.095f,  0.139f, 0.098f, -0.083f, 0.35f, 0,      Torso},
    {1.16f,   0.141f, 0.099f, -0.091f, 0.35f, 0,      Torso},
    {1.225f,  0.15f,  0.103f, -0.105f, 0.4f,  0,      Torso},
    {1.285f,  0.159f, 0.106f, -0.116f, 0.45f, 0,      Torso},
    {1.345f,  0.165f, 0.104f, -0.122f, 0.5f,  0,      Torso},
    {1.395f,  0.172f, 0.092f, -0.12f,  0.5f,  0,      Torso},
    {1.442f,  0.17f,  0.072f, -0.111f, 0.4f,  0.008f, Torso},
    {1.482f,  0.152f, 0.05f,  -0.098f, 0.1f,  0.022f, Torso},
    {1.505f,  0.098f, 0.04f,  -0.088f, 0,     0.026f, Torso},
    {NeckTop, 0.064f, 0.037f, -0.08f,  0,     0.02f,  Neck},
};

// The sides grow from the 10 of the armhole's rim over 14 to 18, the number with which the hand
// takes over.
constexpr ArmRing Arm[]{
    // x     rise     depth    top      bottom
    {0.205f, 0.002f,  0.06f,   0.054f,  0.056f,  10, Torso},
    {0.25f,  0.003f,  0.054f,  0.055f,  0.05f,   10, UpperArm},
    {0.3f,   0,       0.05f,   0.044f,  0.046f,  14, UpperArm},
    {0.355f, 0,       0.05f,   0.04f,   0.043f,  18, UpperArm},
    {0.415f, 0,       0.043f,  0.037f,  0.038f,  18, UpperArm},
    {0.47f,  0,       0.037f,  0.037f,  0.037f,  18, UpperArm},
    {0.52f,  0.001f,  0.045f,  0.04f,   0.038f,  18, ForeArm},
    {0.58f,  0,       0.041f,  0.033f,  0.033f,  18, ForeArm},
    {0.635f, 0,       0.034f,  0.026f,  0.026f,  18, ForeArm},
    {0.675f, 0,       0.0305f, 0.022f,  0.022f,  18, ForeArm},
    {0.7f,   0,       0.029f,  0.0205f, 0.0198f, 18, ForeArm},
    {0.724f, 0,       0.029f,  0.0195f, 0.019f,  18, ForeArm},
};

// The first ring lies below the lowest point of the crotch, 0.822, so the band from the leg's
// opening leads downwards.
constexpr LegRing Leg[]{
    // x     y       z        width   front   back    tilt square
    {0.091f, 0.8f,   0,       0.08f,  0.085f, 0.088f, 0,  0.1f, UpperLeg},
    {0.092f, 0.73f,  0.004f,  0.076f, 0.083f, 0.08f,  0,  0,    UpperLeg},
    {0.092f, 0.66f,  0.006f,  0.068f, 0.075f, 0.07f,  0,  0,    UpperLeg},
    {0.091f, 0.595f, 0.006f,  0.058f, 0.063f, 0.058f, 0,  0,    UpperLeg},
    {0.092f, 0.545f, 0.006f,  0.052f, 0.055f, 0.052f, 0,  0.1f, UpperLeg},
    {0.092f, 0.505f, 0.005f,  0.051f, 0.055f, 0.05f,  0,  0.2f, UpperLeg},
    {0.093f, 0.455f, 0,       0.048f, 0.047f, 0.054f, 0,  0,    LowerLeg},
    {0.095f, 0.385f, -0.012f, 0.056f, 0.05f,  0.066f, 0,  0,    LowerLeg},
    {0.096f, 0.315f, -0.014f, 0.049f, 0.046f, 0.056f, 0,  0,    LowerLeg},
    {0.096f, 0.25f,  -0.016f, 0.038f, 0.04f,  0.042f, 0,  0,    LowerLeg},
    {0.096f, 0.185f, -0.018f, 0.031f, 0.035f, 0.035f, 0,  0,    LowerLeg},
    {0.096f, 0.13f,  -0.02f,  0.028f, 0.035f, 0.034f, 0,  0,    LowerLeg},
    {0.096f, 0.088f, -0.02f,  0.035f, 0.043f, 0.041f, 14, 0,    Foot},
    {0.096f, 0.05f,  -0.018f, 0.033f, 0.062f, 0.077f, 38, 0.3f, Foot},
    {0.097f, 0.036f, 0.012f,  0.037f, 0.052f, 0.046f, 56, 0.6f, Foot},
    {0.099f, 0.028f, 0.06f,   0.042f, 0.033f, 0.027f, 80, 0.6f, Foot},
    {0.1f,   0.018f, 0.112f,  0.049f, 0.021f, 0.018f, 90, 0.8f, Foot},
    {0.097f, 0.013f, 0.155f,  0.048f, 0.013f, 0.013f, 90, 0.9f, Foot},
    {0.089f, 0.012f, 0.186f,  0.036f, 0.011f, 0.011f, 90, 0.9f, Foot},
};
// clang-format on

constexpr Vector3 ToeTip{0.085f, 0.012f, 0.198f};
constexpr Vector3 Crotch[]{{0.0f, 0.83f, -0.06f}, {0.0f, 0.822f, -0.01f}, {0.0f, 0.834f, 0.048f}};  // Back to front.

// The half step turns the ring by half a facet, so that its points lie on either side of the
// section's axes.
VertexLoop AddLimbRing(Cage& cage, const Section& section, int sides, bool left) {
    VertexLoop ring;
    for (int i = 0; i < sides; ++i)
        ring.push_back(cage.Add(OnSide(section.Point(static_cast<float>(i) + 0.5f, sides), left)));
    return ring;
}

VertexLoop AddTrunkRing(Cage& cage, const TrunkRing& row) {
    // Front and back need not lie equally far from the axis, so the centre is moved between them.
    // For the lowest ring, 0.078 and -0.112 give a half depth of 0.095 and a centre at -0.017. The
    // dip lowers only the front; the sides and the back keep the ring's height.
    const float halfDepth = (row.Front - row.Back) * 0.5f;
    const Section section{{0.0f, row.Y, row.Front - halfDepth},
                          Vector3::Right * row.HalfWidth,
                          {0.0f, -row.Dip, halfDepth},
                          Vector3::Back * halfDepth,
                          row.Squareness};
    VertexLoop ring;
    // Whole steps here, unlike on the limbs: the armholes and LegOpening need points exactly at
    // the sides, the front and the back.
    for (int i = 0; i < TrunkSides; ++i) ring.push_back(cage.Add(section.Point(static_cast<float>(i), TrunkSides)));
    return ring;
}

void AddArm(Cage& cage, VertexLoop last, bool left) {
    for (const ArmRing& row : Arm) {
        const Section section{JointOf(HumanBone::RightHand).WithX(row.X) + Vector3::Up * row.Rise,
                              Vector3::Forward * row.HalfDepth, Vector3::Up * row.Top, Vector3::Down * row.Bottom};
        const VertexLoop ring = AddLimbRing(cage, section, row.Sides, left);
        cage.Bridge(last, ring, row.Region);
        last = ring;
    }
    AddHand(cage, last, left);
}

void AddLeg(Cage& cage, VertexLoop last, bool left) {
    for (const LegRing& row : Leg) {
        // Turns the ring's front from forward at 0 to straight up at 90, so that in the foot Front
        // reaches to its top and Back to the sole. The ring at depth 0.112 lies at height 0.018
        // with a Back of 0.018, which puts its sole at height 0.
        const Vector3 front{0.0f, SinDeg(row.Tilt), CosDeg(row.Tilt)};
        const Section section{{row.X, row.Y, row.Z},
                              Vector3::Right * row.HalfWidth,
                              front * row.Front,
                              front * -row.Back,
                              row.Squareness};
        const VertexLoop ring = AddLimbRing(cage, section, LegSides, left);
        cage.Bridge(last, ring, row.Region);
        last = ring;
    }
    // Closes the toes, joining the last ring to a single point.
    cage.Cap(last, cage.Add(OnSide(ToeTip, left)), Foot);
}

// Half of the pelvis's lowest ring, from the front round to the back, closed through the crotch.
VertexLoop LegOpening(const VertexLoop& pelvis, const VertexLoop& crotch, bool left) {
    VertexLoop opening;
    // From the front at 4, the left leg takes points 4 to 12, and the right one 4 down to 0 and
    // then 15 to 12. Both take the front and the back point, so the openings meet there. Adding
    // TrunkSides before subtracting keeps the index from going negative.
    for (int i = 0; i <= TrunkSides / 2; ++i)
        opening.push_back(pelvis[(TrunkSides / 4 + (left ? i : TrunkSides - i)) % TrunkSides]);
    // Back to front, so the loop goes on from the pelvis's back point and returns to its front
    // one.
    opening.insert(opening.end(), crotch.begin(), crotch.end());
    return opening;
}

}  // namespace

Cage BuildBodyCage() {
    Cage cage;
    std::vector<VertexLoop> rings;
    for (const TrunkRing& row : Trunk) rings.push_back(AddTrunkRing(cage, row));
    // Band `row` joins ring `row` to the one above it and takes that one's region, which is why
    // the loop stops one ring early.
    for (int row = 0; row + 1 < std::ssize(rings); ++row) cage.AddBand(rings, row, Trunk[row + 1].Region, Armholes);

    VertexLoop crotch;
    // Added once, before the legs, so that both openings share these vertices and the body has no
    // seam between the legs.
    for (const Vector3& point : Crotch) crotch.push_back(cage.Add(point));
    // Right first, as in `Armholes`, which `left` indexes as 0 or 1.
    for (const bool left : {false, true}) {
        AddArm(cage, Armholes[left].Rim(rings), left);
        AddLeg(cage, LegOpening(rings.front(), crotch, left), left);
    }
    return cage;
}

}  // namespace OstrelKethra::Client::CharacterArt
