// The families of world sounds, driven by a staged client's state and events.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "shared/vehicles/VehicleFlags.h"
#include "shared/world/building/Structure.h"
#include "support/Rendering.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class WorldSoundsTest : public AudioFixture {
protected:
    void SetUp() override {
        Start({"land", "splash", "swim", "jump", "step_grass", "step_water", "demolish", "build", "barrel_break",
               "pickup", "animal_hurt", "engine_start", "car_door", "engine_idle", "engine_drive", "melee_wood"},
              0.05f);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Testing::StepFrame(Frame);
    }

    // Moves the own feet and sets the motor, for one frame.
    void Me(float y, bool grounded, bool swimming, float velY) {
        GameClient& c = Staged.Game;
        c.RenderX = 0.0f;
        c.RenderY = y;
        c.RenderZ = 0.0f;
        c.Motor.Grounded = grounded;
        c.Motor.Swimming = swimming;
        c.Motor.VelY = velY;
        Frames(1);
    }

    StructurePtr Piece(int id, StructureKind kind, float x) {
        auto piece = std::make_shared<Structure>();
        piece->Id = id;
        piece->Kind = kind;
        piece->X = x;
        piece->Y = StagedClient::GroundLevel;
        return piece;
    }
};

TEST_F(WorldSoundsTest, AFallThatEndsInTheWaterDoesNotLandAshore) {
    Me(12.0f, false, false, -8.0f);
    Me(11.0f, false, false, -8.0f);
    Me(10.0f, false, true, -8.0f);  // Into the water: a splash.
    Me(10.0f, false, true, 0.0f);
    Me(10.0f, true, false, 0.0f);  // Out onto the shore.
    EXPECT_EQ(Played("splash"), 1);
    EXPECT_EQ(Played("land"), 0);
    // A fall onto the ground still lands.
    Me(13.0f, false, false, -9.0f);
    Me(10.0f, false, false, -9.0f);
    Me(10.0f, true, false, 0.0f);
    EXPECT_EQ(Played("land"), 1);
}

TEST_F(WorldSoundsTest, APieceBreaksAudiblyOnlyAfterABlow) {
    GameClient& c = Staged.Game;
    for (const auto& [id, x] : {std::pair{1, 3.0f}, {2, 3.0f}, {3, 30.0f}, {4, 50.0f}}) {
        const StructureKind kind = id <= 2 ? StructureKind::Wall : StructureKind::Barrel;
        c.StructureAdded.Raise(*Piece(id, kind, x));
    }
    EXPECT_EQ(Played("build"), 4);  // Two for each wall; barrels are silent.
    c.Fx.Raise(FxKind::HitStructure, Vec3{0.0f, StagedClient::GroundLevel, 0.0f}, 99);
    Frames(60);
    c.StructureRemoved.Raise(1);  // One second after the blow, 3 m from it.
    Frames(60);
    c.StructureRemoved.Raise(2);  // Two seconds after: it decayed.
    c.StructureRemoved.Raise(3);
    c.StructureRemoved.Raise(4);
    EXPECT_EQ(Played("demolish"), 1);
    EXPECT_EQ(Played("barrel_break"), 1);
}

TEST_F(WorldSoundsTest, GainsInQuickSuccessionMakeOnePickupSound) {
    for (int i = 0; i < 3; ++i) {
        Staged.Game.Gained.Raise(ItemId::Wood, 5, false);
        Frames(6);
    }
    EXPECT_EQ(Played("pickup"), 1);
}

TEST_F(WorldSoundsTest, AHurtAnimalCriesAtMostEveryPointSixSeconds) {
    RemoteAnimal& boar = Staged.AddAnimal(11, AnimalKind::Boar, 5.0f, 5.0f, AnimalFlags::Male | AnimalFlags::Hurt);
    Frames(24);  // 0.4 s.
    EXPECT_EQ(Played("animal_hurt"), 1);
    Frames(24);
    EXPECT_EQ(Played("animal_hurt"), 2);
    boar.Flags = AnimalFlags::Male | AnimalFlags::Dead;
    boar.State = AnimalState::Dead;
    Frames(30);
    EXPECT_EQ(Played("animal_hurt"), 3);  // The death cry, once.
}

