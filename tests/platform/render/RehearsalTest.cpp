// Readying the driver for a camera's draws a share at a time, before the frame that shows them.
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/Window.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;

constexpr int Side = 96;
constexpr int MostSteps = 64;

MaterialPtr Textured(Color color) {
    const std::vector<Color> texels = {color, Color::White, Color::White, color};
    MaterialPtr material = Material::Create("OstrelLit");
    material->SetTexture("_BaseMap", Texture::Create({.Width = 2, .Height = 2, .Mips = true}, texels));
    return material;
}

MaterialPtr Glowing(Color color) {
    MaterialPtr material = Material::Create("OstrelTransparent");
    material->SetColor("_Color", color.WithAlpha(0.5f));
    material->SetFloat("_Emissive", 1.0f);
    return material;
}

void Place(const MeshPtr& mesh, const MaterialPtr& material, Vector3 position, Vector3 scale = Vector3::One) {
    Node::Create("Thing", nullptr, position, {}, scale)->AddComponent<MeshRenderer>(mesh, material);
}

class RenderRehearsalTest : public RenderTest {
protected:
    RenderRehearsalTest() {
        StartGraphics();
        Window::OpenHeadless(Side, Side);
        Sun = AddDaylight();
        Place(Primitives::Plane(), Textured(Color::Green), {0, -1, 0}, Vector3::Uniform(20));
        Place(Primitives::Cube(), Textured(Color::Red), {-0.6f, 0, 0});
        Place(Primitives::Sphere(), Textured(Color::Blue), {0.6f, 0, 0});
        Place(Primitives::Quad(), Glowing(Color::Yellow), {0, 0, -1});
    }

    // With no time to spare, each step takes one piece.
    int StepsToRehearse(RenderPipeline::Rehearsal rehearsal = {}) {
        int steps = 1;
        while (!rehearsal.Step(*Eye, 0.0) && steps < MostSteps) ++steps;
        return steps;
    }

    Camera* Eye = AddCamera({0, 2, -5}, {});
    Light* Sun = nullptr;
};

// Its draws, the sky, the copy of the depth that the transparent ones read, and the presenting each take a step;
// afterwards the first frame has no object left to make, and shows what the next one does.
TEST_F(RenderRehearsalTest, SpreadsOverStepsAndLeavesTheFirstFrameNothingToMakeOrToSpoil) {
    const int steps = StepsToRehearse();
    EXPECT_GT(steps, 4);
    EXPECT_LT(steps, MostSteps);

    const std::uint32_t made = Gl::ObjectsMade();
    const Picture first = CaptureScreen(Side, Side);
    EXPECT_EQ(Gl::ObjectsMade(), made);
    EXPECT_EQ(first.Pixels, CaptureScreen(Side, Side).Pixels);
}

// A target's samples are resolved in a step of their own, so that its first picture finds the driver ready for that
// too.
TEST_F(RenderRehearsalTest, AMultisampledTargetIsResolvedInAStepOfItsOwn) {
    if (Gl::DeviceLimits().MaxSamples < 2) GTEST_SKIP() << "the device has no multisampling";
    Eye->Target = RenderTexture::Create("plain", Side, Side, 1);
    const int plain = StepsToRehearse();
    Eye->Target = RenderTexture::Create("sampled", Side, Side, 4);
    EXPECT_EQ(StepsToRehearse(), plain + 1);
}

// Readied for the samples that the screen's picture will have, the screen's camera draws what it would into that
// picture, resolves and presents it, and leaves the shadow pass, which has no samples, to the rehearsal of the picture
// as it stands.
TEST_F(RenderRehearsalTest, ForMoreSamplesThanTheScreensPictureHasEverythingButTheShadowsIsDrawnOnce) {
    if (Gl::DeviceLimits().MaxSamples < 2) GTEST_SKIP() << "the device has no multisampling";
    int& samples = QualitySettings::Current().AntiAliasing;
    samples = 4;
    const int withShadows = StepsToRehearse();
    Sun->Shadows = LightShadows::None;
    const int withoutShadows = StepsToRehearse();
    Sun->Shadows = LightShadows::Soft;
    samples = 1;
    const int plain = StepsToRehearse();

    EXPECT_LT(withoutShadows, withShadows);
    EXPECT_EQ(StepsToRehearse(RenderPipeline::Rehearsal(4)), withoutShadows);
    EXPECT_EQ(withoutShadows, plain - (withShadows - withoutShadows) + 1) << "the samples are resolved in a step";
}

