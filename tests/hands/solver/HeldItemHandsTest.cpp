#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/PlacedHand.h"
#include "hands/solver/ThumbOverlap.h"
#include "hands/surface/GripSurface.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.003f;  // Metres, of any skin into the item, and of a gap that should touch.
// A lattice of the places round where a hand rests, out to a millimetre each way, as far as a hand sways.
struct Sway {
    float Step;  // Metres.
    int Steps;   // Each way along each axis; half as many along the third.
};
constexpr Sway FineSway{0.0005f, 2};
// Only the whole millimetres of the same sway, for a fault that spans more than one of them.
constexpr Sway CoarseSway{0.001f, 1};
constexpr Sway NoSway{0.0f, 0};
constexpr float Mm = 1000.0f;
constexpr float TipRange = 0.05f;  // Metres from the item within which a fingertip's end is measured.

// Where a hand came to rest on an item held in one hand, and the item's place and scale, in the world, as the grip
// check finds them, with what the hand was asked to do.
struct ItemRest {
    std::string_view Name;
    ItemId Item;
    Pose Hand;
    Pose Place;
    float Scale;
    GripRequest Request{};
};

// clang-format off
const ItemRest ItemRests[] = {
    {"first-person bandage", ItemId::Bandage, {{84.251068f, 7.124743f, -258.053375f}, {0.051964f, -0.959294f, -0.272740f, 0.051659f}}, {{84.169998f, 7.076662f, -258.080017f}, {-0.069271f, -0.167129f, -0.011772f, 0.983428f}}, 0.62f},
    {"third-person bandage", ItemId::Bandage, {{83.795837f, 6.832510f, -257.854065f}, {-0.627623f, 0.729532f, -0.053963f, 0.266388f}}, {{83.872780f, 6.774937f, -257.834625f}, {-0.972016f, 0.083466f, -0.204876f, 0.079037f}}, 1.0f},
    {"first-person medkit", ItemId::MedKit, {{84.170654f, 6.993747f, -258.134003f}, {-0.634785f, -0.074832f, -0.763490f, -0.092367f}}, {{84.169998f, 7.076662f, -258.080017f}, {-0.069271f, -0.167129f, -0.011772f, 0.983428f}}, 0.62f},
    {"third-person medkit", ItemId::MedKit, {{83.763611f, 6.830563f, -257.858337f}, {-0.627494f, 0.729553f, -0.053564f, 0.266714f}}, {{83.872704f, 6.775623f, -257.835022f}, {-0.971977f, 0.083559f, -0.204820f, 0.079555f}}, 1.0f},
    {"first-person rock", ItemId::Rock, {{84.205643f, 6.994696f, -258.080841f}, {0.780529f, 0.593346f, 0.182524f, -0.073493f}}, {{84.169998f, 7.076662f, -258.070038f}, {-0.137971f, -0.143794f, -0.020250f, 0.979733f}}, 0.4f, {.Squeeze = 0.0015f}},
    {"third-person pickaxe", ItemId::Pickaxe, {{84.072044f, 6.907842f, -239.738220f}, {-0.519764f, -0.383251f, -0.616607f, 0.450290f}}, {{84.025238f, 6.883682f, -239.680954f}, {-0.098335f, -0.578923f, -0.797712f, -0.137241f}}, 1.0f, {.Squeeze = 0.0015f, .CurlsTips = true}},
    {"third-person machete", ItemId::Machete, {{84.240601f, 6.636724f, -257.807465f}, {-0.205971f, -0.296591f, -0.646440f, 0.672105f}}, {{84.210251f, 6.594471f, -257.750305f}, {-0.285182f, -0.047945f, 0.014285f, 0.957167f}}, 1.0f, {.Squeeze = 0.0015f, .CurlsTips = true}},
    {"third-person iron spear", ItemId::IronSpear, {{84.229118f, 6.673908f, -257.865051f}, {-0.081503f, 0.115497f, 0.989667f, 0.024068f}}, {{84.157478f, 6.705499f, -257.876221f}, {-0.100162f, -0.155526f, -0.016840f, 0.982597f}}, 1.0f, {.Squeeze = 0.0015f, .CurlsTips = true}},
};
// clang-format on

const ItemRest& RestNamed(std::string_view name) {
    for (const ItemRest& rest : ItemRests)
        if (rest.Name == name) return rest;
    throw std::out_of_range("no recorded rest of that name");
}

std::string Millimetres(Vector3 offset) {
    return fmt::format("({}, {}, {}) mm", offset.X * Mm, offset.Y * Mm, offset.Z * Mm);
}

// How far the hand is from holding: the widest gap of a segment that should touch, or the deepest any skin lies in.
float Misfit(const GripMetrics::Result& held, const GripRequest& request) {
    return Max(GripMetrics::WorstGap(held, request).Gap, held.Pen);
}

class HeldItemHandsTest : public SceneTest {
protected:
    HeldItemHandsTest() : rig(SpawnCharacter(), false) {}

