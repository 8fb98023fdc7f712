/*
 * Checks the math library by known values, by round trips and by properties such as smoothness or
 * an even turning rate. Most results are compared through Near, since they carry rounding error;
 * exact comparison is kept for results that are defined outright, such as the answers to
 * degenerate input, and for quaternion products, which must match bit for bit. The expected values
 * also pin down the conventions: angles in degrees, left-handed axes, and projections that look
 * along negative Z.
 */
#include "platform/math/Math.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/math/Curve.h"
#include "support/MathChecks.h"

namespace OstrelKethra::Platform {
namespace {

using Testing::Near;

// Results are not brought back into one turn: halfway from 350 to 10 is 360, not 0, and 5 moved by
// 10 towards 300 is -5, not 355. A difference of exactly half a turn comes out as +180.
TEST(Scalar, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(180.0f, 0.0f), 180.0f);
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(5.0f, 300.0f, 10.0f), -5.0f);
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(PingPong(5.0f, 3.0f), 1.0f);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershoot) {
    float value = 0.0f;
    // At this speed one frame of 1/60 s would cover 1.33, already past the target at 1, so the
    // damping has to stop the overshoot in the very first step.
    float velocity = 80.0f;
    for (int frame = 0; frame < 60; ++frame) {
        value = SmoothDamp(value, 1.0f, velocity, 0.1f, 1.0f / 60.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST(Vectors, DegenerateInputsHaveDefinedResults) {
    // A vector this short counts as having no direction, and gives zero instead of a division by a
    // tiny length.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized(), Vector3::Zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3::One, Vector3::Zero), Vector3::One);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Up), 0.0f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up).Forward(), Vector3::Up));
    // Opposite vectors have a zero cross product, so the turn needs an axis from elsewhere. The
    // same holds for the Slerp below, where a straight blend would pass through zero length.
    EXPECT_TRUE(Near(Quaternion::FromTo(Vector3::Up, Vector3::Down) * Vector3::Up, Vector3::Down));
    EXPECT_NEAR(Vector3::Slerp(Vector3::Up, Vector3::Down, 0.5f).Length(), 1.0f, 1e-5f);
}

TEST(Vectors, DirectionsTurnEvenly) {
    // Angle and length are blended apart: a third of 90 degrees is 30, and a third of the way from
    // length 1 to 4 is 2.
    EXPECT_TRUE(
        Near(Vector3::Slerp(Vector3::Forward, Vector3::Right * 4.0f, 1.0f / 3.0f), Vector3::FromYaw(30.0f) * 2.0f));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward, Vector3::Left, 20.0f), Vector3::FromYaw(-20.0f)));
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90.0f, 1e-3f);
}

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0).Forward(), Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0).Forward(), Vector3::Down));
    // Traced in order: Z takes right to up, X takes up to forward, Y takes forward to right.
    // Applied as Y, X, Z the result would be left.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90).Right(), Vector3::Right));
    // Angles are given back from 0 up to 360, so -20 returns as 340 and -100 as 260.
    EXPECT_TRUE(Near(Quaternion::Euler(-20, -100, 30).EulerAngles(), {340, 260, 30}, 0.01f));
    EXPECT_NEAR((Quaternion::Euler(40, 0, 0) * Quaternion::FromYaw(-70)).TwistAngle(Vector3::Up), -70.0f, 0.01f);
}

TEST(Rotations, SurviveEveryRoundTrip) {
    Rand::Seed(1);
    // The hard cases come first: at a pitch of 90 or -90 yaw and roll turn about the same axis, so
    // the Euler angles are not unique, and a half turn has a W of about zero. The seed above keeps
    // the random ones the same in each run.
    std::vector<Quaternion> rotations{Quaternion::Euler(90, 40, 10), Quaternion::Euler(-90, 40, 10),
                                      Quaternion::FromYaw(180)};
    std::generate_n(std::back_inserter(rotations), 200, Rand::Rotation);
    for (const Quaternion& rotation : rotations) {
        float degrees = 0.0f;
        Vector3 axis;
        rotation.ToAngleAxis(degrees, axis);
        ASSERT_TRUE(Near(Quaternion::AngleAxis(degrees, axis), rotation));
        ASSERT_TRUE(Near(Quaternion::Euler(rotation.EulerAngles()), rotation));
        ASSERT_TRUE(Near(Quaternion::LookRotation(rotation.Forward(), rotation.Up()), rotation));
        // The factor of 3 shows that FromTo goes by direction alone.
        ASSERT_TRUE(Near(Quaternion::FromTo(axis * 3.0f, rotation.Up()) * axis, rotation.Up()));
        // One negative factor mirrors the matrix, and the rotation must still come out without the
        // mirroring.
        ASSERT_TRUE(Near(Matrix4::TRS(axis, rotation, {-2, 3, 4}).Rotation(), rotation));
    }
}

