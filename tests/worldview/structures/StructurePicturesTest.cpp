/*
 * Builds small scenes with the world view fixture and photographs them onto contact sheets; no
 * test here checks a value of its own. Each one adds pieces, lets time pass with Run until they
 * have the look it wants, and then calls Shoot, which aims the camera and adds a screenshot to the
 * shared Sheet. Saving comes last, since a sheet holds only what was shot before it.
 */
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/Placement.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

using enum StructureKind;

class StructurePictures : public WorldViewFixture {
protected:
    void SetUp() override {
        // The skip returns before the fixture builds a world. GoogleTest then leaves out the test
        // body but still calls TearDown.
        if (!Testing::PicturesWanted()) GTEST_SKIP();
        WorldViewFixture::SetUp();
    }

    // Two cells wide, with doors in its south wall and a furnace inside.
    void AddHouse(int x, BuildGrade grade, StructureKind door, StructureKind wideDoor) {
        // A cell is 3 units wide, so a house at column 4 stands from 12 to 18, with its back wall
        // at z = 3. The front edge stays free for the two doorways.
        for (const int column : {x, x + 1}) {
            Add(Foundation, {column, 0}, grade);
            Add(Wall, {column, 1}, grade);
            Add(Roof, {column, 0}, grade, 0, 1);
        }
        Add(Wall, {x, 0}, grade, Build::EdgeAlongZ);
        Add(WindowWall, {x + 2, 0}, grade, Build::EdgeAlongZ);
        Add(Shutters, {x + 2, 0}, grade, Build::EdgeAlongZ);
        Add(Doorway, {x, 0}, grade);
        Change(Add(door, {x, 0}), [](auto& update) { update.Lock = DoorLocks::HasCode; });
        Add(StructureDefs::FrameOf(wideDoor), {x + 1, 0}, grade);
        SetOpen(Add(wideDoor, {x + 1, 0}), grade == BuildGrade::Straw);
        // An open furnace is a burning one, which gives the inside view its fire.
        SetOpen(Add(Furnace, {x, 0}, grade, 1), true);
    }

    // Heights count from the deck, so an eye at 1.7 is really at DeckY + 1.7. Nothing here calls
    // Run: a change that needs frames to show must get them before the shot.
    void Shoot(std::string label, Vector3 eye, Vector3 target) {
        LookFrom(eye + Vector3::Up * DeckY, target + Vector3::Up * DeckY);
        Sheet.Add(std::move(label), Testing::CaptureScreen(640, 400));
    }

    Testing::ContactSheet Sheet{3};
};

TEST_F(StructurePictures, Grades) {
    // Indexed by the number of the grade, so the rows must keep the order of BuildGrade and a new
    // grade needs a row of its own.
    const std::pair<StructureKind, StructureKind> doors[] = {{Door, DoubleDoor},
                                                             {Door, DoubleDoor},
                                                             {MetalDoor, GarageDoor},
                                                             {MetalDoor, DoubleMetalDoor},
                                                             {ArmoredDoor, GarageDoor}};
    for (const BuildGrade grade : EnumValues<BuildGrade>()) {
        const auto [door, wideDoor] = doors[static_cast<int>(grade)];
        AddHouse(4 * static_cast<int>(grade), grade, door, wideDoor);
    }
    // Longer than the three seconds after which unchanged chunks with enough pieces are merged, so
    // the houses can be seen as merged meshes.
    Run(4.0f);
    for (const BuildGrade grade : EnumValues<BuildGrade>()) {
        // Four columns of 3 units each: the house of grade 2 starts at column 8, which is x = 24.
        const float x = 12.0f * static_cast<float>(grade);
        const std::string name(NameOf(grade));
        Shoot(name, {x + 7.5f, 1.7f, -4.0f}, {x + 3.5f, 1.4f, 0.5f});
        Shoot(name + ", behind", {x - 2.5f, 4.5f, 7.0f}, {x + 2.5f, 1.8f, 2.0f});
        Shoot(name + ", inside", {x + 5.3f, 1.6f, 0.8f}, {x, 1.1f, 2.0f});
    }
    Sheet.Save("structure_grades");
}

