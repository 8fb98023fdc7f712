#include "avatar/pose/LegAlignment.h"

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

}  // namespace
}  // namespace OstrelKethra::Testing
