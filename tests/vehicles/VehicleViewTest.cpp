/*
 * Drives the vehicle view, its cameras and its rigs in a small scene and checks what ends up
 * drawn. The view tests send add and remove messages through a scripted server, change the
 * client's copy of a vehicle directly, render a frame and then look the resulting nodes up by
 * name. Because the view keeps models, marks and puffs from one frame to the next, the order of
 * messages and frames matters in them. The camera tests need no view: they update a chase camera
 * around one buggy. The remaining tests build rigs directly, to count what shows at a distance and
 * to save pictures when these are wanted.
 */
#include "vehicles/VehicleView.h"

#include <gtest/gtest.h>

#include <optional>

#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "settings/Convert.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFlags.h"
#include "shared/world/wrecks/WreckShapes.h"
#include "support/MeshChecks.h"
#include "support/Rendering.h"
#include "support/SceneQueries.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"
#include "support/TestWorlds.h"
#include "vehicles/VehicleModels.h"
#include "vehicles/rigs/BuggyRig.h"
#include "vehicles/rigs/CopterRig.h"
#include "vehicles/rigs/TruckRig.h"

namespace OstrelKethra::Client {
namespace {

using Testing::Near;
using Testing::ShownNodes;

// One frame at 60 Hz in seconds, so a loop of 30 renders covers half a second.
constexpr float Frame = 1.0f / 60;
// A second player beside ScriptedServer::OwnId. The tests also use Rider + 1 and Rider + 5 as
// further players, so none of these may equal the own id.
constexpr int Rider = 21;

// The view is optional so that it can be made in the constructor's body, once the server has
// welcomed the client. Members are destroyed in reverse order, so the view goes before the server
// whose client it was given.
class VehicleViewTest : public Testing::SceneTest {
protected:
    VehicleViewTest() {
        Server.Welcome();
        View.emplace(Server.Client, World, nullptr);
    }

    // Announces a vehicle at full health, at ride height over the ground at the origin, and marks
    // it as in sight. The result is the client's own copy, which tests change without sending
    // another message. Some keep it while they add a second vehicle, so the client must not move
    // its vehicles in memory.
    ClientVehicle& Add(int id, VehicleKind kind = VehicleKind::Buggy) {
        const VehicleDef& def = VehicleDefs::Get(kind);
        Server.Say(ToClient::VehicleAdd{id, kind, 0, def.MaxHp,
                                        VehicleState::At(0, Server.Client.Field->Sample(0, 0) + def.RideHeight, 0, 0)});
        ClientVehicle& vehicle = *Server.Client.FindVehicle(id);
        vehicle.Visible = true;
        return vehicle;
    }

    // The view poses its nodes first and the scene steps after it, so whatever reads the scene
    // next sees this frame's poses.
    void Render() {
        View->Render(Frame, ToVector3(Server.Client.RenderPos()), Hidden);
        Scene::Step(Frame);
    }

    std::size_t Shown(std::string_view name) { return ShownNodes(*World, name).size(); }
    // The vehicle must already be added and must have a node of that name with a renderer, since
    // nothing is checked on the way.
    Renderer& PartOf(int id, std::string_view name) {
        return *View->RootOf(id)->FindDeep(name)->GetComponent<Renderer>();
    }