TEST_F(StructurePictures, Deployables) {
    int x = 0;
    for (const StructureKind kind :
         {Furnace, Campfire, Box, LargeBox, Workbench1, Cupboard, Bag, Turret, Grave, Recycler, Smelter, SupplyCrate}) {
        Add(Foundation, {x, 0}, BuildGrade::Stone);
        // The increment comes after the foundation has used x, so both land in the same cell and
        // the next kind gets the next one.
        const int id = Add(kind, {x++, 0}, BuildGrade::Wood, 2);
        Change(id, [kind](auto& update) {
            update.Open = true;
            update.Lock = kind == Smelter ? 70 : 0;
        });
    }
    // Short of the three seconds that merging takes, so the pieces still draw themselves.
    Run(2.5f);
    for (const float dayTime : {0.5f, 0.0f}) {
        View->DayTimeOverride = dayTime;
        // Each middle is the border between two cells, so six pictures cover the twelve kinds in
        // pairs: 3 shows cells 0 and 1. The last pair, the smelter and the supply crate, is taken
        // from further back.
        for (const float middle : {3.0f, 9.0f, 15.0f, 21.0f, 27.0f, 33.0f})
            Shoot({}, {middle + 0.5f, 1.9f, middle > 30.0f ? -4.0f : -1.8f}, {middle, 0.8f, 1.5f});
    }
    Sheet.Save("structure_deployables");
}

TEST_F(StructurePictures, ATurretFiring) {
    View->DayTimeOverride = 0.76f;
    Add(Foundation, {0, 0}, BuildGrade::Stone);
    const int id = Add(Turret, {0, 0}, BuildGrade::Wood, 1);
    Run(0.5f);
    for (int shot = 0; shot < 3; ++shot) {
        Server.Say(ToClient::Turrets{{{.Id = id, .Yaw = 60.0f, .Pitch = -5.0f}}});
        // Worked out from the same yaw and pitch as were just sent, so the flash sits at the end
        // of the turned barrel.
        const Vec3 muzzle = TurretRules::Muzzle(*Server.Client.FindStructure(id), 60.0f, -5.0f);
        Server.Say(ToClient::Fx{.Kind = FxKind::Shot, .Pos = muzzle, .Source = TurretRules::FxSourceBase + id});
        // A single frame, to catch the shot while it is fresh; the longer run after the picture
        // separates it from the next.
        Run(FrameSeconds);
        Shoot(shot == 0 ? "fire" : "", {3.4f, 1.4f, -0.4f}, {1.5f, 1.0f, 1.5f});
        Run(0.12f);
    }
    Sheet.Save("structure_turret");
}

TEST_F(StructurePictures, GhostsRubbleAndNeighbours) {
    View->DayTimeOverride = 0.5f;
    AddHouse(0, BuildGrade::Wood, Door, DoubleDoor);
    // The floor in front of the house, on which the two neighbours stand later.
    Add(Foundation, {0, -1}, BuildGrade::Metal);
    // Spans x = 6 to 9, so the rubble picture aims at its middle, 7.5.
    const int wall = Add(Wall, {2, 0});
    Run(1.0f);
    Shoot("lock", {2.4f, 1.5f, -1.6f}, {1.7f, 1.3f, 0.0f});
    for (const bool valid : {true, false}) {
        View->ShowGhost(valid ? Foundation : Wall, Placement{.X = 4.5f, .Y = DeckY, .Z = -1.5f}, valid);
        Shoot("ghost", {8.0f, 2.0f, -5.5f}, {4.0f, 0.5f, -1.0f});
    }
    View->ShowGhost(Foundation, Placement{.X = 4.5f, .Y = DeckY + 2.2f, .Z = -1.5f}, true);
    Shoot("ghost on legs", {9.0f, 1.5f, -6.5f}, {4.5f, 0.5f, -1.5f});
    View->HideGhost();
    Remove(wall);
    Run(0.25f);
    Shoot("rubble", {9.0f, 1.6f, -4.0f}, {7.5f, 1.0f, 0.0f});

    for (int i = 0; i < 6; ++i) {
        Server.Say(
            ToClient::Snapshot{.ServerTime = Server.Client.Clock,
                               .Own = Server.Client.Motor,
                               .Players{{.Id = 8, .Pos{0.7f, DeckY, -1.5f}, .Yaw = 150.0f, .Held = ItemId::Hatchet},
                                        {.Id = 9, .Pos{2.2f, DeckY, -1.5f}, .Yaw = 230.0f, .Held = ItemId::Crossbow}}});
        Run(0.1f);
    }
    Shoot("neighbours", {1.5f, 1.5f, -4.2f}, {1.5f, 1.0f, -1.5f});
    Sheet.Save("structure_details");
}

}  // namespace
}  // namespace OstrelKethra::Client
