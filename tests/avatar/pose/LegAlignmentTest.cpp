#include "avatar/pose/LegAlignment.h"

#include <cmath>
#include <cstdio>

#include "avatar/AvatarFixture.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using LegAlignmentTest = AvatarTest;

// A leg standing upright with its knee bent 25 degrees forward, then turned about its hip-to-ankle line by `off`.
struct UprightLeg {
    Node* Thigh = Node::Create("Thigh");
    Node* Shin = Node::Create("Shin", Thigh);
    Node* Foot = Node::Create("Foot", Shin);

    explicit UprightLeg(float off) {
        Thigh->SetPosition({0.0f, 1.0f, 0.0f});
        Shin->SetLocalPosition({0.0f, -0.45f, 0.1f});
        Foot->SetLocalPosition({0.0f, -0.45f, -0.1f});
        Thigh->Rotate(Quaternion::AngleAxis(-off, Line()));
    }
    ~UprightLeg() { Thigh->DestroyNow(); }

    Vector3 Line() const { return (Foot->Position() - Thigh->Position()).Normalized(); }
    // Degrees from the knee to the walking line about the leg's line, as the alignment reads it.
    float KneeOff(Vector3 walk) const {
        const Vector3 knee = Vector3::ProjectOnPlane(Shin->Position() - Thigh->Position(), Line());
        return Vector3::SignedAngle(knee, Vector3::ProjectOnPlane(walk, Line()), Line());
    }
};

// A knee left at the tolerance's edge sat a degree off the walking line all stride long, on whichever side the clip
// brought it from; one beyond the tolerance now ends on the line, and one within it is turned part of the way.
TEST_F(LegAlignmentTest, AKneeOffTheWalkingLineIsTurnedOntoItAndOneNearItPartOfTheWay) {
    struct Row {
        float Off, Tolerance, After;
    };
    constexpr Row Rows[]{
        {5.0f, 0.75f, 0.0f},  {-5.0f, 2.75f, 0.0f},     {0.75f, 0.75f, 0.0f},
        {0.3f, 0.75f, 0.18f}, {-2.0f, 2.75f, -0.5455f}, {0.0f, 0.75f, 0.0f},
    };
    const Vector3 walk = Vector3::Forward;
    for (const Row& row : Rows) {
        const UprightLeg leg(row.Off);
        ASSERT_NEAR(leg.KneeOff(walk), row.Off, 0.01f);
        LegAlignment::AlignLeg({leg.Thigh, leg.Shin, leg.Foot, nullptr},
                               {walk, walk, row.Tolerance, LegAlignment::FootTolerance, NaN, 0.0f, 0.0f});
        EXPECT_NEAR(leg.KneeOff(walk), row.After, 0.02f) << row.Off << "° with " << row.Tolerance << "°";
    }
}

// A leg in the air reaching out to the right and down, its knee bent forward and out, its foot pointing `yaw` degrees
// right of the walking line, seen from above, and `pitch` degrees down.
struct ReachingLeg {
    Node* Thigh = Node::Create("Thigh");
    Node* Shin = Node::Create("Shin", Thigh);
    Node* Foot = Node::Create("Foot", Shin);
    Node* Toe = Node::Create("Toe", Foot);

    ReachingLeg(Vector3 knee, Vector3 ankle, float yaw, float pitch) {
        Thigh->SetPosition({0.0f, 1.0f, 0.0f});
        Shin->SetPosition(Thigh->Position() + knee);
        Foot->SetPosition(Shin->Position() + ankle);
        const Vector3 toe = Quaternion::AngleAxis(pitch, Vector3::Right) * Vector3{0.0f, 0.0f, 0.14f};
        Toe->SetPosition(Foot->Position() + Quaternion::AngleAxis(yaw, Vector3::Up) * toe);
    }
    ~ReachingLeg() { Thigh->DestroyNow(); }

    float FootOff(Vector3 walk) const {
        return std::abs(Vector3::SignedAngle((Toe->Position() - Foot->Position()).Flat(), walk, Vector3::Up));
    }
};

