/*
 * Runs whole Applications, either stepped by hand or through Run, and checks what reaches
 * components, clocks and screenshots. Run goes on until a routine calls Quit, whose number it then
 * returns, so the routine has to get that far for the test to end. Pictures are taken at the end
 * of a frame and handed out through a pointer to a Screenshot the test owns. The last test needs
 * no application and parses command lines.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "platform/render/RenderStats.h"
#include "platform/resources/Image.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Platform {
namespace {

struct Recorder : Component {
    explicit Recorder(std::string* log) : Log(log) {}
    void OnFocusChanged(bool) override { *Log += "focus "; }
    void Update() override { *Log += "update "; }
    void LateUpdate() override { *Log += "late "; }
    void OnGui() override { *Log += "gui "; }
    // Comes as the Application is being destroyed, so the string must outlive it; the test
    // declares it outside the block.
    void OnQuit() override { *Log += "quit"; }

    std::string* Log;
};

struct SlowFrames : Component {
    // Longer than the fixed 1/60 s, about 16.7 ms, so the game's clocks and the wall time must
    // differ. sleep_for waits at least this long, which lets the wall time be checked from below.
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }
};

// A game given frames of a fixed length plays the same however slow they are, and what reports their real length
// still reads it.
TEST(Application, AFrameOfAFixedLengthKeepsItOnTheGamesClocksAndTellsItsWallTime) {
    Application app(LaunchOptions::ForTests(64, 64));
    Node::Create("Slow")->AddComponent<SlowFrames>();
    app.Step(3);
    EXPECT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_GE(Time::WallDeltaTime(), 0.03f);
}

Routine ShootAndQuit(Screenshot* shot) {
    co_await EndOfFrame();
    *shot = Application::CaptureScreen();
    Application::Quit(3);
}

TEST(Application, RunsThePhasesInOrderAndTellsOfTheEnd) {
    std::string log;
    {
        Application app(LaunchOptions::ForTests(64, 64));
        Node::Create("Recorder")->AddComponent<Recorder>(&log);
        Inject::Focus(false);
        app.Step();
    }
    // The injected change of focus is told before the update, and OnGui runs twice in the one
    // frame.
    EXPECT_EQ(log, "focus update late gui gui quit");
}

TEST(Application, AHeadlessFrameIsRasterisedWhenARoutineReadsItBack) {
    GuiFixture gui;
    gui.Show([] { Gui::Fill({0, 0, 10, 10}, Color::Red); });
    Screenshot shot;
    // A headless frame is not painted otherwise; the routine's capture is what asks for the
    // picture.
    Scene::StartRoutine(ShootAndQuit(&shot));
    EXPECT_EQ(gui.App.Run(), 3);
    EXPECT_EQ(shot.At(5, 5), Color32(Color::Red));
    EXPECT_EQ(RenderStats::LastFrame().DrawCalls, 1);
}

Routine ShootSaveAndQuit(Screenshot* shot, std::string path) {
    // The path is taken by value, so the routine still has its own copy after this wait.
    co_await EndOfFrame();
    *shot = Application::CaptureScreen();
    // Saved in the same frame as the capture, so the file and the shot must agree pixel for pixel.
    Application::SaveScreen(path);
    Application::Quit(3);
}

// The fixture's 200 rows end in a strip shorter than the rest.
TEST(Application, AScreenSavedAStripAtATimeHoldsTheWholePicture) {
    GuiFixture gui;
    gui.Show([] {
        Gui::Fill({0, 0, 320, 3}, Color::Red);
        Gui::Fill({20, 25, 50, 20}, Color::Green);
        Gui::Fill({100, 190, 10, 10}, Color::Blue);
    });
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ostrel-screen-" + std::to_string(getpid())) / "shot.png").string();
    Screenshot shot;
    Scene::StartRoutine(ShootSaveAndQuit(&shot, path));
    EXPECT_EQ(gui.App.Run(), 3);

    const std::optional<std::string> file = ReadFile(path);
    // Removed before the assertion, which would leave the test early and the folder behind.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(file);
    const Image saved = Image::Decode({reinterpret_cast<const std::uint8_t*>(file->data()), file->size()});
    EXPECT_EQ(saved.Width, 320);
    EXPECT_EQ(saved.Height, 200);
    EXPECT_EQ(saved.Pixels, shot.Pixels);
    // Two blank pictures would also be equal; the blue in rows 190 to 199 shows that the bottom of
    // the screen was drawn.
    EXPECT_EQ(shot.At(105, 195), Color32(Color::Blue));
}

TEST(LaunchOptions, ReadsItsOwnSwitchesAndRefusesABadSize) {
    using Arguments = std::vector<std::string>;
    const LaunchOptions options = LaunchOptions::Parse(Arguments{"-tier", "low", "-uncapped", "-size", "2400x1080"});
    EXPECT_TRUE(options.Headless && options.Uncapped && !options.Phone);
    EXPECT_EQ(std::pair(options.Width, options.Height), std::pair(2400, 1080));
    const LaunchOptions steady = LaunchOptions::Parse(Arguments{"-steady"});
    EXPECT_TRUE(steady.Headless && !steady.Uncapped);
    EXPECT_EQ(steady.FixedFrameSeconds, 1.0f / 60.0f);
    EXPECT_FALSE(options.FixedFrameSeconds);
    // Refused are an empty size, a missing height, zeros, a third number and a width too large for
    // 32 bits.
    for (const char* size : {"", "800", "800x", "0x0", "800x600x1", "99999999999x600"}) {
        EXPECT_THROW(LaunchOptions::Parse(Arguments{"-size", size}), std::invalid_argument) << size;
    }
    EXPECT_THROW(LaunchOptions::Parse(Arguments{"-size"}), std::invalid_argument);
}

}  // namespace
}  // namespace OstrelKethra::Platform
