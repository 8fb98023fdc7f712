#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "content/weapons/WeaponContent.h"
#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/RecordedGrips.h"
#include "hands/solver/SolvedPlaces.h"
#include "hands/surface/GripSurface.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.003f;       // Metres, of a gap that should touch.
constexpr float DepthLimit = 0.003f;  // Metres of skin inside the item, at an answer.
constexpr float PlaceStep = 0.0005f;
constexpr int PlaceSteps = 2;  // Each way across and up; half as many along.
constexpr float Neighbours = PlaceStep * 1.01f;
constexpr std::array EaseShares{0.25f, 0.5f, 0.75f};
constexpr float Mm = 1000.0f;
// Millimetres by which a listed hand's worst may differ from its entry's figure, which is written to a tenth.
constexpr float ListedSlackMm = 0.1f;

constexpr int ThumbRoot = HandRig::Id(Finger::Thumb, Phalanx::Proximal);
constexpr int ThumbTip = HandRig::Id(Finger::Thumb, Phalanx::Distal);

std::vector<Vector3> PlacesRoundTheRest() {
    std::vector<Vector3> offsets;
    for (int across = -PlaceSteps; across <= PlaceSteps; ++across) {
        for (int up = -PlaceSteps; up <= PlaceSteps; ++up) {
            for (int along = -PlaceSteps; along <= PlaceSteps; along += 2)
                offsets.push_back(Vector3(across, up, along) * PlaceStep);
        }
    }
    return offsets;
}

// Of the answers at every place, and of every ease between the answers of neighbouring places: the gap of the thumb's
// tip, and the widest gap of any other segment that should touch. How deep the skin lies in is read of the answers
// alone: on the way between two answers the game lifts a finger out of the item, which a plain ease does not.
struct EaseWorst {
    float Answers = 0.0f;
    float Thumb = 0.0f;
    GripMetrics::Worst Fingers;
    int ThumbOff = 0;  // Eases with the thumb's tip beyond the limit.
    int Eases = 0;
    std::string WorstEase;
    float RestDepth = 0.0f;  // Of the answer where the hand was found resting.
    float Depth = 0.0f;
    std::string WorstDepth;

    void AddAnswer(const GripMetrics::Result& held, const GripRequest& request, const std::string& where) {
        Answers = Max(Answers, GripMetrics::WorstGap(held, request).Gap);
        if (held.Pen > Depth) {
            Depth = held.Pen;
            WorstDepth = where + ": " + held.ToString();
        }
    }

    void AddEase(const GripMetrics::Result& held, const GripRequest& request, const std::string& where) {
        ++Eases;
        const float thumb = held.Gap[ThumbTip];
        if (thumb > Limit) ++ThumbOff;
        if (thumb > Thumb) {
            Thumb = thumb;
            WorstEase = where + ": " + held.ToString();
        }
        for (int joint = 0; joint < ThumbRoot; ++joint) {
            if (ShouldTouch(joint, request.Index) && held.Gap[joint] > Fingers.Gap)
                Fingers = {held.Gap[joint], HandRig::NameOf(joint)};
        }
    }
};

std::string Millimetres(Vector3 offset) {
    return fmt::format("({}, {}, {}) mm", offset.X * Mm, offset.Y * Mm, offset.Z * Mm);
}

// The checks of every grip that was recorded, each once.
std::vector<std::string_view> Checks() {
    std::vector<std::string_view> checks;
    for (const RecordedHand& hand : RecordedGrips) {
        if (std::ranges::find(checks, hand.Check) == checks.end()) checks.push_back(hand.Check);
    }
    return checks;
}