// Turned about its shin toward where its bent knee points, a lifted foot across a leg reaching aside and down a
// hillside ended up to 26 degrees off the walking line seen from above, 15 more than it was, where the foot check reads
// it; it now keeps within its tolerance, or within where it was, and a foot whose turn brings it nearer the line still
// takes the whole of it. On a hillside a foot pointing further down is held so too: turned toward the fall line in
// plan, a crouched or walking foot swinging aside across the steepest slope pitched its toes 20-26 degrees up against
// it. A foot too steep to be read from above is held so too where the turn lays it level enough to be read: walking
// aside down the steepest slope, a lifting foot 44-50 degrees under its ankle was laid level by the turn and read 30-35
// degrees off the walking line.
TEST_F(LegAlignmentTest, ALiftedFootTurnedTowardItsKneeKeepsWithinItsToleranceOfTheWalkingLineSeenFromAbove) {
    constexpr float Tolerance = 12.0f;
    struct Row {
        Vector3 Knee, Ankle;
        float Yaw, Pitch;
        float Slope;  // Degrees of the ground's rise along the foot.
        float Most;   // Degrees off the walking line after the alignment, at most.
    };
    const Vector3 knee{0.25f, -0.3f, 0.2f}, ankle{0.15f, -0.4f, -0.25f};
    const Vector3 reaching{0.1f, -0.35f, 0.25f}, out{0.3f, -0.35f, -0.2f};
    // Turned freely, the first two ended 17.3 and 15.0 degrees off, the fifth 34.3 and the last two 30.8 and 34.6.
    const Row rows[]{{knee, ankle, 8.0f, 12.0f, 0.0f, Tolerance},   {knee, ankle, -8.0f, 12.0f, 0.0f, Tolerance},
                     {reaching, out, 0.0f, 12.0f, 0.0f, Tolerance}, {reaching, out, 20.0f, 12.0f, 0.0f, 2.0f},
                     {knee, ankle, 8.0f, 46.0f, -24.0f, Tolerance}, {knee, ankle, 0.0f, 44.0f, 0.0f, Tolerance},
                     {knee, ankle, -8.0f, 50.0f, 0.0f, Tolerance}};
    const Vector3 walk = Vector3::Forward;
    const bool kneeFix = LegAlignment::KneeFix;
    LegAlignment::KneeFix = false;  // The knee stays as the row has it.
    for (const Row& row : rows) {
        const ReachingLeg leg(row.Knee, row.Ankle, row.Yaw, row.Pitch);
        LegAlignment::AlignLeg({leg.Thigh, leg.Shin, leg.Foot, leg.Toe},
                               {walk, walk, LegAlignment::KneeTolerance, Tolerance, NaN, -10.0f, 0.0f, row.Slope});
        EXPECT_LE(leg.FootOff(walk), row.Most + 0.05f) << row.Yaw;
    }
    LegAlignment::KneeFix = kneeFix;
}

// A leg whose ankle lies above its hip, its knee `knee` and its ankle `ankle` on from the hip.
struct RaisedLeg {
    Node* Thigh = Node::Create("Thigh");
    Node* Shin = Node::Create("Shin", Thigh);
    Node* Foot = Node::Create("Foot", Shin);

    RaisedLeg(Vector3 knee, Vector3 ankle) {
        Thigh->SetPosition({0.0f, 1.0f, 0.0f});
        Shin->SetPosition(Thigh->Position() + knee);
        Foot->SetPosition(Thigh->Position() + ankle);
    }
    ~RaisedLeg() { Thigh->DestroyNow(); }

    Vector3 Line() const { return (Foot->Position() - Thigh->Position()).Normalized(); }
    Vector3 Knee() const { return Vector3::ProjectOnPlane(Shin->Position() - Thigh->Position(), Line()); }
};

// A trailing foot high up a steep slope behind a body walking down it lies behind and above the hip, its knee bent down
// under the leg's line: the walking direction as it falls across that line points up, and read so, the leg was turned
// 118 degrees round its line toward a knee over it, which swings the foot far aside of the walk. The knee now stays
// where it bends. A crouched leg folded up over a line that rises aside and back, its thigh ahead, is still turned
// onto the walk as it falls across the line.
TEST_F(LegAlignmentTest, AKneeUnderALegReachingBackAndUpStaysAndACrouchedOneTurnsOntoTheWalk) {
    const Vector3 walk = Vector3::Forward;
    const LegAlignment::Way way{walk, walk, LegAlignment::KneeTolerance, LegAlignment::FootTolerance, NaN, 0.0f, 0.0f};
    {
        const RaisedLeg trailing({0.0f, -0.3f, -0.35f}, {0.0f, 0.3f, -0.6f});
        const Vector3 before = trailing.Knee();
        LegAlignment::AlignLeg({trailing.Thigh, trailing.Shin, trailing.Foot, nullptr}, way);
        EXPECT_LT(Vector3::Angle(before, trailing.Knee()), 0.5f);
    }
    const RaisedLeg crouched({0.05f, 0.15f, 0.45f}, {-0.5f, 0.2f, -0.2f});
    const auto offTheWalk = [&] {
        const Vector3 across = Vector3::ProjectOnPlane(walk, crouched.Line());
        return Vector3::Angle(crouched.Knee(), across);
    };
    ASSERT_GT(offTheWalk(), 10.0f);
    LegAlignment::AlignLeg({crouched.Thigh, crouched.Shin, crouched.Foot, nullptr}, way);
    EXPECT_LT(offTheWalk(), 0.05f);
}