    static GripTarget Held(const ItemRest& rest) {
        GripTarget target;
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(rest.Item));
        target.Space = Node::Create("Held");
        target.Space->SetPosition(rest.Place.Position);
        target.Space->SetRotation(rest.Place.Rotation.Normalized());
        target.Space->SetLocalScale(rest.Scale);
        target.Refresh();
        return target;
    }

    // Solved afresh with the hand this far from where it rests, and measured as the finger check does.
    GripMetrics::Result HoldAt(const ItemRest& rest, Vector3 offset, GripTarget& target) {
        PlaceHand(rig, {rest.Hand.Position + offset, rest.Hand.Rotation});
        HandPose pose(rig);
        pose.Snapshot();
        GripTarget solving = target;
        const HandAngles angles = HandContact::Solve(pose, solving, rest.Request);
        for (int joint = 0; joint < HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
        return GripMetrics::Measure(&rig, &target);
    }

    // The worst of `measure` over the places a hand sways to round where it rests, each told the hand's offset.
    template <class Measure>
    float WorstAround(const ItemRest& rest, Measure measure, Sway sway = FineSway) {
        GripTarget target = Held(rest);
        float worst = 0.0f;
        for (int across = -sway.Steps; across <= sway.Steps; ++across) {
            for (int up = -sway.Steps; up <= sway.Steps; ++up) {
                for (int along = -sway.Steps; along <= sway.Steps; along += 2) {
                    const Vector3 offset = Vector3(across, up, along) * sway.Step;
                    worst = Max(worst, measure(HoldAt(rest, offset, target), offset));
                }
            }
        }
        return worst;
    }

    // The worst misfit over the places a hand sways to round where it rests, each asserted within `mostOff`.
    float WorstMisfitAround(const ItemRest& rest, float mostOff) {
        return WorstAround(rest, [&](const GripMetrics::Result& held, Vector3 offset) {
            const float off = Misfit(held, rest.Request);
            EXPECT_LE(off, mostOff) << rest.Name << " at " << Millimetres(offset) << ": " << held.ToString();
            return off;
        });
    }

    HandRig rig;
};

// Where the check finds it, every hand holds its item within the check's limits. The first-person bandage's little
// finger bridged the box's edge with its root 3.2 mm off, as pressing its middle segment in a little was never tried
// where no fit came near enough everywhere.
TEST_F(HeldItemHandsTest, EveryHandHoldsItsItemWithinTheLimitsWhereItRests) {
    ASSERT_TRUE(rig.Valid);
    for (const ItemRest& rest : ItemRests) {
        GripTarget target = Held(rest);
        const GripMetrics::Result held = HoldAt(rest, {}, target);
        EXPECT_LE(Misfit(held, rest.Request), Limit) << rest.Name << ": " << held.ToString();
        RecordProperty(std::string(rest.Name), fmt::format("{:.1f} mm", Misfit(held, rest.Request) * Mm));
    }
}

// A first-person hand sways on the stone by up to a millimetre. Closed under the thumb of the squeezing fist, the index
// used to lift off the stone, 5-10 mm at half the places round where the hand rests; kept on the stone, it stands no
// further off than the little more than 3 mm that the fist leaves at a few of them.
TEST_F(HeldItemHandsTest, TheFistsIndexStaysOnTheStoneWhereverTheHandSways) {
    ASSERT_TRUE(rig.Valid);
    constexpr float MostOff = 0.004f;
    RecordProperty("worst", fmt::format("{:.1f} mm", WorstMisfitAround(RestNamed("first-person rock"), MostOff) * Mm));
}

// A body's hand on a box sways on it by up to a millimetre too. Seated with a millimetre of its palm in the box's side,
// the little finger bridged the box's edge beyond its root, up to 4.3 mm off at 28 of these places.
TEST_F(HeldItemHandsTest, ABodysHandHoldsItsBoxWhereverTheHandSways) {
    ASSERT_TRUE(rig.Valid);
    for (const std::string_view name : {"third-person bandage", "third-person medkit"})
        RecordProperty(std::string(name), fmt::format("{:.1f} mm", WorstMisfitAround(RestNamed(name), Limit) * Mm));
}

// The fists that squeeze a haft, as a body holds a two-handed tool and a blade, and how far round where each rests they
// are judged. The machete's hand is judged here where it rests alone; its thumb, which lies along the haft with its tip
// reaching just over the haft's end, is judged wherever the hand sways in FistThumbTest.
struct Fist {
    std::string_view Name;
    Sway Judged;
};
constexpr Fist Fists[] = {{"third-person pickaxe", CoarseSway}, {"third-person machete", NoSway}};