// Hands whose thumb does not yet keep its tip on the item through every ease, each held to the worst it was last
// measured at: one that grows worse fails, and one that grows better asks for its entry's figure to come down with it.
struct Unmet {
    std::string_view Check;
    bool Left;
    float WorstMm;  // As last measured.
    const char* Why;
};
// clang-format off
constexpr std::array<Unmet, 31> Unmets{{
    {"fpchainsaw", true, 3.7f, "a first-person second thumb round the tool's handle (not yet traced)"},
    {"fpchainsaw", false, 3.9f, "a first-person fist's thumb round the tool's handle (not yet traced)"},
    {"fpdrumsmg", true, 8.4f, "the second thumb laid along the gun (not yet traced)"},
    {"fpdrumsmg", false, 6.6f, "a gun's first thumb closing over the fingers beside the trigger (not yet traced)"},
    {"fpflaregun", false, 4.0f, "a gun's first thumb laid along the grip beside the trigger (not yet traced)"},
    {"fphatchet", false, 4.6f, "a first-person fist's thumb round the tool's handle (not yet traced)"},
    {"fpheavyaxe", false, 7.2f, "a first-person fist's thumb round the tool's handle (not yet traced)"},
    {"fppipegun", true, 3.1f, "the second thumb laid along the gun (not yet traced)"},
    {"fprifle", true, 5.7f, "the second thumb laid along the gun (not yet traced)"},
    {"fprocketlauncher", false, 4.5f, "a gun's first thumb closing over the fingers beside the trigger (not yet traced)"},
    {"tpcrossbow", false, 4.2f, "a gun's first thumb closing over the fingers beside the trigger (not yet traced)"},
    {"tpdrumsmg", false, 3.7f, "a gun's first thumb closing over the fingers beside the trigger (not yet traced)"},
    {"tpflaregun", true, 4.1f, "the second thumb laid along the gun (not yet traced)"},
    {"tphammer", true, 4.5f, "a body's second thumb round the tool's handle (not yet traced)"},
    {"tphammerwalk", true, 4.5f, "a body's second thumb round the tool's handle (not yet traced)"},
    {"tphatchet", false, 7.1f, "a body's fist's thumb round the tool's handle (not yet traced)"},
    {"tphatchetwalk", false, 7.1f, "a body's fist's thumb round the tool's handle (not yet traced)"},
    {"tpheavypistol", true, 3.2f, "the second thumb laid along the gun (not yet traced)"},
    {"tpironspear", true, 3.3f, "a body's second thumb round the tool's handle (not yet traced)"},
    {"tpironspear", false, 3.9f, "a body's fist's thumb round the tool's handle (not yet traced)"},
    {"tpironspearwalk", true, 3.6f, "a body's second thumb round the tool's handle (not yet traced)"},
    {"tpironspearwalk", false, 4.7f, "a body's fist's thumb round the tool's handle (not yet traced)"},
    {"tppickaxewalk", true, 4.1f, "a body's second thumb round the tool's handle (not yet traced)"},
    {"tppipegun", false, 3.8f, "a gun's first thumb closing over the fingers beside the trigger (not yet traced)"},
    {"tppipeshotgun", false, 4.1f, "a gun's first thumb laid along the grip beside the trigger (not yet traced)"},
    {"tppistol", false, 5.6f, "a gun's first thumb laid along the grip beside the trigger (not yet traced)"},
    {"tprifle", false, 3.2f, "a gun's first thumb closing over the fingers beside the trigger, its root at or near its least flex and resting nowhere: straight with its tip up to 2.8 mm into the grip at some places, and at the next its tip curled to its limit or its middle bent over the fingers, up to 3.7 mm off"},
    {"tprocketlauncher", false, 4.8f, "a gun's first thumb closing over the fingers beside the trigger (not yet traced)"},
    {"tpspear", false, 4.0f, "a body's fist's thumb round the tool's handle (not yet traced)"},
    {"tpspearwalk", false, 4.1f, "a body's fist's thumb round the tool's handle (not yet traced)"},
    {"tpstonecrusher", true, 7.0f, "a body's second thumb round the tool's handle (not yet traced)"},
}};
// clang-format on

