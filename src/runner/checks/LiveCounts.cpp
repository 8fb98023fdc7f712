/*
 * Takes a snapshot of object, render resource and memory figures, prints it, and compares it with
 * an earlier one. Now walks the scene from its roots and adds the process-wide counters; Text and
 * Departures then work on the stored list alone, so they don't touch the scene again.
 */
#include "runner/checks/LiveCounts.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "base/Event.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace OstrelKethra::Client {
namespace {

constexpr double Megabyte = 1 << 20;

struct SceneTally {
    std::int64_t Nodes = 0;
    std::int64_t Components = 0;
};

SceneTally TallyScene() {
    SceneTally tally;
    for (Node* root : Scene::Roots()) {
        root->ForEachNode([&tally](Node& node) {
            ++tally.Nodes;
            tally.Components += static_cast<std::int64_t>(node.Components().size());
        });
    }
    return tally;
}

std::string ValueText(const LiveFigure& count, std::int64_t value) {
    return count.Bytes ? fmt::format("{:.1f} MB", static_cast<double>(value) / Megabyte) : std::to_string(value);
}

}  // namespace

LiveCounts LiveCounts::Now() {
    const SceneTally scene = TallyScene();
    const MemoryStats memory = MemoryStats::Now();
    LiveCounts now;
    // Departures pairs figures by their position in this list, so the order must not depend on the
    // state of the process.
    now._counts = {
        {.Name = "scene objects", .Value = SceneObject::Living()},
        {.Name = "nodes", .Value = scene.Nodes},
        {.Name = "components", .Value = scene.Components},
        {.Name = "meshes", .Value = memory.Meshes},
        {.Name = "materials", .Value = memory.Materials},
        {.Name = "textures", .Value = memory.Textures},
        {.Name = "subscriptions", .Value = Subscription::Living()},
        {.Name = "heap", .Value = memory.HeapInUseBytes, .Bytes = true},
        {.Name = "resident", .Value = memory.ResidentBytes, .Bytes = true, .Compared = false},
    };
    return now;
}

std::string LiveCounts::Text() const {
    std::string text;
    for (const LiveFigure& count : _counts) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count.Name, ValueText(count, count.Value));
    }
    return text;
}

std::vector<std::string> LiveCounts::Departures(const LiveCounts& earlier, double share) const {
    std::vector<std::string> departures;
    for (std::size_t i = 0; i < _counts.size() && i < earlier._counts.size(); ++i) {
        const LiveFigure& now = _counts[i];
        const std::int64_t before = earlier._counts[i].Value;
        if (!now.Compared) continue;
        // The tolerance is relative to the earlier value and applies to falls as well as rises.
        // With a share of 0.1, 800 -> 870 passes, as 70 is within 80, while 800 -> 890 is listed.
        // An earlier value of 0 allows no change at all.
        if (std::abs(static_cast<double>(now.Value - before)) <= share * static_cast<double>(before)) continue;
        departures.push_back(fmt::format("{} {} -> {}", now.Name, ValueText(now, before), ValueText(now, now.Value)));
    }
    return departures;
}

}  // namespace OstrelKethra::Client
