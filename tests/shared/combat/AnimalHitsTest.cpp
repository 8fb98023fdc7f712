/*
 * Checks ray hits on animals, first against the built-in capsule shapes and then against a body
 * registered at run time. PartCentre and ToWorldOnGround turn a body part into a world position,
 * and the ray functions must find that part again. Registered bodies and the switch that enables
 * them are global, so the RealWolf fixture sets both and clears them afterwards. The last tests
 * cover the bounding sphere and the lean on sloping ground.
 */
#include "shared/combat/hits/AnimalHits.h"

#include <gtest/gtest.h>

#include <thread>

#include "shared/combat/hits/AnimalBounds.h"
#include "shared/combat/hits/RealBody.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::AnimalHits {
namespace {

using enum AnimalHitPart;

TEST(AnimalHits, AimingAtAPartHitsIt) {
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        for (const AnimalPose pose : {AnimalPose::Standing, AnimalPose::Grazing, AnimalPose::Fighting}) {
            const AnimalBody animal{kind, 7, false, pose, {50, 3, -20}, 90};
            for (const AnimalHitPart part : {Body, Head, Leg}) {
                // Null ground means no slope to lean on, which matches Ray, as that takes no
                // ground either.
                const Vec3 target = ToWorldOnGround(nullptr, animal, PartCentre(kind, 7, false, pose, part));
                const std::optional<BodyHit> hit = Ray(animal, {target - Vec3::Forward * 10, Vec3::Forward, 50});
                ASSERT_TRUE(hit);
                EXPECT_EQ(hit->Part, part) << NameOf(kind) << ' ' << NameOf(pose);
                // The ray starts 10 before the centre of the part, so a hit between 9.3 and 10 is
                // on the near surface, up to 0.7 ahead of the centre. A range of 9 therefore falls
                // short.
                EXPECT_NEAR(hit->Distance, 9.65f, 0.35f);
                EXPECT_FALSE(Ray(animal, {target - Vec3::Forward * 10, Vec3::Forward, 9}));
                EXPECT_FALSE(Ray(animal, {target - Vec3::Forward * 10, -Vec3::Forward, 50}));
            }
        }
    }
}

TEST(AnimalHits, EveryCorpseFallsToItsSideAndStaysInItsSphereOnAnyThread) {
    const auto check = [](AnimalKind kind) {
        for (int id = -100; id < 600; ++id) {
            // Multiplying by the side makes one comparison serve both: the legs must lie on the
            // side LieSide names, whether its sign is plus or minus.
            EXPECT_GT(PartCentre(kind, id, true, AnimalPose::Lying, Leg).X * static_cast<float>(LieSide(id)), 0);
            for (const HitCapsule& capsule : Shapes(kind, id, AnimalPose::Lying))
                EXPECT_LT(capsule.ReachFrom(BoundCentre(kind)), BoundRadius(kind, true));
        }
    };
    std::vector<std::jthread> threads;
    // One thread per kind, so the lookups run concurrently. The jthread destructors join, which
    // completes the checks before the test returns.
    for (const AnimalKind kind : EnumValues<AnimalKind>()) threads.emplace_back(check, kind);
}

TEST(AnimalHits, SizeVariesByIdAndSex) {
    EXPECT_FLOAT_EQ(Scale(AnimalKind::Deer, 0, false), 0.8648f);
    EXPECT_FLOAT_EQ(Scale(AnimalKind::Wolf, 2, false), 0.94f + 0.12f * 0.236068f);
    // Values outside the enums fall back to a standing bear.
    EXPECT_EQ(Shapes(AnimalKind{9}, 1, AnimalPose{7}), Shapes(AnimalKind::Bear, 1, AnimalPose::Standing));
    // A scale of zero has to give a miss.
    EXPECT_FALSE(RayScaled({}, 0, {{0, 0.7f, -5}, Vec3::Forward, 50}));
}

// A wolf with a far too long neck, whose head is off to its right.
class RealWolf : public testing::Test {
protected:
    // Lies 4 ahead of the root, which puts it outside the built-in bounding sphere, and off centre
    // so that mirroring shows.
    static constexpr Vec3 HeadAt{0.5f, 1, 4};

    // The same shapes fill all four lists, so the pose chosen does not affect the result.
    RealWolf() {
        const std::vector<HitCapsule> shapes{{Body, {0, 0.7f, -0.5f}, {0, 0.7f, 0.5f}, Vec3::Up, 0.2f},
                                             {Head, HeadAt, HeadAt, Vec3::Up, 0.1f}};
        SetRealBodies({RealBody(AnimalKind::Wolf, true, 1, {shapes, shapes, shapes, shapes})});
        SetUseRealBodies(true);
    }

    ~RealWolf() override {
        SetUseRealBodies(false);
        SetRealBodies({});
    }
};

TEST_F(RealWolf, ServesBothSexesAndIsMirroredForOddIds) {
    EXPECT_TRUE(HasRealBody(AnimalKind::Wolf, false));
    EXPECT_FALSE(HasRealBody(AnimalKind::Bear, true));
    EXPECT_EQ(PartCentre(AnimalKind::Wolf, 8, false, AnimalPose{7}, Head), HeadAt);
    // Id 7 is odd and flips X to -0.5; id 8 above keeps it at 0.5.
    EXPECT_EQ(PartCentre(AnimalKind::Wolf, 7, true, AnimalPose::Grazing, Head).X, -HeadAt.X);
    EXPECT_TRUE(RealMirrored(AnimalKind::Wolf, 7, true));
}

TEST_F(RealWolf, TheBoundSphereFollowsTheSwitch) {
    const HitRay atHead{HeadAt + Vec3::Up * 5, -Vec3::Up, 50};
    // Going off, on and off again shows that the radius follows the switch both ways. With the
    // smaller sphere still in force, the distant head would be rejected before its capsule was
    // tested.
    for (const bool real : {false, true, false}) {
        SetUseRealBodies(real);
        EXPECT_EQ(RayScaled({.Kind = AnimalKind::Wolf}, 1, atHead).has_value(), real);
        EXPECT_EQ(BoundRadius(AnimalKind::Wolf, true) > 4, real);
    }
}

TEST_F(RealWolf, LeansWithTheGroundAndIsHitWhereItLeans) {
    const HeightField slope([](float x, float) { return x; });
    AnimalBody wolf{.Kind = AnimalKind::Wolf, .Root = {10, 10.5f, 0}, .Yaw = 90};
    // The ground rises 45 degrees along X, the way yaw 90 faces, yet the pitch stops at -26,
    // negative being nose up. The root drops from 10.5 to the ground height at X = 10.
    const Footing footing = GroundFit(&slope, wolf, 1);
    EXPECT_EQ(footing.PitchDeg, -26);
    EXPECT_NEAR(footing.RootY, 10, 1e-3f);

    const Vec3 head = ToWorldOnGround(&slope, wolf, HeadAt);
    // Leaning lifts the head by about 4 * sin 26 + cos 26 = 2.65 before scaling; on a level body
    // it would be just 1 above the root.
    EXPECT_GT(head.Y, 12);
    EXPECT_EQ(RayOnGround(&slope, wolf, {head - Vec3::Forward * 5, Vec3::Forward, 50}).value_or(BodyHit{}).Part, Head);

    // A lying body is not pitched to the slope.
    wolf.Pose = AnimalPose::Lying;
    EXPECT_EQ(GroundFit(&slope, wolf, 1).PitchDeg, 0);
}

}  // namespace
}  // namespace OstrelKethra::Shared::AnimalHits