// Kept, the draws are told apart by what the driver makes code for: a mesh of its own drawn like one rehearsed already
// is kept as the same draw, and the same drawn mirrored, which turns which faces are culled, as another.
TEST_F(RenderRehearsalTest, TheDrawsKeptAreThoseThatTheDriverMakesCodeFor) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ostrel-readied-" + std::to_string(getpid())) / "readied.txt";
    RenderPipeline::KeepRehearsalsIn(file);
    const auto keptAfterRehearsing = [this] {
        RenderPipeline::Rehearsal rehearsal;
        while (!rehearsal.Step(*Eye, 1e9)) {
        }
        return RenderPipeline::RehearsedDrawsKept();
    };
    const std::size_t scene = keptAfterRehearsing();
    EXPECT_GT(scene, 4u);
    const MeshPtr another = Mesh::Create("Another", Primitives::Cube()->Data());
    Place(another, Textured(Color::Red), {0, 0.6f, 0});
    EXPECT_EQ(keptAfterRehearsing(), scene);
    Place(another, Textured(Color::Red), {0, 0.6f, 0.5f}, {-1, 1, 1});
    EXPECT_GT(keptAfterRehearsing(), scene);

    RenderPipeline::KeepRehearsalsIn({});
    EXPECT_EQ(RenderPipeline::RehearsedDrawsKept(), 0u);
    std::filesystem::remove_all(file.parent_path());
}

// A launch opens its window before the content has made all its programs known, and saves what it readied under the
// stamp of them all: the next launch must read the file under that stamp too, or it readies every draw again.
// Two launches in a row that each ready every draw they have to, into the kept list that the file names.
class RehearsalLaunchTest : public RenderRehearsalTest {
protected:
    void Launch() {
        Shader::Register("RehearsalTestLate.glsl", "// before the content");
        RenderPipeline::KeepRehearsalsIn(File);
        Shader::Register("RehearsalTestLate.glsl", "// with the content");
        RenderPipeline::Rehearsal rehearsal;
        while (!rehearsal.Step(*Eye, 1e9)) {
        }
        RenderPipeline::KeepRehearsalsIn({});  // Waits for the file to be written.
    }

    // Launches three times, `between` running before the third, and says whether the third wrote the file. The first
    // fills the driver's cache and lists no draw; the second readies them again and lists them.
    bool ThirdLaunchReadied(const std::function<void()>& between = [] {}) {
        Launch();
        Launch();
        EXPECT_TRUE(std::filesystem::exists(File));
        const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(File, longAgo);
        between();
        Launch();
        return std::filesystem::last_write_time(File) != longAgo;
    }

    ~RehearsalLaunchTest() override { std::filesystem::remove_all(File.parent_path()); }

    const std::filesystem::path File =
        std::filesystem::temp_directory_path() / ("ostrel-late-" + std::to_string(getpid())) / "readied.txt";
};

TEST_F(RehearsalLaunchTest, ALaunchPassesOverTheDrawsThatTheLastReadiedThoughItsProgramsCameAfterTheWindow) {
    EXPECT_FALSE(ThirdLaunchReadied()) << "the third launch readied draws again";
}

// The driver keeps none of its code for a process that may run on another number of processors.
TEST_F(RehearsalLaunchTest, ALaunchOnAnotherNumberOfProcessorsReadiesItsDrawsAgain) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "the test runs on one processor";
    int first = 0;
    while (!CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    const bool readied = ThirdLaunchReadied([&] { ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0); });
    sched_setaffinity(0, sizeof allowed, &allowed);
    EXPECT_TRUE(readied) << "the launch on one processor passed over draws that the driver kept for more";
}

}  // namespace
}  // namespace OstrelKethra::Platform
