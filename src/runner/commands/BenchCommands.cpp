/*
 * Measures frame times over a stretch of seconds and reports them with memory, quality and scene
 * figures. "fps" and "bench" are routines that fill a FrameLog of their own, one entry per frame,
 * and log a single line at the end. "stats" answers at once, taking its frame rate from the
 * smoothed time that Update keeps, so it depends on Update being called every frame.
 */
#include "runner/commands/BenchCommands.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "runner/stage/FrameLog.h"
#include "runner/stage/Stage.h"
#include "settings/MobileQuality.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

// The weight of the newest frame: after a steady 10 ms, one frame of 20 ms moves the smoothed time
// to 12 ms.
constexpr float FrameTimeSmoothing = 0.2f;
constexpr std::int64_t Megabyte = 1 << 20;

// Counts the given nodes and everything below them, so a single root with two childless children
// gives 3.
int CountNodes(const std::vector<Node*>& nodes) {
    int count = 0;
    for (const Node* node : nodes) count += 1 + CountNodes(node->Children());
    return count;
}

std::string HeapText(const MemoryStats& memory) {
    return fmt::format("heap {} MB, reserved {} MB", memory.HeapInUseBytes / Megabyte,
                       memory.HeapReservedBytes / Megabyte);
}

std::string QualityText() {
    return fmt::format("quality {}, {}x{}", QualitySettings::LevelName(), Screen::Width(), Screen::Height());
}

}  // namespace

BenchCommands::BenchCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("fps", this, &BenchCommands::Fps);
    table.Add("bench", this, &BenchCommands::Bench);
    table.Add("stats", [this](const ScriptLine& line) { _stage.Log("stats {}: {}", line.Name(1), ResourceStats()); });
}

void BenchCommands::Update() {
    _smoothFrameTime = Lerp(_smoothFrameTime, Time::WallDeltaTime(), FrameTimeSmoothing);
}

Routine BenchCommands::Fps(const ScriptLine& line) {
    const float seconds = line.Number(1);
    FrameLog log;
    while (log.Seconds() < seconds) {
        co_await NextFrame();
        log.RecordLastFrame();
    }
    _stage.Log("fps {}: {} fps avg, {} ms avg, worst {} ms over {} frames, {}; {}", line.Name(2), Fixed(log.Fps(), 1),
               Fixed(log.MeanMs(), 2), Fixed(log.PercentileMs(1.0f), 1), log.Frames(), QualityText(), log.Longest());
}

Routine BenchCommands::Bench(const ScriptLine& line) {
    const float seconds = line.Number(2, 10.0f), startYaw = _stage.Root.Controls.Yaw;
    const bool spin = line.Is(3, "spin");
    FrameLog log;
    // Lets the frame in which the word began go by, so that it is not in the log.
    co_await NextFrame();
    while (log.Seconds() < seconds) {
        // The angle follows the elapsed time and not the number of frames, so slow and fast runs
        // sweep the same circle: at 2.5 of 10 seconds the view has turned 90 degrees.
        if (spin) _stage.Root.Controls.Yaw = startYaw + log.Seconds() * 360.0f / seconds;
        co_await NextFrame();
        log.RecordLastFrame();
    }
    const MemoryStats memory = MemoryStats::Now();
    _stage.Log("bench {}: {} | {} | textures {} MB, {} | {}", line.Name(1, "bench"), log.Timings(), log.Counters(),
               memory.TextureBytes / Megabyte, HeapText(memory), Conditions());
}

std::string BenchCommands::Conditions() const {
    const GameClient& player = _stage.Player();
    return fmt::format("{}, render scale {}, tier {}, pos {},{}, players {}, structures {}", QualityText(),
                       Fixed(MobileQuality::RenderScale(), 2), NameOf(MobileQuality::Current), Fixed(player.RenderX, 0),
                       Fixed(player.RenderZ, 0), player.Players.size(), player.Structures->All.size());
}

// Outside a game the structure count is given as 0 without asking the player. The lower bound on
// the frame time avoids a division by zero before the first Update.
std::string BenchCommands::ResourceStats() const {
    const MemoryStats memory = MemoryStats::Now();
    return fmt::format("meshes {}, materials {}, textures {}, objects {}, structures {}, {}, fps {}", memory.Meshes,
                       memory.Materials, memory.Textures, CountNodes(Scene::Roots()),
                       _stage.Root.InGame() ? _stage.Player().Structures->All.size() : 0, HeapText(memory),
                       Fixed(1.0f / Max(_smoothFrameTime, 0.0001f), 0));
}

}  // namespace OstrelKethra::Client