// A straight leg planted on its toe, its line from the hip `down` of its length downward and leaning `lean` degrees
// round from the walking line, its foot pointing `yaw` degrees right of that line seen from above and `pitch` degrees
// down. Straight, the knee's turns leave it be; planted wholly, so is its untwist.
struct PlantedLeg {
    Node* Thigh = Node::Create("Thigh");
    Node* Shin = Node::Create("Shin", Thigh);
    Node* Foot = Node::Create("Foot", Shin);
    Node* Toe = Node::Create("Toe", Foot);

    PlantedLeg(float down, float lean, float yaw, float pitch) {
        const Vector3 line =
            Quaternion::FromYaw(lean) * Vector3{0.0f, -down, std::sqrt(1.0f - down * down)}.Normalized();
        Thigh->SetPosition({0.0f, 1.0f, 0.0f});
        Shin->SetPosition(Thigh->Position() + line * 0.45f);
        Foot->SetPosition(Thigh->Position() + line * 0.9f);
        const Vector3 toe = Quaternion::AngleAxis(pitch, Vector3::Right) * Vector3{0.0f, 0.0f, 0.14f};
        Toe->SetPosition(Foot->Position() + Quaternion::FromYaw(yaw) * toe);
    }
    ~PlantedLeg() { Thigh->DestroyNow(); }

    // Degrees the alignment turns the leg by, walking straight ahead.
    float Align() const {
        const Quaternion before = Thigh->Rotation();
        const Vector3 walk = Vector3::Forward;
        LegAlignment::AlignLeg({Thigh, Shin, Foot, Toe}, {walk, walk, LegAlignment::KneeTolerance,
                                                          LegAlignment::FootTolerance, NaN, Toe->Position().Y, 0.0f});
        return Quaternion::Angle(before, Thigh->Rotation());
    }
    float FootOff() const {
        return Vector3::SignedAngle(Vector3::Forward, (Toe->Position() - Foot->Position()).Flat(), Vector3::Up);
    }
};

// A planted foot off the walking line turns its leg about the leg's own line until it points within its tolerance of
// the line, unless it asks a turn of 80 degrees or more, which the leg is not given. Pitched 35 degrees down, the foot
// is too steep for its own turn in plan, so only the leg's turn moves it.
TEST_F(LegAlignmentTest, APlantedFootOffTheWalkingLineTurnsItsLegUnlessTheTurnIsTooGreat) {
    struct Row {
        float Off, After;
    };
    constexpr Row Rows[]{{50.0f, 4.0f}, {-50.0f, -4.0f}, {83.0f, 4.0f}, {84.0f, 84.0f}, {3.0f, 3.0f}};
    for (const Row& row : Rows) {
        const PlantedLeg leg(1.0f, 0.0f, row.Off, 35.0f);
        leg.Align();
        EXPECT_NEAR(leg.FootOff(), row.After, 0.05f) << row.Off;
    }
}

// On a steep leg the turn is read from the foot seen from above, which across a leaning leg can ask far more than the
// reading across the leg's line: a leg pointing 0.7 down and leaning 30 degrees, its foot 130 degrees off in plan and
// pitched 36 degrees up, read within the bound across its line and was turned half a turn; 8,751 of these 91,104 poses
// were turned 80 degrees or more. No pose of such a leg, leaning any way, with its foot pointing anywhere within the
// pitch a planted foot is turned at, turns it so far.
TEST_F(LegAlignmentTest, NoPlantedLegStandingSteeplyIsTurnedEightyDegreesOrMore) {
    struct Worst {
        float Turn = 0.0f, Down = 0.0f, Lean = 0.0f, Yaw = 0.0f, Pitch = 0.0f;
    } worst;
    int poses = 0, tooFar = 0;
    for (const float down : {0.6f, 0.7f, 0.8f, 0.9f}) {
        for (float lean = 0.0f; lean < 360.0f; lean += 15.0f) {
            for (float yaw = -180.0f; yaw <= 180.0f; yaw += 5.0f) {
                for (float pitch = -36.0f; pitch <= 36.0f; pitch += 6.0f) {
                    const float turn = PlantedLeg(down, lean, yaw, pitch).Align();
                    ++poses;
                    tooFar += turn >= 80.0f;
                    if (turn > worst.Turn) worst = {turn, down, lean, yaw, pitch};
                }
            }
        }
    }
    EXPECT_EQ(tooFar, 0) << "of " << poses << " poses";
    EXPECT_LT(worst.Turn, 80.0f) << "a leg " << worst.Down << " down leaning " << worst.Lean << "°, its foot "
                                 << worst.Yaw << "° off in plan and " << worst.Pitch << "° down";
    std::printf(
        "The largest turn of a steep planted leg: %.3f° (a leg %.1f down leaning %.0f°, its foot %.0f° off in "
        "plan and %.0f° down)\n",
        worst.Turn, worst.Down, worst.Lean, worst.Yaw, worst.Pitch);
}

