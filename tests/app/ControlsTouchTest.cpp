// The mouse acting as a finger on a desktop with the on-screen controls shown.
#include <gtest/gtest.h>

#include "app/Controls.h"
#include "platform/input/Inject.h"
#include "platform/input/Input.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

struct ControlsTouchTest : testing::Test {
    ControlsTouchTest() { Settings::ShowTouchButtons = true; }
    ~ControlsTouchTest() override {
        Settings::ShowTouchButtons = false;
        Input::Reset();
    }

    void Frame() {
        Input::BeginFrame();
        Look.Update();
    }

    Controls Look;
};

// A flick that lifts in the frame after it came down still turns the view by the whole way it went, as a slow drag
// over the same way does.
TEST_F(ControlsTouchTest, AFlickTurnsTheViewAsFarAsASlowDrag) {
    const auto turnOf = [this](int frames) {
        Look.Yaw = 0.0f;
        Inject::MouseTo({900.0f, 300.0f});
        Inject::KeyDown(KeyCode::Mouse0);
        Frame();
        for (int frame = 1; frame <= frames; ++frame) {
            Inject::MouseTo({900.0f + 120.0f * static_cast<float>(frame) / static_cast<float>(frames), 300.0f});
            if (frame == frames) Inject::KeyUp(KeyCode::Mouse0);
            Frame();
        }
        return Look.Yaw;
    };
    const float slow = turnOf(6);
    EXPECT_GT(slow, 1.0f);
    EXPECT_NEAR(turnOf(1), slow, 1e-3f);

    // Down, along and up between two frames: the release waits a frame, the way does not.
    Look.Yaw = 0.0f;
    Inject::MouseTo({900.0f, 300.0f});
    Inject::KeyDown(KeyCode::Mouse0);
    Inject::MouseTo({1020.0f, 300.0f});
    Inject::KeyUp(KeyCode::Mouse0);
    Frame();
    Frame();
    EXPECT_NEAR(Look.Yaw, slow, 1e-3f);
}

}  // namespace
}  // namespace OstrelKethra::Client
