#include "avatar/views/ThirdPersonView.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Inject.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "support/SceneTest.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class ThirdPersonViewTest : public SceneTest {
protected:
    ThirdPersonViewTest() { Reset(); }
    ~ThirdPersonViewTest() override {
        Reset();
        Input::Reset();
    }

    static void Reset() {
        ThirdPersonView::On = ThirdPersonView::Orbiting = false;
        ThirdPersonView::OrbitYaw = 0.0f;
        ThirdPersonView::OrbitPitch = 14.0f;
        ThirdPersonView::Distance = 3.2f;
        Settings::ShowTouchButtons = false;
    }

    // The camera around a player at the origin who looks along +z.
    Node& Place(const CollisionWorld* world = nullptr, const HeightField* field = nullptr) {
        ThirdPersonView::Place(*Cam, Pivot, 0.0f, world, field);
        return *Cam;
    }

    static void Frame() { Input::BeginFrame(); }

    // The point the camera turns about, off the pivot only along the camera's right, so the nearest to the pivot on the
    // camera's line of sight.
    Vector3 OrbitPoint(const Node& cam) const {
        return cam.Position() + cam.Forward() * Vector3::Dot(Pivot - cam.Position(), cam.Forward());
    }

    const Vector3 Pivot{0.0f, 1.5f, 0.0f};
    Node* Cam = Node::Create("Camera");
};

TEST_F(ThirdPersonViewTest, TheFrontPresetLooksAtTheFaceFromLowDown) {
    ThirdPersonView::Preset(2);
    EXPECT_FLOAT_EQ(ThirdPersonView::OrbitYaw, 180.0f);
    EXPECT_FLOAT_EQ(ThirdPersonView::OrbitPitch, 6.0f);

    const Node& cam = Place();
    EXPECT_NEAR(cam.Position().X, 0.0f, 1e-4f);  // No shoulder offset in front.
    EXPECT_NEAR(cam.Position().Z, 3.2f * CosDeg(6.0f), 1e-4f);
    EXPECT_NEAR(cam.Position().Y, Pivot.Y + 3.2f * SinDeg(6.0f), 1e-4f);
    EXPECT_LT(cam.Forward().Z, -0.99f);

    ThirdPersonView::Preset(1);
    EXPECT_FLOAT_EQ(ThirdPersonView::OrbitYaw, 90.0f);
    EXPECT_FLOAT_EQ(ThirdPersonView::OrbitPitch, 14.0f);
}

TEST_F(ThirdPersonViewTest, TheShoulderOffsetHoldsOnlyNearlyBehind) {
    struct Case {
        float Yaw;
        bool Shoulder;
    };
    for (const Case& test : {Case{0.0f, true}, Case{40.0f, true}, Case{50.0f, false}, Case{320.0f, true}}) {
        ThirdPersonView::OrbitYaw = test.Yaw;
        const Node& cam = Place();
        const Vector3 toOrigin = cam.Position() + cam.Forward() * 3.2f - Pivot;
        EXPECT_NEAR(toOrigin.Length(), test.Shoulder ? 0.45f : 0.0f, 1e-3f) << test.Yaw;
    }
}

TEST_F(ThirdPersonViewTest, ZoomIsGeometricAndBounded) {
    ThirdPersonView::Zoom(1.0f);
    EXPECT_NEAR(ThirdPersonView::Distance, 3.776f, 1e-4f);
    for (int i = 0; i < 20; ++i) ThirdPersonView::Zoom(-1.0f);
    EXPECT_FLOAT_EQ(ThirdPersonView::Distance, ThirdPersonView::MinDistance);
    for (int i = 0; i < 30; ++i) ThirdPersonView::Zoom(1.0f);
    EXPECT_FLOAT_EQ(ThirdPersonView::Distance, ThirdPersonView::MaxDistance);
}

TEST_F(ThirdPersonViewTest, AWallBehindPullsTheCameraInButNotBelowTheMargin) {
    ThirdPersonView::OrbitPitch = 0.0f;
    ThirdPersonView::OrbitYaw = 90.0f;  // Looks along +x from -x: no shoulder offset.
    BareWorld world(-10.0f);
    world.AddBox({.X0 = -1.6f, .X1 = -1.4f, .Y0 = 0.0f, .Y1 = 3.0f, .Z0 = -2.0f, .Z1 = 2.0f});
    EXPECT_NEAR(Place(&world.World).Position().X, -1.1f, 1e-3f);

    world.AddBox({.X0 = -0.5f, .X1 = -0.4f, .Y0 = 0.0f, .Y1 = 3.0f, .Z0 = -2.0f, .Z1 = 2.0f});
    EXPECT_NEAR(Place(&world.World).Position().X, -0.3f, 1e-3f);
}

