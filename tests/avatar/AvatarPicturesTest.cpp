// Contact sheets of a driven body in each state it is shown in, to look at.
#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <span>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleDefs.h"
#include "support/Picture.h"
#include "support/TestWorlds.h"
#include "vehicles/VehicleArt.h"
#include "vehicles/rigs/BuggyRig.h"
#include "vehicles/rigs/CopterRig.h"
#include "vehicles/rigs/TruckRig.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using AvatarPictures = AvatarFixture<RenderTest>;

constexpr float SlopeDegrees = 20.0f;
constexpr float WalkingSpeed = 2.5f;  // m/s: fast enough to cut a get-up short.

// Bodies that no camera sees are not animated.
void Watch() {
    AddCamera({2.0f, 2.0f, -5.0f}, {0.0f, 1.0f, 2.0f});
}

Picture Shot(Node& subject, float yaw = 215.0f, float zoom = 1.0f) {
    return Photograph(subject, {.Width = 360, .Height = 420, .Yaw = yaw, .Pitch = 12.0f, .Zoom = zoom, .Ground = true});
}

// A slab of ground under the slope, so that the picture shows what the feet stand on.
Node* SlopeSlab(Node* parent) {
    const MaterialPtr material = Material::Create("OstrelLit");
    material->SetColor("_BaseColor", {0.42f, 0.40f, 0.33f});
    Node* slab = MeshRenderer::Create("Slope", parent, Primitives::Cube(), material)->GetNode();
    slab->SetLocalScale({3.0f, 0.1f, 2.0f});
    slab->SetLocalEulerAngles({0.0f, 0.0f, SlopeDegrees});
    slab->SetLocalPosition({0.0f, -0.05f / std::cos(SlopeDegrees * DegToRad), 0.0f});
    return slab;
}

TEST_F(AvatarPictures, StandingRunningCrouchingKnockedAndDead) {
    if (!PicturesWanted()) GTEST_SKIP();
    ContactSheet sheet(4);
    const Shared::BareWorld flat;
    Watch();
    Node* stage = Node::Create("Stage");
    // The body runs along +z at `speed`; the stage moves back so that it stays in the frame.
    const auto take = [&](std::string label, auto&& setUp, int frames, float speed, float yaw) {
        stage->DestroyChildren();
        stage->SetPosition({});
        PlayerAvatar& avatar = Spawn(1, CharacterLibrary::DefaultPlayerLook, stage);
        avatar.SetWorld(&flat.World);
        Drive(1, Frame, true);
        setUp(avatar);
        for (int i = 0; i < frames; ++i) {
            Body.Z += speed * Frame;
            Drive(1, Frame, true);
        }
        stage->SetPosition({0.0f, 0.0f, -Body.Z});
        sheet.Add(std::move(label), Shot(*stage, yaw));
    };
    const auto none = [](PlayerAvatar&) {};
    const auto use = [](FxKind kind) { return [kind](PlayerAvatar& avatar) { avatar.OnUse(kind); }; };
    take("standing", none, 60, 0.0f, 215.0f);
    take("running", none, 90, 5.0f, 260.0f);
    take(
        "crouching", [&](PlayerAvatar&) { Body.Crouched = true; }, 60, 0.0f, 215.0f);
    take(
        "aim turned 60 degrees", [&](PlayerAvatar&) { Body.Yaw = 60.0f; }, 20, 0.0f, 215.0f);
    take(
        "knocked down", [&](PlayerAvatar&) { Body.Knocked = true; }, 150, 0.0f, 260.0f);
    take(
        "dead", [&](PlayerAvatar&) { Body.Dead = true; }, 150, 0.0f, 260.0f);
    take("eating, at the mouth", use(FxKind::Eat), 16, 0.0f, 240.0f);
    take("drinking", use(FxKind::Drink), 40, 0.0f, 240.0f);
    take("healing", use(FxKind::Heal), 40, 0.0f, 215.0f);
    take("building", use(FxKind::Build), 18, 0.0f, 240.0f);
    sheet.Save("avatar_states");
}