// An animal's calls are made in the background as soon as it comes into view, seconds before its first call.
class CallsAheadTest : public AudioFixture {
protected:
    void SetUp() override {
        for (const std::string_view group : {"deer_call", "deer_snort"}) {
            const std::string name(group);
            Resources::Register<AudioClip>("Audio/" + name, [this, name] {
                const auto make = [this] {
                    ++Made;
                    return AudioSamples{std::vector<std::int16_t>(800), 1, 8000};
                };
                return AudioClip::CreateLazy(name, make, [this] { ++Asked; });
            });
        }
        Start({});
    }

    int Asked = 0, Made = 0;
};

TEST_F(CallsAheadTest, AnAnimalInViewHasItsCallsMadeAheadOfTheFirst) {
    Staged.AddAnimal(12, AnimalKind::Deer, 5.0f, 5.0f);
    Testing::StepFrame(Frame);
    EXPECT_EQ(Asked, 2);
    EXPECT_EQ(Made, 0);
}

// Another player's shot is heard from clips made in the background: those of a shooter whose gun is unknown with the
// world, and each gun's as soon as someone is seen holding it, before the first shot.
class RemoteShotsAheadTest : public AudioFixture {
protected:
    void SetUp() override {
        for (const std::string_view group :
             {"shot_ar", "shotfar_ar", "mech_ar", "casing", "shot_rifle", "shotfar_rifle", "rack_rifle"}) {
            const std::string name(group);
            Resources::Register<AudioClip>("Audio/" + name, [this, name] {
                const auto make = [] { return AudioSamples{std::vector<std::int16_t>(800), 1, 8000}; };
                return AudioClip::CreateLazy(name, make, [this, name] { Asked.push_back(name); });
            });
        }
        Start({});
    }

    bool WasAsked(std::string_view group) const { return std::ranges::count(Asked, group) > 0; }

    std::vector<std::string> Asked;
};

TEST_F(RemoteShotsAheadTest, AGunSeenInSomeonesHandsHasItsShotMadeBeforeItIsFired) {
    for (const std::string_view group : {"shot_ar", "shotfar_ar", "mech_ar", "casing"})
        EXPECT_TRUE(WasAsked(group)) << group;
    EXPECT_FALSE(WasAsked("shot_rifle"));

    Staged.Game.Players[12] = std::make_shared<RemotePlayer>(RemotePlayer{.Id = 12, .Held = ItemId::Rifle});
    Testing::StepFrame(Frame);
    for (const std::string_view group : {"shot_rifle", "shotfar_rifle", "rack_rifle"})
        EXPECT_TRUE(WasAsked(group)) << group;
    const std::size_t asked = Asked.size();
    Testing::StepFrame(Frame);
    EXPECT_EQ(Asked.size(), asked);  // Each gun once.
}

TEST_F(WorldSoundsTest, ADriverStartsTheEngineAndSlamsTheDoor) {
    auto buggy = std::make_shared<ClientVehicle>();
    buggy->Id = 21;
    buggy->Kind = VehicleKind::Buggy;
    buggy->Visible = true;
    buggy->State.Pos = Vec3{4.0f, StagedClient::GroundLevel, 0.0f};
    auto copter = std::make_shared<ClientVehicle>(*buggy);
    copter->Id = 22;
    copter->Kind = VehicleKind::Minicopter;
    Staged.Game.Vehicles = {{21, buggy}, {22, copter}};
    Frames(2);
    EXPECT_EQ(Played("engine_start"), 0);
    buggy->Flags = copter->Flags = VehicleFlags::Driven;
    Frames(2);
    EXPECT_EQ(Played("engine_start"), 1);
    EXPECT_EQ(Played("car_door"), 2);
    EXPECT_NE(Audio->PlayedStats().find("loop:engine_idle"), std::string::npos);
}

}  // namespace
}  // namespace OstrelKethra::Client