    ScriptedServer Server;
    Node* World = Node::Create("World");
    std::optional<VehicleView> View;
    // Ids of the players not to be drawn on foot. The view replaces the contents on each render.
    std::set<int> Hidden;
};

TEST_F(VehicleViewTest, TheHandbrakeLocksTheRearWheelsAndLightsOnlyThatBuggy) {
    ClientVehicle& braking = Add(1);
    // Stands beside the first as a control: it never brakes, so its lights must stay dark.
    Add(2);
    braking.Flags = VehicleFlags::Handbrake;
    braking.State.Vel = {0, 0, 5};
    Render();
    // Nothing here integrates the velocity, so the buggy is moved by hand between the two frames.
    braking.State.Pos.Z += 0.5f;
    Render();

    // Hub0 is a front wheel and has rolled. Hub2 is a rear one, which the handbrake keeps at
    // exactly its starting rotation.
    EXPECT_NE(View->RootOf(1)->Find("Hub0/Knuckle/Spin")->LocalRotation(), Quaternion::Identity);
    EXPECT_EQ(View->RootOf(1)->Find("Hub2/Knuckle/Spin")->LocalRotation(), Quaternion::Identity);
    // The two buggies share their body mesh but not the glow, so the light's colour has to belong
    // to one vehicle alone. Setting it on something shared would light both.
    EXPECT_GT(PartOf(1, "BrakeLights").GetMaterial()->GetColor("_EmissionColor").R, 1);
    EXPECT_EQ(PartOf(2, "BrakeLights").GetMaterial()->GetColor("_EmissionColor").R, 0);
    EXPECT_EQ(PartOf(1, "Body").GetMesh(), PartOf(2, "Body").GetMesh());
}

// The model of a buggy gone that was skidding serves the next buggy, which may come skidding somewhere else.
TEST_F(VehicleViewTest, ABuggyInTheModelOfOneGoneLaysNoMarkFromWhereThatOneSkidded) {
    // Slides a buggy 1.5 m forward in three frames of half a metre, long enough to lay marks
    // between successive positions.
    const auto skid = [this](ClientVehicle& buggy) {
        buggy.Flags = VehicleFlags::Handbrake;
        buggy.State.Vel = {0, 0, 5};
        for (int frame = 0; frame < 3; ++frame) {
            buggy.State.Pos.Z += 0.5f;
            Render();
        }
    };
    skid(Add(1));
    Node* model = View->RootOf(1);
    Server.Say(ToClient::VehicleRemove{1});
    ClientVehicle& next = Add(2);
    // Proves that the model was really handed on. Without that, the marks measured below would say
    // nothing about state left over in it.
    ASSERT_EQ(View->RootOf(2), model);
    const float ride = VehicleDefs::Get(VehicleKind::Buggy).RideHeight;
    // The second buggy starts 30 m to the side, so a mark joined to the first one's last point
    // would be about 30 m long.
    next.State = VehicleState::At(30, Server.Client.Field->Sample(30, 0) + ride, 0, 0);
    skid(next);

    const MeshData& marks = World->FindDeep("SkidMarks")->GetComponent<Renderer>()->GetMesh()->Data();
    float longest = 0;
    // Marks are stored as quads of four corners, and the distance between the first and third
    // gives a quad's size. A half-metre step passes the lower limit of 0.3, while a mark bridging
    // the two buggies would break the upper limit of 2.
    for (std::size_t corner = 0; corner + 3 < marks.Positions.size(); corner += 4) {
        longest = std::max(longest, Vector3::Distance(marks.Positions[corner], marks.Positions[corner + 2]));
    }
    EXPECT_GT(longest, 0.3f) << "both buggies mark the ground";
    EXPECT_LT(longest, 2.0f);
}

TEST_F(VehicleViewTest, OnlyTheRidersOfVehiclesInSightAreSeated) {
    ClientVehicle& copter = Add(1, VehicleKind::Minicopter);
    // Seats hold player ids by seat index, so Rider sits at index 1. An id of 0 is an empty seat.
    copter.Seats = {ScriptedServer::OwnId, Rider};
    Render();
    EXPECT_EQ(Shown("Sitter"), 2u);
    const std::optional<OccupiedSeat> seat = View->TryGetSeat(Rider);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->Index, 1);
    EXPECT_FALSE(VehicleModels::FitOf(seat->Anchor)->HandL);