// The frames of the fall in which the arms let go of the item, and the body lying dead: the hands must not fly out.
TEST_F(AvatarPictures, DyingWithAnItemInHand) {
    if (!PicturesWanted()) GTEST_SKIP();
    InstallHeldModels();
    ContactSheet sheet(7);
    const Shared::BareWorld flat;
    Watch();
    Node* stage = Node::Create("Stage");
    constexpr int Shown[]{0, 2, 5, 10, 20, 150};  // Frames after the death.
    struct Held {
        const char* Name;
        ItemId Item;
    };
    for (const Held held :
         {Held{"spear", ItemId::Spear}, Held{"rifle", ItemId::AssaultRifle}, Held{"pickaxe", ItemId::Pickaxe}}) {
        stage->DestroyChildren();
        PlayerAvatar& avatar = Spawn(1, CharacterLibrary::DefaultPlayerLook, stage);
        avatar.SetWorld(&flat.World);
        Body.Held = held.Item;
        Drive(40, Frame, true);
        Body.Dead = true;
        int frame = 0;
        for (const int shown : Shown) {
            for (; frame < shown; ++frame) Drive(1, Frame, true);
            sheet.Add(fmt::format("{}, dead {} frames", held.Name, shown), Shot(*stage, 260.0f));
        }
        sheet.Add(fmt::format("{}, dead, from its head", held.Name), Shot(*stage, 170.0f));
    }
    sheet.Save("avatar_dying");
}

// A body knocked down with an item in hand getting up, one that walks off and one that jumps as it gets up, and a dead
// one born again standing: nothing may leap.
TEST_F(AvatarPictures, GettingUpAndBornAgainWithAnItemInHand) {
    if (!PicturesWanted()) GTEST_SKIP();
    InstallHeldModels();
    ContactSheet sheet(6);
    const Shared::BareWorld flat;
    Watch();
    Node* stage = Node::Create("Stage");
    struct Back {
        const char* Name;
        bool Knocked;
        int WalksFrom;  // Frames after the knock-down ends; never for none.
        int JumpsAt;    // Likewise.
        int Shown[6];   // Frames after the knock-down ends, or after coming back to life.
    };
    constexpr int Never = 1 << 20;
    constexpr Back Backs[]{{"getting up", true, Never, Never, {0, 1, 30, 70, 110, 150}},
                           {"walking off", true, 54, Never, {54, 60, 66, 76, 90, 110}},
                           {"jumping", true, Never, 30, {30, 34, 40, 52, 64, 90}},
                           {"born again", false, Never, Never, {0, 1, 3, 10, 30, 60}}};
    for (const ItemId item : {ItemId::Spear, ItemId::AssaultRifle}) {
        const char* name = item == ItemId::Spear ? "spear" : "rifle";
        for (const Back& back : Backs) {
            stage->DestroyChildren();
            PlayerAvatar& avatar = Spawn(1, CharacterLibrary::DefaultPlayerLook, stage);
            avatar.SetWorld(&flat.World);
            Body.Held = item;
            Body.Yaw = 90.0f;  // Knocked backward, the body lies turned from the aim.
            Body.X = Body.Y = Body.Z = 0.0f;
            Drive(40, Frame, true);
            (back.Knocked ? Body.Knocked : Body.Dead) = true;
            Drive(150, Frame, true);
            (back.Knocked ? Body.Knocked : Body.Dead) = false;
            float rising = Shared::GameConfig::JumpSpeed;
            int frame = 0;
            for (const int shown : back.Shown) {
                for (; frame <= shown; ++frame) {
                    if (frame >= back.WalksFrom) Body.X += WalkingSpeed * Frame;  // Along the aim.
                    if (frame >= back.JumpsAt) {
                        Body.Y = Max(0.0f, Body.Y + rising * Frame);
                        rising += Shared::GameConfig::Gravity * Frame;
                    }
                    Drive(1, Frame, true);
                }
                sheet.Add(fmt::format("{}, {} {} frames", name, back.Name, shown), Shot(*stage, 350.0f));
            }
        }
    }
    sheet.Save("avatar_getting_up");
}

