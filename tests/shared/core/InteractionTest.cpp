/*
 * Covers what happens when a player uses something in the world: which target is picked, which
 * hand and motion serve it, where the hand goes, how that is sent and what the prompt says. The
 * tests build a structure and an actor by hand and compare the resulting InteractInfo or its
 * point. A changed field on the structure, such as Open or Lock, is enough to change the answer,
 * so several tests modify one structure step by step and depend on that order.
 */
#include "shared/core/Interaction.h"

#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/core/Interactables.h"
#include "shared/core/UsePick.h"
#include "shared/world/building/Structure.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {
namespace {

using enum InteractMotion;

// Grip points come out of rotations and clamping, so they are compared by distance instead of
// exactly.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT((actual - expected).Length(), 1e-5f) << actual.ToString();
}

TEST(Interaction, UsesTheFreeHandOrTheNearerOne) {
    // A hatchet occupies the right hand and a bow the left, so the other one acts. With empty
    // hands a lid takes both.
    EXPECT_EQ(Interaction::HandFor(LidOpen, {.Held = ItemId::Hatchet}, {1, 1}), InteractHand::Left);
    EXPECT_EQ(Interaction::HandFor(LidOpen, {.Held = ItemId::Bow}, {-1, 1}), InteractHand::Right);
    EXPECT_EQ(Interaction::HandFor(LidOpen, {}, {1, 1}), InteractHand::Both);
    // A target 0.03 to the left still goes to the right hand, but one 0.05 to the left goes to the
    // left hand. In the second case the actor is turned to +X, so left is measured along Z.
    EXPECT_EQ(Interaction::HandFor(Keypad, {}, {-0.03f, 1}), InteractHand::Right);
    EXPECT_EQ(Interaction::HandFor(Keypad, {.Yaw = 90}, {1, 0.05f}), InteractHand::Left);
}

TEST(Interaction, PushesOrPullsADoorByTheSideThePlayerIsOn) {
    Structure door{.Id = 7, .Kind = StructureKind::Door};
    const InteractActor outside{{0, -1}};
    const InteractActor inside{{0, 1}};
    EXPECT_EQ(Interaction::ForDoor(door, outside, true),
              (InteractInfo{DoorPush, InteractHand::Right, 7, 0.48f, 0.995f, -0.095f}));
    // The side is the sign of Z relative to the door: -1 pushes, 1 pulls. A door the player may
    // not open gives DoorLocked on either motion's place.
    EXPECT_EQ(Interaction::ForDoor(door, inside, true).Motion, DoorPull);
    EXPECT_EQ(Interaction::ForDoor(door, inside, false).Motion, DoorLocked);

    door.Kind = StructureKind::ArmoredDoor;
    EXPECT_EQ(Interaction::ForDoor(door, {.Position = {0, -1}, .Held = ItemId::Rock}, true).Motion, DoorPush);
    // The armored door is shoved with empty hands, but a held rock turns this back into an
    // ordinary push.
    EXPECT_EQ(Interaction::ForDoor(door, outside, true).Motion, DoorShove);

    door.Open = true;
    EXPECT_EQ(Interaction::ForDoor(door, inside, true).Motion, DoorShutPull);
    // Both actors stand at Z = 1; once the door is open, X decides between pulling and pushing it
    // shut.
    EXPECT_EQ(Interaction::ForDoor(door, {{-2, 1}}, true).Motion, DoorShutPush);
    const Vec3 hinge{-0.64f, 0, 0.06f};
    // The door turns about its hinge, so that one point must stay where it was when the door
    // opens.
    ExpectNear(Interaction::DoorPoint(door, 0.6f, hinge), hinge);
}

TEST(Interaction, GripsALidOnTheEdgeFacingThePlayer) {
    const Structure box{.Solid = Solid::Box(SolidKind::Structure, 1, -0.5f, 0.5f, 0, 0.45f, -0.25f, 0.25f)};
    // The player at X = 2 gets the edge X = 0.5, raised to the lid height 0.45. Along the edge the
    // aimed 0.2 is clamped to 0.075, which is 30% of the half-length 0.25, so the hand stays near
    // the middle. The next case clamps -0.4 to -0.15 the same way.
    ExpectNear(Interaction::ForBox(box, LidOpen, {{2, 0}}, {0.5f, 0.2f, 0.2f}).Point(), {0.5f, 0.45f, 0.075f});
    ExpectNear(Interaction::ForBox(box, LidOpen, {{0, -2}}, {-0.4f, 0.2f, 0}).Point(), {-0.15f, 0.45f, -0.25f});
    // Without a solid there is no edge to find, so the aimed point comes back unchanged.
    ExpectNear(Interaction::ForBox({}, LidOpen, {}, {1, 2, 3}).Point(), {1, 2, 3});
}