// A fist round a haft curls its fingertips onto it, and holds it within the limits still. Seen from the side of their
// tips, the own body's pickaxe fingers lay straight along the haft with their ends 4-6 mm off it, every segment
// touching somewhere.
TEST_F(HeldItemHandsTest, AFistCurlsItsFingertipsOntoAHaftWhereverTheHandSways) {
    ASSERT_TRUE(rig.Valid);
    for (const auto& [name, sway] : Fists) {
        const ItemRest& fist = RestNamed(name);
        GripTarget haft = Held(fist);
        const auto tipsOff = [&](const GripMetrics::Result& held, Vector3 offset) {
            EXPECT_LE(Misfit(held, fist.Request), Limit)
                << name << " at " << Millimetres(offset) << ": " << held.ToString();
            float widest = 0.0f;
            for (int finger = Finger::Index; finger <= Finger::Little; ++finger) {
                const int tip = HandRig::Id(finger, Phalanx::Distal);
                const float off = haft.DistanceExact(rig.B(tip), TipRange) - rig.GirthW(tip);
                EXPECT_LE(off, Limit) << name << " " << HandRig::NameOf(tip) << " at " << Millimetres(offset);
                widest = Max(widest, off);
            }
            return widest;
        };
        RecordProperty(std::string(name), fmt::format("{:.1f} mm", WorstAround(fist, tipsOff, sway) * Mm));
    }
}

// A fist's thumb round a haft lies on it, or on the fingers, along its whole length. Left to the first fit that
// rested its tip, a body's thumb round the pickaxe's haft stood up off it with its root and middle 5.5 and 13.7 mm off.
TEST_F(HeldItemHandsTest, AFistsThumbLiesAlongAHaftWhereverTheHandSways) {
    ASSERT_TRUE(rig.Valid);
    for (const auto& [name, sway] : Fists) {
        const ItemRest& fist = RestNamed(name);
        const auto thumbOff = [&](const GripMetrics::Result& held, Vector3 offset) {
            float widest = 0.0f;
            for (int phalanx = Phalanx::Proximal; phalanx < Phalanx::Count; ++phalanx) {
                const int joint = HandRig::Id(Finger::Thumb, phalanx);
                EXPECT_LE(held.Gap[joint], Limit) << name << " " << HandRig::NameOf(joint) << " at "
                                                  << Millimetres(offset) << ": " << held.ToString();
                widest = Max(widest, held.Gap[joint]);
            }
            return widest;
        };
        RecordProperty(std::string(name), fmt::format("{:.1f} mm", WorstAround(fist, thumbOff, sway) * Mm));
    }
}

// A fist's thumb that cannot rest its tip everywhere round where the hand rests still lies along the haft there. Judged
// by its tip alone, a body's thumb round the machete's haft stood up off it reaching for the fingers, its root and
// middle 10 mm off, at 21 of the 75 places half a millimetre apart, and a sway of a tenth of a millimetre found one fit
// or the other; round the iron spear's its root stood 3.2-4.4 mm off at 7 of them, and at 3 of the 18 places a whole
// millimetre apart.
constexpr Fist LyingThumbs[] = {{"third-person machete", FineSway}, {"third-person iron spear", CoarseSway}};

TEST_F(HeldItemHandsTest, AFistsThumbNeverStandsUpOffAHaftWhereverTheHandSways) {
    ASSERT_TRUE(rig.Valid);
    for (const auto& [name, sway] : LyingThumbs) {
        const auto standing = [&](const GripMetrics::Result& held, Vector3 offset) {
            float widest = 0.0f;
            for (const int phalanx : {Phalanx::Proximal, Phalanx::Intermediate}) {
                const int joint = HandRig::Id(Finger::Thumb, phalanx);
                EXPECT_LE(held.Gap[joint], Limit) << name << " " << HandRig::NameOf(joint) << " at "
                                                  << Millimetres(offset) << ": " << held.ToString();
                widest = Max(widest, held.Gap[joint]);
            }
            return widest;
        };
        RecordProperty(std::string(name), fmt::format("{:.1f} mm", WorstAround(RestNamed(name), standing, sway) * Mm));
    }
}

// A hand that wraps a box without squeezing lays its thumb beside the fingers, not in them. Given the flesh of a fist's
// fingers to press into, the first-person medkit's thumb settled across the little finger's root, 3.6-4.2 mm into it,
// over a band 2 mm wide across the hand's sway, so the sway's whole millimetres find it.
TEST_F(HeldItemHandsTest, AThumbRoundABoxKeepsOutOfTheFingersWhereverTheHandSways) {
    ASSERT_TRUE(rig.Valid);
    constexpr float MostInside = 0.0035f;  // Metres, as the flesh of the two gives.
    const ItemRest& medkit = RestNamed("first-person medkit");
    const auto thumbInTheFingers = [&](const GripMetrics::Result&, Vector3 offset) {
        HandPose pose(rig);
        pose.Capture();
        const float inside = FingersInTheThumb(pose);
        EXPECT_LE(inside, MostInside) << medkit.Name << " at " << Millimetres(offset);
        return inside;
    };
    const float worst = WorstAround(medkit, thumbInTheFingers, CoarseSway);
    RecordProperty(std::string(medkit.Name), fmt::format("{:.1f} mm", worst * Mm));
}

}  // namespace
}  // namespace OstrelKethra::Testing