    // In first person the player's own figure goes and the passenger's stays, which takes the
    // count from two to one.
    View->FirstPerson = true;
    Render();
    EXPECT_EQ(Shown("Sitter"), 1u);
    // No frame is rendered after this, so TryGetSeat must look at the vehicle's present visibility
    // and not at what was last drawn.
    copter.Visible = false;
    EXPECT_FALSE(View->TryGetSeat(Rider));
}

// Nobody seated is drawn on foot, whether the vehicle is in sight or not.
TEST_F(VehicleViewTest, EveryRiderIsHiddenFromTheStreetsEachFrame) {
    ClientVehicle& copter = Add(1, VehicleKind::Minicopter);
    Add(2).Seats = {0, Rider + 1};
    copter.Seats = {ScriptedServer::OwnId, 0, Rider};
    // An id that sits nowhere. It must be gone after the first frame, which shows that the set is
    // refilled and not merely added to.
    Hidden = {Rider + 5};
    for (const bool inSight : {true, false}) {
        copter.Visible = inSight;
        Render();
        EXPECT_EQ(Hidden, (std::set<int>{ScriptedServer::OwnId, Rider, Rider + 1})) << inSight;
    }
    copter.Seats = {};
    Render();
    EXPECT_EQ(Hidden, std::set<int>{Rider + 1});
}

TEST_F(VehicleViewTest, AFrameInWhichNobodyGetsInOrOutAllocatesNothing) {
    Add(1).Seats = {ScriptedServer::OwnId, Rider};
    Add(2).Seats = {Rider + 1};
    // The first frames may allocate, for the sitters as an example. Only a later frame, with the
    // same people in the same seats, has to do without.
    Render();
    Render();
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    // Calls the view directly, since the fixture's Render would also count what the scene step
    // allocates. Inserting into a std::set allocates a node, so emptying and refilling Hidden
    // would show up here.
    View->Render(Frame, ToVector3(Server.Client.RenderPos()), Hidden);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
    EXPECT_EQ(Hidden, (std::set<int>{ScriptedServer::OwnId, Rider, Rider + 1}));
}

TEST_F(VehicleViewTest, OnlyAVehicleThatGoesBadlyDamagedLeavesSmoke) {
    // The second message for the same id brings full health again, so the buggy goes at half
    // health, too sound to smoke. One removal must also leave no buggy behind.
    Add(1).Hp = 1;
    Add(1).Hp /= 2;
    Server.Say(ToClient::VehicleRemove{1});
    Render();
    EXPECT_EQ(Shown("Buggy") + Shown("Puff"), 0u);

    Add(1).Hp = 1;
    Server.Say(ToClient::VehicleRemove{1});
    Render();
    EXPECT_EQ(Shown("Puff"), 14u);
}

TEST_F(VehicleViewTest, AbsurdSpeedAndHealthDoNotHangTheFrame) {
    ClientVehicle& buggy = Add(1);
    // The square of 1e30 is beyond the range of a float, so a plainly computed speed becomes
    // infinite. The frame must still end, and the wheel's rotation must stay finite.
    buggy.Hp = -MaxFloat;
    buggy.State.Vel = {1e30f, 0, 1e30f};
    Render();
    EXPECT_TRUE(View->RootOf(1)->FindDeep("Spin")->LocalRotation().IsFinite());
}

TEST_F(VehicleViewTest, ACrashRaisesDustAndCrumplesTheBodyForAMoment) {
    Add(1);
    // The normal lies along Z, so the body shortens along Z alone and its width stays exactly 1.
    View->OnCrash({.VehicleId = 1, .Point{}, .Normal = {0, 0, -1}, .Strength = 7.5f});
    Render();
    EXPECT_EQ(Shown("Puff"), 6u);
    EXPECT_LT(View->RootOf(1)->LocalScale().Z, 0.98f);
    EXPECT_EQ(View->RootOf(1)->LocalScale().X, 1);
    // After half a second the scale must be exactly one again, not just close, or a little of the
    // dent would stay for good.
    for (int frame = 0; frame < 30; ++frame) Render();
    EXPECT_EQ(View->RootOf(1)->LocalScale(), Vector3::One);
}

// The meshes that every buggy and minicopter share are made with the view, while the world is built: the message that
// brings the first vehicle of a kind makes only what each vehicle of that kind makes of its own.
TEST_F(VehicleViewTest, TheFirstVehicleOfAKindMakesOnlyItsOwnMeshes) {
    const struct {
        VehicleKind Kind;
        int OwnMeshes;  // Without an art library: the box that stands in for the can, or the truck's boxes.
    } cases[] = {{VehicleKind::Buggy, 1}, {VehicleKind::Minicopter, 1}, {VehicleKind::Truck, 5}};
    int id = 0;
    for (const auto& [kind, ownMeshes] : cases) {
        // No frame is rendered between the two counts, so they measure what the message alone
        // creates. Ids keep rising and nothing is removed, so no model of an earlier vehicle can
        // be reused.
        const int before = Mesh::Living();
        Add(++id, kind);
        EXPECT_EQ(Mesh::Living() - before, ownMeshes) << NameOf(kind);
    }
}

TEST_F(VehicleViewTest, TheTrucksWheelsComeFromItsModelOrAreBoxes) {
    const MaterialPtr lit = Material::Create("OstrelLit");
    // The template carries the name of the truck's asset and a single wheel. It has no parent, so
    // the search under World does not count it.
    Node* model = Node::Create(std::string(WreckShapes::Truck().Asset));
    MeshRenderer::Create("wheel_fl", model, Primitives::Cube(), lit);
    ArtLibrary art;
    art.Vehicles = {{.Template = model}};

    // With the library, one hub takes the model's wheel and the other three get boxes. Without it
    // all four are boxes.
    const TruckRig modelled(World, &art, lit), boxed(World, nullptr, lit);
    ASSERT_EQ(Shown("wheel_fl"), 1u);
    EXPECT_EQ(ShownNodes(*World, "wheel_fl")[0]->Path(), "World/Truck/Hub 0/Spin/wheel_fl");
    EXPECT_EQ(ShownNodes(*modelled.Root, "Wheel").size(), 3u);
    EXPECT_EQ(ShownNodes(*boxed.Root, "Wheel").size(), 4u);
    EXPECT_TRUE(boxed.Root->Find("Body"));
}

// Follows one buggy with a camera. Chase and Look keep their state between calls of Place, so the
// expected numbers in a test hold only in the order in which it makes its calls.
class VehicleCameraTest : public Testing::SceneTest {
protected:
    Vector3 Place(float dt = Frame) {
        Chase.Update(*Cam, Look, {Buggy, Ground.World, 0, FirstPerson}, dt);
        return Cam->GetNode()->Position();
    }