// A crouched leg reaching ahead and aside up a steep slope, its line from the hip lying near level, its knee bent and
// turned `off` degrees about that line from the walk, its foot planted on its toes, pitched 34 degrees down and
// pointing `yaw` degrees right of the walking line. About a line so near level the planted leg's own turn does nothing,
// and the foot is too steep for its turn in plan.
struct UphillLeg {
    Node* Thigh = Node::Create("Thigh");
    Node* Shin = Node::Create("Shin", Thigh);
    Node* Foot = Node::Create("Foot", Shin);
    Node* Toe = Node::Create("Toe", Foot);

    UphillLeg(float off, float yaw) {
        const Vector3 line = Vector3{0.7f, -0.15f, 0.7f}.Normalized();
        const Vector3 walk = Vector3::ProjectOnPlane(Vector3::Forward, line).Normalized();
        Thigh->SetPosition({0.0f, 1.0f, 0.0f});
        Shin->SetPosition(Thigh->Position() + line * 0.3f + Quaternion::AngleAxis(-off, line) * walk * 0.2f);
        Foot->SetPosition(Thigh->Position() + line * 0.6f);
        const Vector3 toe = Quaternion::AngleAxis(34.0f, Vector3::Right) * Vector3{0.0f, 0.0f, 0.14f};
        Toe->SetPosition(Foot->Position() + Quaternion::FromYaw(yaw) * toe);
    }
    ~UphillLeg() { Thigh->DestroyNow(); }

    Vector3 Line() const { return (Foot->Position() - Thigh->Position()).Normalized(); }
    float KneeOff() const {
        const Vector3 knee = Vector3::ProjectOnPlane(Shin->Position() - Thigh->Position(), Line());
        return Vector3::Angle(knee, Vector3::ProjectOnPlane(Vector3::Forward, Line()));
    }
    float FootOff() const {
        return std::abs(
            Vector3::SignedAngle((Toe->Position() - Foot->Position()).Flat(), Vector3::Forward, Vector3::Up));
    }
};

// The knee's turn toward the walk about the leg's line carries the foot round with it; a planted foot too steep for its
// own turn in plan was carried off the walking line and left there, crouched across the steepest slope 10 degrees off
// the body's forward, and turning on the spot there 77-97 degrees off. The knee still comes onto the walk, and the foot
// keeps within its tolerance of the line, or within where it stood.
TEST_F(LegAlignmentTest, AKneeTurnedOntoTheWalkLeavesItsPlantedFootWhereItPointed) {
    struct Row {
        float KneeOff, FootYaw;
    };
    constexpr Row Rows[]{{15.0f, 0.0f}, {-15.0f, 0.0f}, {40.0f, 2.0f}, {-40.0f, -2.0f}, {30.0f, 8.0f}, {-30.0f, 8.0f}};
    const Vector3 walk = Vector3::Forward;
    for (const Row& row : Rows) {
        const UphillLeg leg(row.KneeOff, row.FootYaw);
        ASSERT_NEAR(leg.KneeOff(), std::abs(row.KneeOff), 0.1f);
        const float before = leg.FootOff();
        LegAlignment::AlignLeg(
            {leg.Thigh, leg.Shin, leg.Foot, leg.Toe},
            {walk, walk, LegAlignment::KneeTolerance, LegAlignment::FootTolerance, NaN, leg.Toe->Position().Y, 0.0f});
        EXPECT_LT(leg.KneeOff(), 0.1f) << row.KneeOff;
        EXPECT_LE(leg.FootOff(), Max(before, LegAlignment::FootTolerance) + 0.05f)
            << row.KneeOff << "° " << row.FootYaw;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
