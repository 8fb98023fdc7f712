// The renderer's cost on the main thread. The aim for 20,000 still renderers with 3,000 in view is 1.5 ms a frame
// and no allocation.
#include <benchmark/benchmark.h>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "support/Rendering.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;

constexpr int RendererCount = 20000;
// 141 rows of 141 hold 19,881 crates, so the remaining 119 of the 20,000 start one more,
// incomplete row.
constexpr int GridSide = 141;
constexpr float Spacing = 5.6f;
constexpr int MeshCount = 16;
constexpr int MaterialCount = 5;

void BuildField() {
    ResetScene();
    AddDaylight();
    Camera* camera = AddCamera({0, 2, 0}, {0, 2, 1});
    camera->FieldOfView = 68.0f;
    camera->FarPlane = 280.0f;

    std::vector<MeshPtr> meshes;
    std::vector<MaterialPtr> materials;
    // Each clone is a mesh object of its own, so the renderers don't all share one mesh although
    // every shape is a cube.
    for (int i = 0; i < MeshCount; ++i) meshes.push_back(Primitives::Cube()->Clone());
    for (int i = 0; i < MaterialCount; ++i) materials.push_back(Material::Create("OstrelLit"));
    for (int i = 0; i < RendererCount; ++i) {
        // Middle is 70, which centres the columns on the origin: they run from -70 to 70, or -392
        // to 392 once scaled by the spacing.
        constexpr int Middle = GridSide / 2;
        const int column = i % GridSide, row = i / GridSide;
        const Vector3 position = Vector3(column - Middle, 0, row - Middle) * Spacing;
        // 16 and 5 have no common factor, so the two remainders pair every mesh with every
        // material: 80 combinations, repeating from crate 80 on.
        Node::Create("Crate", nullptr, position)
            ->AddComponent<MeshRenderer>(meshes[i % MeshCount], materials[i % MaterialCount]);
    }
    // Frames run here so that work done only for a new scene stays out of both benchmarks'
    // timings.
    for (int frame = 0; frame < 3; ++frame) StepFrame();
}

void CullSortAndBatch(benchmark::State& state) {
    BuildField();
    RenderStats stats;
    for (auto _ : state) stats = StepFrame();
    state.counters["draws"] = stats.DrawCalls;
    state.counters["casters"] = stats.ShadowCasters;
    state.counters["allocated"] = stats.AllocatedBytes;

    // The count below divides a frame's triangles by those of one cube, so shadow drawing must not
    // add to them. This comes after the other counters are taken, because it changes the very
    // scene that they describe.
    QualitySettings::Current().ShadowDistance = 0.0f;
    const std::int64_t cubesInView = StepFrame().Triangles / Primitives::Cube()->TriangleCount();
    state.counters["in view"] = cubesInView;
}
BENCHMARK(CullSortAndBatch)->Unit(benchmark::kMillisecond);

// The whole frame at 1280x720 with its read-back, by quality level.
void Rasterise(benchmark::State& state) {
    BuildField();
    Node::Create("Ground", nullptr, {}, {}, Vector3::Uniform(80))
        ->AddComponent<MeshRenderer>(Primitives::Plane(), Material::Create("OstrelLit"));
    QualitySettings::SetLevel(state.range(0));
    // One capture is made untimed, after the level is set, so that the first frame at a new level
    // is not part of the result.
    CaptureScreen();
    for (auto _ : state) CaptureScreen();
    state.SetLabel(std::string(QualitySettings::LevelName()));
}
// Wall-clock time also counts what the main thread spends waiting, which its processor time would
// leave out.
BENCHMARK(Rasterise)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace OstrelKethra::Platform