    BareWorld Ground;
    ClientVehicle Buggy{.State = VehicleState::At(0, 0.7f, 0, 0)};
    Camera* Cam = Node::Create("Camera")->AddComponent<Camera>();
    VehicleCamera Chase;
    LookAngles Look;
    bool FirstPerson = false;
};

TEST_F(VehicleCameraTest, ItWidensWithSpeedAndKeepsClearOfGroundAndWalls) {
    EXPECT_TRUE(Near(Place(), {0, 1.75f, -5.6f}));
    // At speed 40 the camera falls back from 5.6 to 7.1 within this single frame.
    Buggy.State.Vel = {0, 0, 40};
    EXPECT_TRUE(Near(Place(), {0, 1.75f, -7.1f}));
    EXPECT_EQ(Cam->FieldOfView, 78);
    // Looking up from below would put the camera under the ground, so it is held a little above
    // it.
    Look.Pitch = -60;
    EXPECT_NEAR(Place().Y, 0.45f, 1e-4f);

    Look.Pitch = 0;
    // The wall's near face is at z = -3 and the camera stops 0.35 before it.
    Ground.AddBox({-5, 5, 0, 5, -4, -3});
    EXPECT_NEAR(Place().Z, -2.65f, 1e-3f);
    // With the face at z = -1 the same clearance would give -0.65. The expected -1.2 shows a
    // shortest distance to the buggy that outweighs the clearance.
    Ground.AddBox({-5, 5, 0, 5, -2, -1});
    EXPECT_NEAR(Place().Z, -1.2f, 1e-3f);
}

TEST_F(VehicleCameraTest, ItRecentresTowardsTheTravelOnlyOnceThePlayerStopsLooking) {
    // Equal speed along X and Z is travel at 45 degrees, while the buggy itself faces 0.
    Buggy.State.Vel = {5, 0, 5};
    Look = {.Yaw = 300, .LookIdle = 1};
    Place();
    EXPECT_EQ(Look.Yaw, 300);
    Look.LookIdle = 1.2f;
    // One long step of 20 seconds lets the easing run out. The yaw settles at 0.45 of the travel's
    // angle, 20.25 degrees, between the buggy's heading and its travel.
    Place(20);
    EXPECT_NEAR(Look.Yaw, 0.45f * 45, 0.01f);
    EXPECT_NEAR(Look.Pitch, 11, 0.01f);
}

TEST_F(VehicleCameraTest, TheSeatViewIsHeldShortOfLookingBackAndAJoltPasses) {
    FirstPerson = true;
    Look.Yaw = 175;
    const Vector3 eye = Place();
    EXPECT_NEAR(Cam->GetNode()->Forward().Yaw(), 150, 0.01f);
    // The jolt pushes the eye forward, against the direction given. It still shows after 0.15 s
    // and has died away after another 0.35 s.
    Chase.Jolt(Vector3::Back, 1);
    EXPECT_GT(Place(0.15f).Z, eye.Z + 0.1f);
    EXPECT_TRUE(Near(Place(0.35f), eye));
}

using BuggyDetailTest = Testing::SceneTest;

// Far off, the buggy draws smooth wheels, bare mudguards and a body without fittings, and no suspension or steering
// wheel.
TEST_F(BuggyDetailTest, AFarBuggyLeavesOutWhatIsTooFineToSee) {
    const VehicleArt art = VehicleArt::Make(nullptr);
    const BuggyRig rig(nullptr, art);
    Camera* eye = Testing::AddCamera({0, 1, -8}, {});
    // Counts the rig's renderers of one name that were really drawn, so a detail level that is
    // present but not shown does not count.
    const auto seen = [&](std::string_view name) {
        int count = 0;
        for (const Renderer* renderer : rig.Root->GetComponentsInChildren<Renderer>())
            count += renderer->GetNode()->Name() == name && renderer->IsVisible();
        return count;
    };
    const struct {
        float Distance;
        int Tyres, FarTyres, Shocks, SteeringWheels, Fenders, FarFenders;
    } cases[] = {{8, 4, 0, 4, 1, 4, 0}, {150, 0, 4, 0, 0, 0, 4}};
    for (const auto& [distance, tyres, farTyres, shocks, steeringWheels, fenders, farFenders] : cases) {
        eye->GetNode()->SetPosition({0, 1, -distance});
        Testing::StepFrame();
        Testing::StepFrame();  // A renderer counts as seen through the frame after it was drawn.
        EXPECT_EQ(seen("Tyre"), tyres) << distance << " m";
        EXPECT_EQ(seen("FarTyre"), farTyres) << distance << " m";
        EXPECT_EQ(seen("Shock"), shocks) << distance << " m";
        EXPECT_EQ(seen("Wheel"), steeringWheels) << distance << " m";
        EXPECT_EQ(seen("Fender"), fenders) << distance << " m";
        EXPECT_EQ(seen("FarFender"), farFenders) << distance << " m";
        // One of the two bodies shows at either distance: never both at once, and never neither.
        EXPECT_EQ(seen("Body") + seen("FarBody"), 1) << distance << " m";
    }
}

using VehiclePictures = Testing::SceneTest;

// Makes pictures for a person to look at and checks nothing itself, so it is skipped unless they
// are asked for.
TEST_F(VehiclePictures, Models) {
    if (!Testing::PicturesWanted()) GTEST_SKIP();
    RegisterWorldContent();
    // Drops a library that may have been made before the content was registered, so that the next
    // call to Instance makes a new one.
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    const BareWorld ground;
    // The 3 matches the three yaws from which each vehicle is photographed.
    Testing::ContactSheet sheet(3);
    const auto add = [&](VehicleRig&& rig, VehicleKind kind) {
        ClientVehicle vehicle{.Kind = kind,
                              .State = VehicleState::At(0, VehicleDefs::Get(kind).RideHeight, 0, 0),
                              .Flags = VehicleFlags::Brake};
        vehicle.State.Steer = 0.4f;
        rig.Animate({vehicle, ground.World, Frame});
        for (const float yaw : {215.0f, 40.0f, 95.0f}) {
            sheet.Add(
                std::string(NameOf(kind)),
                Testing::Photograph(*rig.Root,
                                    {.Width = 640, .Height = 420, .Yaw = yaw, .Zoom = 1.4f, .Frame{}, .Ground = true}));
            // The driver is seated after the second picture, so the first two show the empty
            // vehicle and the third, from yaw 95, shows it manned.
            if (yaw == 40) VehicleModels::Sitter(rig.Seats[0], art, true);
        }
    };
    add(BuggyRig(nullptr, art), VehicleKind::Buggy);
    add(CopterRig(nullptr, art), VehicleKind::Minicopter);
    add(TruckRig(nullptr, ArtLibrary::Instance(), art.RustSheet), VehicleKind::Truck);
    sheet.Save("vehicles");
}

}  // namespace
}  // namespace OstrelKethra::Client