TEST_F(AvatarPictures, OnASlopeAndSwimming) {
    if (!PicturesWanted()) GTEST_SKIP();
    ContactSheet sheet(3);
    const float rise = std::tan(SlopeDegrees * DegToRad);
    const Shared::BareWorld slope([rise](float x, float) { return x * rise; });
    Watch();
    Node* stage = Node::Create("Stage");
    SlopeSlab(stage);
    PlayerAvatar& standing = Spawn(1, CharacterLibrary::DefaultPlayerLook, stage);
    standing.SetWorld(&slope.World);
    Drive(60, Frame, true);
    sheet.Add("across a 20 degree slope", Shot(*stage, 200.0f));
    sheet.Add("across a 20 degree slope, behind", Shot(*stage, 160.0f));
    const Bounds feet({0.0f, 0.25f, 0.0f}, {1.0f, 0.6f, 1.0f});
    sheet.Add("the feet on the slope",
              Photograph(*stage, {.Width = 360, .Height = 420, .Yaw = 180.0f, .Pitch = 5.0f, .Frame = feet}));
    stage->DestroyNow();

    const Shared::BareWorld sea(-4.0f);
    Node* water = Node::Create("Water");
    PlayerAvatar& swimmer = Spawn(2, CharacterLibrary::DefaultPlayerLook, water);
    swimmer.SetWorld(&sea.World);
    Body.Swimming = true;
    Body.Y = -1.3f;
    for (int i = 0; i < 120; ++i) {
        Body.Z += 1.2f * Frame;
        Drive(1, Frame, true);
    }
    water->SetPosition({0.0f, 0.0f, -Body.Z});
    sheet.Add("swimming", Shot(*water, 260.0f));
    sheet.Save("avatar_ground_and_water");
}

TEST_F(AvatarPictures, SeatedInEachVehicle) {
    if (!PicturesWanted()) GTEST_SKIP();
    RegisterWorldContent();
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    const Shared::BareWorld ground;
    Watch();
    ContactSheet sheet(3);
    const auto seat = [&](VehicleRig&& rig, VehicleKind kind) {
        ClientVehicle vehicle{.Kind = kind, .State = VehicleState::At(0, VehicleDefs::Get(kind).RideHeight, 0, 0)};
        rig.Animate({vehicle, ground.World, Frame});
        for (std::size_t index = 0; index < rig.Seats.size() && index < 2; ++index) {
            PlayerAvatar& avatar = Spawn(static_cast<int>(index) + 1, CharacterLibrary::DefaultPlayerLook, rig.Root);
            avatar.SetWorld(&ground.World);
            DriveSeated(*rig.Seats[index], static_cast<int>(index), 30);
        }
        sheet.Add(std::string(NameOf(kind)), Shot(*rig.Root, 215.0f, 1.2f));
        sheet.Add(std::string(NameOf(kind)) + " side", Shot(*rig.Root, 280.0f, 1.2f));
    };
    seat(BuggyRig(nullptr, art), VehicleKind::Buggy);
    seat(CopterRig(nullptr, art), VehicleKind::Minicopter);
    seat(TruckRig(nullptr, ArtLibrary::Instance(), art.RustSheet), VehicleKind::Truck);
    sheet.Save("avatar_seated");
}

constexpr int IntoShown[]{-1, 0, 4, 10, 18, 30};  // Frames after the body sits or swims.
// Out of the water the swimming pose eases out over 24 frames, and then the arms take the rifle over 27 more.
constexpr int OutShown[]{-1, 20, 26, 34, 42, 56};

