#include "runner/commands/ViewCommands.h"

#include <algorithm>

#include "base/Math.h"

#include "net/client/GameClient.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "shared/core/GameConfig.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr int DefaultFramesPerTurn = 360;
constexpr int SettleFrames = 30;
// At least, after the teleport: its answer, and the animals and guards that come into range with it.
constexpr float ArrivalSeconds = 3.0f;
// Then until the world has settled, for this many frames in a row. On a loaded machine the merging of a large base
// outlasts any fixed wait, and its first frames would be measured with it.
constexpr int SettledFrames = 10;
constexpr float SettleLimitSeconds = 60.0f;  // A place still busy then is measured as it is, and said to be.
constexpr float ArrivedWithin = 5.0f;        // Metres across the ground from the place's middle.
constexpr float EyeHeight = 1.7f;
constexpr float OutsideMargin = 15.0f;  // How far beyond a side the outside views stand.

constexpr float BaseReach = 60.0f;  // How far from the middle of the pieces a piece still counts as the base's.

// The median of each axis: the middle of the largest group, whatever lone pieces stand elsewhere.
Vector3 MiddleOf(std::vector<Vector3> points) {
    const auto median = [&points](auto axis) {
        const auto middle = points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2);
        std::ranges::nth_element(points, middle, {}, axis);
        return axis(*middle);
    };
    return {median([](Vector3 p) { return p.X; }), median([](Vector3 p) { return p.Y; }),
            median([](Vector3 p) { return p.Z; })};
}

}  // namespace

ViewCommands::ViewCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("views", this, &ViewCommands::Sweep);
}

Routine ViewCommands::Sweep(const ScriptLine& line) {
    const std::string name = line.Name(1, "views");
    const int framesPerTurn = std::max(line.Integer(2, DefaultFramesPerTurn), 4);
    WorstView everywhere;
    int places = 0;
    for (const Place& place : Places()) {
        float arrival = 0.0f;
        co_await Arrive(place.Centre, arrival);
        WorstView here;
        for (const Eye& eye : place.Eyes) co_await Turn(eye, framesPerTurn, here);
        _stage.Log("views {} {} at {},{}, {} views, {} {} s: {}", name, place.Name, Fixed(place.Centre.X, 0),
                   Fixed(place.Centre.Z, 0), place.Eyes.size(),
                   arrival < SettleLimitSeconds ? "settled after" : "NOT SETTLED after", Fixed(arrival, 1),
                   here.Describe());
        everywhere.Include(here);
        ++places;
    }
    _stage.View().CameraOverride = false;
    _stage.Log("views {}: {} over {} places, at most {} draws and {} B a frame: {}", name, everywhere.Describe(),
               places, WorstView::MaxDraws, WorstView::MaxAllocatedBytes, everywhere.Met() ? "met" : "MISSED");
}

// Goes to the place and waits until the player stands there and the world has settled around it, or until the limit.
// `seconds` is how long that took, in real time.
Routine ViewCommands::Arrive(Vector3 centre, float& seconds) {
    _stage.Player().SendAdminTeleport(centre.X, centre.Z);
    const float start = Time::Realtime();
    co_await WaitRealSeconds(ArrivalSeconds);
    int settled = 0;
    while (settled < SettledFrames && Time::Realtime() - start < SettleLimitSeconds) {
        const bool there = _stage.DistanceTo(centre) < ArrivedWithin;
        settled = there && _stage.View().Settled() ? settled + 1 : 0;
        co_await NextFrame();
    }
    seconds = Time::Realtime() - start;
}

// A full turn on the spot, a step a frame, after the view has had a few frames to settle.
Routine ViewCommands::Turn(Eye eye, int framesPerTurn, WorstView& worst) {
    for (int frame = -SettleFrames; frame < framesPerTurn; ++frame) {
        const float yaw = 360.0f * static_cast<float>(std::max(frame, 0)) / static_cast<float>(framesPerTurn);
        _stage.Camera.Aim(eye.Position, Quaternion::Euler(0.0f, yaw, 0.0f));
        co_await NextFrame();
        if (frame < 0) continue;
        const RenderStats& stats = RenderStats::LastFrame();
        const ViewSpot spot{.View = eye.View,
                            .Yaw = static_cast<int>(yaw),
                            .X = RoundToInt(eye.Position.X),
                            .Y = RoundToInt(eye.Position.Y),
                            .Z = RoundToInt(eye.Position.Z)};
        worst.Record(spot, stats.DrawCalls, stats.AllocatedBytes, Application::LastFrame().WorkSeconds);
    }
}

std::vector<ViewCommands::Place> ViewCommands::Places() const {
    std::vector<Place> places;
    for (const MonumentLayout& monument : _stage.Player().Monuments) {
        const MonumentPlacement& at = monument.Place;
        Place place = Around(fmt::format("{} {}", NameOf(at.Kind), places.size()), {at.X, 0.0f, at.Z},
                             (monument.X1 - monument.X0) / 2.0f, (monument.Z1 - monument.Z0) / 2.0f);
        place.Eyes.front().Position.Y = at.Y + EyeHeight;
        places.push_back(std::move(place));
    }
    // The museum's own pieces are seen with it, and a lone piece elsewhere is no base: the base is the pieces that
    // stand outside every monument, within reach of their middle.
    const auto inMonument = [this](const Structure& structure) {
        return std::ranges::any_of(_stage.Player().Monuments, [&structure](const MonumentLayout& monument) {
            return monument.Contains(structure.X, structure.Z, OutsideMargin);
        });
    };
    std::vector<Vector3> pieces;
    for (const auto& [id, structure] : _stage.Player().Structures->All) {
        if (!inMonument(*structure)) pieces.push_back({structure->X, structure->Y, structure->Z});
    }
    if (pieces.empty()) return places;
    const Vector3 middle = MiddleOf(pieces);
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const Vector3 piece : pieces) {
        if ((piece - middle).Flat().Length() > BaseReach) continue;
        low = Vector3::Min(low, piece);
        high = Vector3::Max(high, piece);
    }
    Place base = Around("base", (low + high) * 0.5f, (high.X - low.X) / 2.0f, (high.Z - low.Z) / 2.0f);
    base.Eyes.front().Position.Y = low.Y + EyeHeight;
    places.push_back(std::move(base));
    return places;
}

ViewCommands::Place ViewCommands::Around(std::string name, Vector3 centre, float halfX, float halfZ) const {
    const float outX = halfX + OutsideMargin, outZ = halfZ + OutsideMargin;
    Place place{std::move(name), centre, {}};
    place.Eyes.push_back({"inside", centre});
    const auto outside = [&](std::string_view view, float dx, float dz) {
        const float x = centre.X + dx, z = centre.Z + dz;
        place.Eyes.push_back({view, {x, EyeHeightAt(x, z), z}});
    };
    outside("north", 0.0f, outZ);
    outside("east", outX, 0.0f);
    outside("south", 0.0f, -outZ);
    outside("west", -outX, 0.0f);
    return place;
}

float ViewCommands::EyeHeightAt(float x, float z) const {
    return Max(_stage.Player().Field->Sample(x, z), GameConfig::SeaLevel) + EyeHeight;
}

}  // namespace OstrelKethra::Client
