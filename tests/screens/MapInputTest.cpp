/*
 * Plays the full-screen map with injected mouse and touch input, and reads the outcome from the
 * map's projection, its zoom and the client's own mark. Each test opens the map and steps a few
 * frames before the first input. A click or tap may set a mark, while drags, pinches and the title
 * bar's buttons must leave none.
 */
#include <gtest/gtest.h>

#include "screens/PlayedWorld.h"
#include "screens/map/MapView.h"
#include "shared/social/MapMarks.h"

namespace OstrelKethra::Client {
namespace {

TEST(MapInput, AClickMarksTheMapAndASecondClickOnTheMarkClearsIt) {
    PlayedWorld world;
    Hud& hud = world.Screens();
    hud.OpenMap();
    ASSERT_TRUE(hud.MapOpen);
    world.App.Step(2);

    const Vector2 spot{500.0f, 400.0f};
    // Taken before the click, so that the mark is compared with the view the click was aimed at.
    const WorldXZ expected = hud.Map->FullProj().ToWorld(spot);
    world.Click(spot);
    ASSERT_TRUE(world.RunUntil([&] { return world.Client().TryOwnMark().has_value(); }));
    // A copy, because the next click clears the client's mark while its position is still needed
    // to aim.
    const MapMark mark = *world.Client().TryOwnMark();
    EXPECT_NEAR(mark.X, expected.X, 0.5f);
    EXPECT_NEAR(mark.Z, expected.Z, 0.5f);

    // The pin's tip sits on the mark, so a click on the point itself is within reach of it.
    world.Click(hud.Map->FullProj().ToScreen(mark.X, mark.Z));
    EXPECT_TRUE(world.RunUntil([&] { return !world.Client().TryOwnMark().has_value(); }));
}

TEST(MapInput, ADragPansAndSetsNoMark) {
    PlayedWorld world;
    Hud& hud = world.Screens();
    hud.OpenMap();
    hud.Map->SetMapView(0.0f, 0.0f, 4.0f);
    world.App.Step(2);
    const WorldXZ before = hud.Map->FullProj().ToWorld({640.0f, 360.0f});
    // The map follows the pointer 100 pixels to the left, so the middle of the window then shows a
    // place further east, with a larger X.
    world.Drag({640.0f, 360.0f}, {540.0f, 360.0f});
    world.App.Step(30);
    const WorldXZ after = hud.Map->FullProj().ToWorld({640.0f, 360.0f});
    EXPECT_GT(after.X, before.X + 5.0f);
    EXPECT_FALSE(world.Client().TryOwnMark().has_value());
}

TEST(MapInput, ThePlusAndMinusButtonsZoomAboutTheMiddle) {
    PlayedWorld world;
    Hud& hud = world.Screens();
    hud.OpenMap();
    world.App.Step(2);
    const float zoom = hud.Map->Zoom();
    world.Click({857.0f, 39.0f});  // "+", the fourth button from the right of the title bar.
    world.App.Step(2);
    // One press multiplies the zoom by 1.5 and the other button divides it again, so the pair ends
    // where it began.
    EXPECT_FLOAT_EQ(hud.Map->Zoom(), zoom * 1.5f);
    world.Click({795.0f, 39.0f});  // "−" beside it.
    world.App.Step(2);
    EXPECT_FLOAT_EQ(hud.Map->Zoom(), zoom);
    EXPECT_FALSE(world.Client().TryOwnMark().has_value());
}

TEST(MapInput, OnAPhoneATapMarksTheMap) {
    PlayedWorld world(true);
    Hud& hud = world.Screens();
    hud.OpenMap();
    world.App.Step(2);
    world.Tap({560.0f, 420.0f});
    EXPECT_TRUE(world.RunUntil([&] { return world.Client().TryOwnMark().has_value(); }));
}

// Spread to twice their distance about the middle of the window, which lies there in the world as in the picture.
TEST(MapInput, OnAPhoneTwoFingersSpreadingApartZoomInAboutTheirMiddle) {
    PlayedWorld world(true);
    Hud& hud = world.Screens();
    hud.OpenMap();
    world.App.Step(2);
    const Vector2 middle{640.0f, 360.0f};
    const WorldXZ before = hud.Map->FullProj().ToWorld(middle);
    const float zoom = hud.Map->Zoom();
    // The argument is half the distance between the fingers. Both move before the frame is
    // stepped, so no frame sees one finger moved alone, which would shift their middle.
    const auto spread = [&](float apart) {
        Inject::TouchMove(0, middle - Vector2{apart, 0.0f});
        Inject::TouchMove(1, middle + Vector2{apart, 0.0f});
        world.App.Step(1);
    };
    Inject::TouchDown(0, middle - Vector2{50.0f, 0.0f});
    Inject::TouchDown(1, middle + Vector2{50.0f, 0.0f});
    world.App.Step(2);
    // The half distance grows from 50 to 100 pixels, which is the doubling of the zoom expected
    // below.
    for (const float apart : {60.0f, 70.0f, 80.0f, 90.0f, 100.0f}) spread(apart);
    // The fingers lift in different frames, so for a while one is left alone on the map; its
    // release must not count as a tap and set a mark.
    Inject::TouchUp(1);
    world.App.Step(2);
    Inject::TouchUp(0);
    world.App.Step(3);

    EXPECT_NEAR(hud.Map->Zoom(), 2.0f * zoom, 0.01f * zoom);
    const WorldXZ after = hud.Map->FullProj().ToWorld(middle);
    EXPECT_NEAR(after.X, before.X, 0.5f);
    EXPECT_NEAR(after.Z, before.Z, 0.5f);
    EXPECT_FALSE(world.Client().TryOwnMark().has_value());
}

}  // namespace
}  // namespace OstrelKethra::Client