// A rifle carried into the buggy's driving seat and into the water: the arms ease out of the hold into the seat's pose
// and the swimming clip's, and back onto the rifle out of the water, rather than leaping there in a frame.
TEST_F(AvatarPictures, IntoASeatAndIntoAndOutOfTheWaterWithAnItemInHand) {
    if (!PicturesWanted()) GTEST_SKIP();
    InstallHeldModels();
    RegisterWorldContent();
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    const Shared::BareWorld sea(-4.0f);
    Watch();
    ContactSheet sheet(6);
    const auto show = [&](Node& subject, const char* what, auto&& drive, std::span<const int> frames = IntoShown) {
        int frame = -1;
        for (const int shown : frames) {
            for (; frame <= shown; ++frame) drive(frame);
            sheet.Add(fmt::format("{}, {} frames", what, shown), Shot(subject, 240.0f, 1.2f));
        }
    };
    {
        BuggyRig rig(nullptr, art);
        ClientVehicle vehicle{.Kind = VehicleKind::Buggy,
                              .State = VehicleState::At(0, VehicleDefs::Get(VehicleKind::Buggy).RideHeight, 0, 0)};
        const Shared::BareWorld ground;
        rig.Animate({vehicle, ground.World, Frame});
        PlayerAvatar& avatar = Spawn(1, CharacterLibrary::DefaultPlayerLook, rig.Root);
        avatar.SetWorld(&ground.World);
        Body.Held = ItemId::AssaultRifle;
        Body.X = -1.6f;
        Body.Yaw = 90.0f;
        Drive(40, Frame, true);
        show(*rig.Root, "into the buggy", [&](int frame) {
            if (frame < 0) return Drive(1, Frame, true);
            DriveSeated(*rig.Seats[0], 0, 1);
        });
        avatar.SetWorld(nullptr);
        Despawn();
    }
    Node* water = Node::Create("Water");
    PlayerAvatar& swimmer = Spawn(2, CharacterLibrary::DefaultPlayerLook, water);
    swimmer.SetWorld(&sea.World);
    Body.Held = ItemId::AssaultRifle;
    Body.Y = -1.3f;
    Drive(40, Frame, true);
    show(*water, "into the water", [&](int frame) {
        Body.Swimming = frame >= 0;
        Drive(1, Frame, true);
    });
    Drive(60, Frame, true);
    show(
        *water, "out of the water",
        [&](int frame) {
            Body.Swimming = frame < 0;
            Drive(1, Frame, true);
        },
        OutShown);
    sheet.Save("avatar_entries");
}

// The spear drawn out of empty hands, taken where the hand hangs and carried onto its way out over the shoulder, then
// changed for the machete, taken at the hip where the spear was put away, from behind the body's right shoulder.
TEST_F(AvatarPictures, DrawingOutOfEmptyHandsAndChangingItems) {
    if (!PicturesWanted()) GTEST_SKIP();
    InstallHeldModels();
    Watch();
    ContactSheet sheet(6);
    PlayerAvatar& avatar = Spawn(1, CharacterLibrary::BotLook);
    Body.Held = ItemId::None;
    Drive(40, Frame, true);
    const auto show = [&](ItemId item, const char* what, std::initializer_list<int> frames) {
        Body.Held = item;
        int frame = 0;
        for (const int shown : frames) {
            for (; frame <= shown; ++frame) Drive(1, Frame, true);
            sheet.Add(fmt::format("{}, {} frames", what, shown), Shot(*avatar.Model(), 150.0f));
        }
    };
    show(ItemId::Spear, "the spear drawn", {0, 2, 4, 6, 9, 12, 15, 19, 40});
    show(ItemId::Machete, "changed for the machete", {0, 8, 16, 17, 18, 20, 23, 27, 36});
    sheet.Save("avatar_drawing");
}

}  // namespace
}  // namespace OstrelKethra::Testing