TEST(Interaction, FollowsAWrecksPartsAsTheySwing) {
    Structure door{.Kind = StructureKind::WreckDoorL};
    const InteractInfo opening = Interaction::ForWreck(door, {}, {});
    door.Open = true;
    const InteractInfo closing = Interaction::ForWreck(door, {}, {});
    EXPECT_EQ(std::pair(opening.Motion, closing.Motion), std::pair(CarDoor, CarDoorShut));
    // The grip point must move with the open door, over half a unit along X, instead of staying at
    // the closed position.
    EXPECT_LT(closing.X, opening.X - 0.5f);
    EXPECT_EQ(Interaction::ForWreck({.Kind = StructureKind::WreckHood, .Open = true}, {}, {}).Motion, Rummage);
    EXPECT_EQ(Interaction::ForWreck({.Kind = StructureKind::WreckStash}, {}, {}).Motion, CabinSearch);
}

TEST(Interaction, AShortOrUnknownTailIsNoInteraction) {
    const InteractInfo sent{SackNudge, InteractHand::Both, -5, 1, 2, 3};
    ByteWriter writer;
    Interaction::WriteTail(writer, sent);
    ByteReader whole(writer.Bytes());
    // The point is not taken from the tail; the reader's caller supplies it.
    EXPECT_EQ(Interaction::ReadTail(whole, sent.Point()), sent);

    const std::vector<std::uint8_t> tails[] = {
        {1, 0, 9, 0, 0}, {0, 0, 9, 0, 0, 0}, {21, 0, 9, 0, 0, 0}, {1, 3, 9, 0, 0, 0}};
    // The first tail is a byte short; the others have a motion or hand value that is not accepted.
    // Such input gives the default InteractInfo and no exception.
    for (const auto& tail : tails) {
        ByteReader reader(tail);
        EXPECT_EQ(Interaction::ReadTail(reader, sent.Point()), InteractInfo{});
    }
}

TEST(UsePick, PrefersTheRayThenTheAimThenNearness) {
    const auto near = [](float angle, float distance) {
        return UseCandidate{.Source = UseSource::Strip, .AngleDeg = angle, .Distance = distance, .Proximity = true};
    };
    // A ray hit beats a closer strip candidate. Angles 0.0005 apart count as equal, so distance
    // decides, while 0.002 apart the smaller angle wins. At 20 and 90 degrees both lie outside the
    // cone and the nearer one is taken. Source None is never chosen, which leaves -1.
    const std::pair<std::vector<UseCandidate>, int> cases[] = {
        {{near(0, 0.5f), UseCandidate::Ray(UseSource::Aimed, 2.5f, 1)}, 1},
        {{near(5.0f, 2), near(5.0005f, 1)}, 1},
        {{near(5.002f, 1), near(5.0f, 2), near(40, 0.1f)}, 1},
        {{near(20, 2), near(90, 1)}, 1},
        {{UseCandidate::Ray(UseSource::None, 1, 1)}, -1},
    };
    for (const auto& [candidates, chosen] : cases) EXPECT_EQ(UsePick::Choose(candidates, UsePick::AimCone), chosen);
}

TEST(Interactables, WordTheirPrompts) {
    using Kind = StructureKind;
    // Lock means different things by kind: on the supply crate 1 says it is still in the air, on
    // the smelter it is the heat in percent.
    const std::pair<Structure, const char*> cases[] = {
        {{.Kind = Kind::SupplyCrate, .Lock = 1}, "Груз с самолёта: ещё в воздухе"},
        {{.Kind = Kind::SupplyCrate}, "[E] Вскрыть: груз с самолёта"},
        {{.Kind = Kind::WreckHood}, "[E] Открыть: капот"},
        {{.Kind = Kind::WreckHood, .Open = true}, "[E] Обыскать: капот"},
        {{.Kind = Kind::WreckTrunk, .Open = true}, "[E] Закрыть: багажник"},
        {{.Kind = Kind::Barrel}, "Разбейте: бочка"},
        {{.Kind = Kind::Smelter, .Open = true, .Lock = 50}, "[E] Плавильня греется: 50% — ящик вот-вот вскроется"},
    };
    for (const auto& [structure, hint] : cases) EXPECT_EQ(Interactables::Hint(structure, false), hint);
    EXPECT_EQ(Interactables::Hint({.Kind = Kind::Strongbox}, true), "Подобрать: запертый ящик");
    // A door has no hint here, which is nullopt and not an empty text.
    EXPECT_EQ(Interactables::Hint({.Kind = Kind::Door}, false), std::nullopt);
}

}  // namespace
}  // namespace OstrelKethra::Shared