// A product worked out at run time must round exactly as the written formula does, which is what a product of
// constants gives; poses that client code compares bit for bit hang on it.
TEST(Rotations, ComposeToTheBitAsTheFormulaDoes) {
    // Signed zeros, a tiny part and parts of very different size make a changed order of
    // operations, or a fused one, show in the bits.
    static constexpr std::array<Quaternion, 4> Rotations{
        Quaternion(0.1f, -0.7f, 0.3f, 0.63f), Quaternion(-0.0f, 0.0f, -1e-20f, 1.0f),
        Quaternion(0.5f, 0.5f, -0.5f, 0.5f), Quaternion(3e17f, -2e-3f, 7.0f, -1.0f)};
    constexpr auto Products = [] {
        std::array<Quaternion, 16> products;
        for (std::size_t i = 0; i < 16; ++i) products[i] = Rotations[i / 4] * Rotations[i % 4];
        return products;
    }();
    for (std::size_t i = 0; i < 16; ++i) {
        volatile float first = 1.0f;  // Keeps the product out of the compiler's constant folding.
        const Quaternion product =
            Rotations[i / 4] * Quaternion(Rotations[i % 4].X * first, Rotations[i % 4].Y * first,
                                          Rotations[i % 4].Z * first, Rotations[i % 4].W * first);
        // Compared as bits because == takes -0 and 0 as equal.
        for (const auto part : {&Quaternion::X, &Quaternion::Y, &Quaternion::Z, &Quaternion::W})
            EXPECT_EQ(std::bit_cast<std::uint32_t>(product.*part), std::bit_cast<std::uint32_t>(Products[i].*part))
                << i;
    }
}

TEST(Rotations, SlerpTakesTheShortWayAtAnEvenRate) {
    // The negated quaternion is the same rotation with the other sign. Blending towards it as it
    // stands would go 240 degrees the other way and be at -60 after a quarter, not 30.
    const Quaternion target = Quaternion::FromYaw(120).Negated();
    EXPECT_TRUE(Near(Quaternion::Slerp({}, target, 0.25f), Quaternion::FromYaw(30)));
    EXPECT_TRUE(Near(Quaternion::RotateTowards({}, target, 50.0f), Quaternion::FromYaw(50)));
}

TEST(Matrices, InvertTransformsAndProjections) {
    const Quaternion rotation = Quaternion::Euler(10, 70, -30);
    const Matrix4 model = Matrix4::TRS({1, 2, -9}, rotation, {2, 1, -3});
    const Matrix4 projected = Matrix4::Perspective(60, 1.5f, 1, 50) * model;
    const Vector3 point(0.3f, -0.7f, 0.5f);
    // Scale comes first, (0.3 * 2, -0.7 * 1, 0.5 * -3), then the rotation, then the move.
    EXPECT_TRUE(Near(model.MultiplyPoint(point), Vector3(1, 2, -9) + rotation * Vector3(0.6f, -0.7f, -1.5f)));
    EXPECT_TRUE(Near(projected.Inverse().ProjectPoint(projected.ProjectPoint(point)), point));
    EXPECT_TRUE(Near(model.MultiplyNormal(Vector3::Forward), -rotation.Forward()));
    EXPECT_TRUE(Near(Matrix4::Ortho(0, 4, 0, 2, 1, 9).ProjectPoint({4, 0, -9}), {1, -1, 1}));
    // A scale of zero on one axis cannot be undone; the answer is the zero matrix.
    EXPECT_EQ(Matrix4::Scale({1, 0, 1}).Inverse(), Matrix4::Zero);
}

TEST(Boxes, MeetRaysAndFollowTransforms) {
    // Centre and size: the box spans 3 to 7 in Z and -1 to 1 in X and Y, hence the hit at 3. The
    // quarter turn below carries Z onto X, so 7 becomes the largest X.
    const Bounds box({0, 0, 5}, {2, 2, 4});
    EXPECT_EQ(box.Raycast({{}, Vector3::Forward}), 3.0f);
    EXPECT_FALSE(box.Raycast({{}, Vector3::Back}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::Forward}));
    EXPECT_TRUE(Near(box.Transformed(Matrix4::Rotate(Quaternion::FromYaw(90))).Max(), {7, 1, 1}));
}

TEST(Colors, ConvertBothWays) {
    const Color rust = *Color::ParseHex("#B7410E80");
    const Hsv hsv = rust.ToHsv();
    EXPECT_EQ(rust.Linear().Gamma().ToHexRgba(), "B7410E80");
    // Hue, saturation and value carry no alpha, so only the RGB digits are compared.
    EXPECT_EQ(Color::FromHsv(hsv.Hue, hsv.Saturation, hsv.Value).ToHexRgb(), "B7410E");
    EXPECT_NEAR(GammaToLinear(0.5f), 0.214f, 1e-3f);
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, NaN)), Color32(255, 0, 0));
    EXPECT_FALSE(Color::ParseHex("12345G"));
}

TEST(Noise, IsSmoothAndUsesItsRange) {
    // Both start at the opposite end of the range, so that the first samples replace them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (float x = -20.0f; x < 20.0f; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.37f), 0.02f);
        lowest = Min(lowest, value);
        highest = Max(highest, value);
    }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(Curves, EaseBetweenFlatKeysAndRunStraightBetweenLinearOnes) {
    const Curve eased({{0, 1}, {2, 0}});
    // Time 0.5 is a quarter of the way between the keys at 0 and 2. Outside the keys the nearest
    // end value holds.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 1.0f - SmoothStep(0.25f));
    EXPECT_EQ(eased.Evaluate(-1.0f), 1.0f);
    EXPECT_EQ(eased.Evaluate(3.0f), 0.0f);
    const Vector2 points[] = {{0, 0}, {2, 4}, {6, 0}};
    // From (2, 4) to (6, 0) the line falls by 1 for each unit of time, so at 3 it stands at 3.
    EXPECT_FLOAT_EQ(Curve::Linear(points).Evaluate(3.0f), 3.0f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