// Hands of which some answer round where the hand rests lies deeper in the item than the fingers check allows, each
// held to the deepest it was last measured at, as the thumbs above are.
// clang-format off
constexpr std::array<Unmet, 14> DeepUnmets{{
    {"fpassaultrifle", true, 3.1f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fpchainsaw", true, 3.2f, "the thumb's middle (not yet traced)"},
    {"fpcrossbow", true, 3.4f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fpdrumsmg", true, 3.1f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fphatchet", false, 3.5f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fpheavypistol", true, 3.1f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fpmachinegun", true, 3.6f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fppipegun", true, 3.8f, "the middle finger's root (not yet traced)"},
    {"fppistol", true, 3.0f, "the thumb's middle (not yet traced)"},
    {"fprifle", true, 3.3f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"fpsmg", true, 3.3f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"tpcrossbow", false, 3.1f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"tpheavypistol", true, 3.2f, "the palm, at a place where the hand lies nearer the item than it was seated"},
    {"tpironspear", true, 3.1f, "the thumb's middle (not yet traced)"},
}};
// clang-format on

template <std::size_t Count>
const Unmet* UnmetFor(const std::array<Unmet, Count>& listed, const RecordedHand& hand) {
    const auto found = std::ranges::find_if(
        listed, [&](const Unmet& unmet) { return unmet.Check == hand.Check && unmet.Left == hand.Left; });
    return found == listed.end() ? nullptr : &*found;
}

// `worst` in metres, of the figure that `what` names; `over` whether it passed the limit anywhere, at worst `where`.
void ExpectAsListed(const Unmet& unmet, float worst, bool over, std::string_view what, const std::string& name,
                    const std::string& where) {
    const float worstMm = worst * Mm;
    const std::string figures = fmt::format("{:.1f} mm where its entry says {:.1f}", worstMm, unmet.WorstMm);
    EXPECT_TRUE(over) << name << " is listed as unmet but keeps its " << what << " within the limit: " << unmet.Why;
    EXPECT_LE(worstMm, unmet.WorstMm + ListedSlackMm) << name << "'s " << what << " reads worse than its entry, "
                                                      << figures << ": " << unmet.Why << "; worst " << where;
    EXPECT_GE(worstMm, unmet.WorstMm - ListedSlackMm)
        << name << "'s " << what << " reads better than its entry, " << figures << ": bring the entry down to it";
}

class EasedGripsTest : public SceneTest, public testing::WithParamInterface<std::string_view> {
protected:
    EasedGripsTest() : right(SpawnCharacter(), false), left(SpawnCharacter(), true) { RegisterWeaponContent(); }

    HandRig& RigOf(const RecordedHand& hand) { return hand.Left ? left : right; }

    static GripTarget Held(const RecordedHand& hand) {
        GripTarget target;
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(hand.Item));
        target.Space = Node::Create("Held");
        target.Space->SetPosition(hand.Place.Position);
        target.Space->SetRotation(hand.Place.Rotation.Normalized());
        target.Space->SetLocalScale(hand.Scale);
        target.Refresh();
        return target;
    }

    // The item, and where the hand closes among the other hand's fingers, those fingers closed where that hand rests.
    GripTarget TargetOf(const RecordedHand& hand) {
        GripTarget target = Held(hand);
        if (!hand.AmongTheOther) return target;
        for (const RecordedHand& first : RecordedGrips) {
            if (first.Check != hand.Check || first.AmongTheOther) continue;
            HandRig& rig = RigOf(first);
            const HandAngles closed = SolvedAtEach(rig, first.Hand, {Vector3()}, target, first.Request).front();
            PlaceHand(rig, first.Hand);
            PoseJoints(rig, closed);
            target.BlockWith(rig);
        }
        return target;
    }

    GripMetrics::Result Measured(const RecordedHand& hand, Vector3 offset, const HandAngles& angles,
                                 const GripTarget& target) {
        HandRig& rig = RigOf(hand);
        PlaceHand(rig, {hand.Hand.Position + offset, hand.Hand.Rotation});
        PoseJoints(rig, angles);
        GripTarget measured = target;
        return GripMetrics::Measure(&rig, &measured);
    }

    EaseWorst Sweep(const RecordedHand& hand) {
        const GripTarget target = TargetOf(hand);
        const std::vector<Vector3> offsets = PlacesRoundTheRest();
        const std::vector<HandAngles> solved = SolvedAtEach(RigOf(hand), hand.Hand, offsets, target, hand.Request);
        EaseWorst worst;
        for (std::size_t place = 0; place < offsets.size(); ++place) {
            const GripMetrics::Result held = Measured(hand, offsets[place], solved[place], target);
            worst.AddAnswer(held, hand.Request, Millimetres(offsets[place]));
            if (offsets[place] == Vector3()) worst.RestDepth = held.Pen;
        }
        for (std::size_t from = 0; from < offsets.size(); ++from) {
            for (std::size_t to = from + 1; to < offsets.size(); ++to) {
                if (Vector3::Distance(offsets[from], offsets[to]) > Neighbours) continue;
                for (const float share : EaseShares) {
                    const HandAngles eased = Blended(solved[from], solved[to], share);
                    worst.AddEase(Measured(hand, offsets[to], eased, target), hand.Request,
                                  fmt::format("{} of the way from {} to {}", share, Millimetres(offsets[from]),
                                              Millimetres(offsets[to])));
                }
            }
        }
        return worst;
    }

    HandRig right;
    HandRig left;
};

// Where a hand comes to rest turns on frame times and on where the body's stride or the view's sway has carried it, by
// up to a millimetre either way, and each place has its own answer, which the drawn hand eases to from the last. Every
// hand of every grip is solved at each place round where it was found resting, and eased between the answers of
// neighbouring places a quarter, half and three quarters of the way. Round the spear's shaft a body's second thumb
// chose between shapes whose roots turned 40-70 degrees apart at places half a millimetre apart, and eased from one to
// the other its tip stood up to 5.6 mm off the shaft: the finger check read it so at random. Every thumb keeps its tip
// within the limit through every ease, but for the hands listed; the fingers' widest gap is shown beside it. No answer
// lies deeper in the item than the fingers check allows, but for the hands listed as deep.
TEST_P(EasedGripsTest, EveryHandsThumbKeepsItsTipOnTheItemAsItEasesBetweenNeighbouringPlaces) {
    ASSERT_TRUE(right.Valid && left.Valid);
    for (const RecordedHand& hand : RecordedGrips) {
        if (hand.Check != GetParam()) continue;
        const EaseWorst worst = Sweep(hand);
        const std::string name = fmt::format("{} {}", hand.Check, hand.Left ? "left" : "right");
        const Unmet* unmet = UnmetFor(Unmets, hand);
        const Unmet* deep = UnmetFor(DeepUnmets, hand);
        std::printf("%s\n",
                    fmt::format("{:24} answers {:4.1f} mm, eased thumb tip {:4.1f} mm ({} of {} over), "
                                "fingers {:4.1f} mm ({}), depth {:4.2f} mm at the rest, {:4.2f} at worst{}{}",
                                name, worst.Answers * Mm, worst.Thumb * Mm, worst.ThumbOff, worst.Eases,
                                worst.Fingers.Gap * Mm, worst.Fingers.Part, worst.RestDepth * Mm, worst.Depth * Mm,
                                unmet ? fmt::format(": unmet, listed at {:.1f} mm", unmet->WorstMm) : "",
                                deep ? fmt::format(": deep, listed at {:.1f} mm", deep->WorstMm) : "")
                        .c_str());
        RecordProperty(name,
                       fmt::format("thumb tip {:.1f} mm, fingers {:.1f} mm ({}), depth {:.1f} mm", worst.Thumb * Mm,
                                   worst.Fingers.Gap * Mm, worst.Fingers.Part, worst.Depth * Mm));
        if (unmet) {
            ExpectAsListed(*unmet, worst.Thumb, worst.ThumbOff > 0, "thumb tip", name, worst.WorstEase);
        } else {
            EXPECT_EQ(worst.ThumbOff, 0) << name << ", worst " << worst.WorstEase;
        }
        if (deep) {
            ExpectAsListed(*deep, worst.Depth, worst.Depth > DepthLimit, "depth", name, worst.WorstDepth);
        } else {
            EXPECT_LE(worst.Depth, DepthLimit) << name << " lies in the item, deepest " << worst.WorstDepth;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachGrip, EasedGripsTest, testing::ValuesIn(Checks()),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace OstrelKethra::Testing