// Whatever stands beside or behind the player, the camera ends outside it, and neither the way from the player to the
// point the camera turns about nor the way on to the camera passes through it. A wall close on the right used to hold
// that point, and the camera then sat at its least distance inside the player's shoulder; beyond a thin fence there
// the camera stood on the fence's far side.
TEST_F(ThirdPersonViewTest, TheCameraKeepsToThePlayersSideOfWallsFencesDoorsAndTrees) {
    struct Case {
        const char* Name;
        SolidPtr Obstacle;
        bool Beside;  // Only beside the player: a camera behind it stands back at its whole distance.
    };
    const Case cases[] = {
        {"wall on the right", Solid::Box(SolidKind::Monument, 1, 0.35f, 0.8f, 0.0f, 3.0f, -6.0f, 6.0f), true},
        {"fence on the right", Solid::Box(SolidKind::Structure, 1, 0.4f, 0.42f, 0.0f, 2.0f, -6.0f, 6.0f), true},
        {"wall on the left", Solid::Box(SolidKind::Structure, 1, -0.8f, -0.35f, 0.0f, 3.0f, -6.0f, 6.0f), true},
        {"wall behind", Solid::Box(SolidKind::Structure, 1, -6.0f, 6.0f, 0.0f, 3.0f, -1.2f, -1.0f), false},
        {"door behind", Solid::Box(SolidKind::Structure, 1, -0.2f, 0.8f, 0.0f, 2.1f, -0.9f, -0.85f), false},
        {"tree behind", Solid::Cylinder(SolidKind::Node, 1, 0.5f, -1.2f, 0.25f, 0.0f, 8.0f), false},
    };
    for (const Case& test : cases) {
        BareWorld world(-10.0f);
        world.Add(test.Obstacle);
        for (const float yaw : {0.0f, 25.0f, 335.0f, 90.0f, 180.0f, 270.0f}) {
            for (const float pitch : {14.0f, 45.0f}) {
                ThirdPersonView::OrbitYaw = yaw;
                ThirdPersonView::OrbitPitch = pitch;
                const Node& cam = Place(&world.World);
                const Vector3 camera = cam.Position(), orbit = OrbitPoint(cam);
                const std::string where = fmt::format("{} at yaw {} pitch {}", test.Name, yaw, pitch);
                EXPECT_FALSE(CollisionWorld::Contains(*test.Obstacle, ToVec3(camera))) << where;
                EXPECT_FALSE(world.World.SegmentBlocked(ToVec3(Pivot), ToVec3(orbit), 0.0f)) << where;
                EXPECT_FALSE(world.World.SegmentBlocked(ToVec3(orbit), ToVec3(camera), 0.0f)) << where;
                if (test.Beside && CosDeg(yaw) > 0.99f) {
                    EXPECT_GT(Vector3::Distance(camera, Pivot), 3.0f) << where;
                }
            }
        }
    }
}

TEST_F(ThirdPersonViewTest, TheCameraStaysAboveTheTerrain) {
    ThirdPersonView::OrbitPitch = -35.0f;  // From below, where the ground is.
    BareWorld world(1.0f);
    EXPECT_NEAR(Place(nullptr, &world.Field).Position().Y, 1.25f, 1e-4f);
    EXPECT_LT(Place().Position().Y, 0.0f);
}

TEST_F(ThirdPersonViewTest, AltTurnsTheMouseIntoTheOrbitForThatFrameOnly) {
    Input::SetCursorLocked(true);
    Inject::KeyDown(KeyCode::LeftAlt);
    Inject::MouseBy({100.0f, 50.0f});  // Right and down.
    Inject::Wheel(1.0f);
    Frame();
    ThirdPersonView::UpdateInput(true);
    EXPECT_TRUE(ThirdPersonView::Orbiting);
    EXPECT_NEAR(ThirdPersonView::OrbitYaw, Settings::MouseSensitivity * 10.0f, 1e-4f);
    EXPECT_NEAR(ThirdPersonView::OrbitPitch, 14.0f + Settings::MouseSensitivity * 5.0f, 1e-4f);
    EXPECT_NEAR(ThirdPersonView::Distance, 3.2f / 1.18f, 1e-4f);

    Inject::MouseBy({-100000.0f, 0.0f});
    Frame();
    ThirdPersonView::UpdateInput(true);
    EXPECT_GE(ThirdPersonView::OrbitYaw, 0.0f);
    EXPECT_LT(ThirdPersonView::OrbitYaw, 360.0f);

    ThirdPersonView::UpdateInput(false);
    EXPECT_FALSE(ThirdPersonView::Orbiting);

    Inject::KeyUp(KeyCode::LeftAlt);
    Frame();
    ThirdPersonView::UpdateInput(true);
    EXPECT_FALSE(ThirdPersonView::Orbiting);
}

TEST_F(ThirdPersonViewTest, TouchModeNeverOrbits) {
    Settings::ShowTouchButtons = true;
    Input::SetCursorLocked(true);
    Inject::KeyDown(KeyCode::LeftAlt);
    Inject::MouseBy({100.0f, 0.0f});
    Frame();
    ThirdPersonView::UpdateInput(true);
    EXPECT_FALSE(ThirdPersonView::Orbiting);
    EXPECT_FLOAT_EQ(ThirdPersonView::OrbitYaw, 0.0f);
}

TEST_F(ThirdPersonViewTest, ToggleStopsOrbiting) {
    ThirdPersonView::Orbiting = true;
    ThirdPersonView::Toggle();
    EXPECT_TRUE(ThirdPersonView::On);
    EXPECT_FALSE(ThirdPersonView::Orbiting);
}

}  // namespace
}  // namespace OstrelKethra::Testing
