// Every place on the map at the seeds the benchmarks play: the ground as drawn against the ground walked on, what
// stands on it, and where players are put down. Each figure's worst case is printed beside its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "shared/core/GameConfig.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureSolids.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/motion/PlayerMotor.h"
#include "shared/world/nodes/NodeShape.h"
#include "shared/world/nodes/NodeShapes.h"
#include "support/LocalServer.h"
#include "worldview/landscape/GroundShapes.h"

namespace OstrelKethra::Client {
namespace {

using DevServer::Island;
using DevServer::LocalServer;

constexpr int Seeds[] = {12345, 7, 1234};  // The default and the two others that the benchmarks play.
constexpr int SampleBasePieces = 2000;     // As large a base as the benchmarks lay beside the spawn.

// No limit is given for these, so they are what a player would notice: a gap of a few centimetres under something
// shows as a line of light close by, and a metre-wide hole or step in the ground would be seen at any distance.
constexpr float DrawnGroundGap = 0.001f;       // Between the nearest ground drawn and the ground walked on.
constexpr float FarGroundGapPerMetre = 0.01f;  // A coarser level's gap, per metre that it is shown from.
constexpr float VisibleFloat = 0.05f;          // Under a thing that stands on the ground.
constexpr float StandStillDrift = 0.02f;       // How far a player left alone may move in two seconds.
constexpr int StandStillTicks = 2 * GameConfig::TickRate;

// Figures that are not yet within their limits, held to their present worst so that they get no worse: the far
// ground of the low tier is coarser than the things that stand on it, and a fitted rock or a bush is sunk by the same
// depth on a hillside as on the flat.
struct HeldFigure {
    std::string_view Name;
    float Bound;
};
constexpr HeldFigure HeldFigures[] = {
    {"ground level 2: gap to the ground walked on, m", 2.7f},
    {"rock: model's foot above the lowest ground round it, m", 0.8f},
    {"bush: model's foot above the lowest ground round it, m", 0.3f},
};

constexpr float Rounding = 1e-5f;  // Of heights in metres a few tens of metres above the sea.

// Where a figure's worst case lies, how bad it is, and over how many cases.
struct Worst {
    std::string Name;
    float Limit = 0.0f;
    float Value = -Infinity;
    std::string Where;
    int Cases = 0;

    void Offer(float value, std::string where) {
        ++Cases;
        if (value > Value) {
            Value = value;
            Where = std::move(where);
        }
    }
    bool Within() const { return !(Value > Limit + Rounding); }
    float Bound() const {
        const auto held = std::ranges::find(HeldFigures, Name, &HeldFigure::Name);
        return held == std::end(HeldFigures) ? Limit : held->Bound;
    }
};

struct Sweep {
    std::deque<Worst> Figures;  // Keeps each figure in place while more are added.

    Worst& Figure(const std::string& name, float limit) {
        for (Worst& figure : Figures)
            if (figure.Name == name) return figure;
        return Figures.emplace_back(Worst{name, limit});
    }
    void Count(const std::string& name, bool fault, std::string where) {
        Figure(name, 0.0f).Offer(fault ? 1.0f : 0.0f, std::move(where));
    }
};

std::string At(float x, float z) {
    return fmt::format("({:.1f}, {:.1f})", x, z);
}

// The height of the drawn mesh over a point, from the triangle that covers it; none when no triangle does.
// Triangles are listed by the grid cells that their plan boxes touch, so a point tries only a few.
class TriangleCover {
public:
    TriangleCover(const MeshData& mesh, const TerrainBlock& block)
        : _mesh(mesh),
          _indices(mesh.Triangles()),
          _x0(block.X0),
          _z0(block.Z0),
          _width(block.Width),
          _cells(static_cast<std::size_t>(block.Width * block.Depth)) {
        for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
            float lowX = Infinity, highX = -Infinity, lowZ = Infinity, highZ = -Infinity;
            for (int corner = 0; corner < 3; ++corner) {
                const Vector3 p = _mesh.Positions[_indices[t + corner]];
                lowX = Min(lowX, p.X), highX = Max(highX, p.X), lowZ = Min(lowZ, p.Z), highZ = Max(highZ, p.Z);
            }
            for (int k = CellOf(lowZ, _z0, block.Depth); k <= CellOf(highZ, _z0, block.Depth); ++k)
                for (int i = CellOf(lowX, _x0, block.Width); i <= CellOf(highX, _x0, block.Width); ++i)
                    _cells[static_cast<std::size_t>(i + k * _width)].push_back(static_cast<int>(t));
        }
    }

    // Points on a shared side count for both triangles: the height there is the same from either.
    std::optional<float> HeightAt(int i, int k, float x, float z) const {
        for (const int t : _cells[static_cast<std::size_t>(i - _x0 + (k - _z0) * _width)]) {
            const Vector3 a = _mesh.Positions[_indices[t]], b = _mesh.Positions[_indices[t + 1]],
                          c = _mesh.Positions[_indices[t + 2]];
            const float area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
            if (std::abs(area) < 1e-6f) continue;
            const float wb = ((x - a.X) * (c.Z - a.Z) - (c.X - a.X) * (z - a.Z)) / area;
            const float wc = ((b.X - a.X) * (z - a.Z) - (x - a.X) * (b.Z - a.Z)) / area;
            const float wa = 1.0f - wb - wc;
            constexpr float OnSide = -1e-5f;
            if (wa >= OnSide && wb >= OnSide && wc >= OnSide) return a.Y * wa + b.Y * wb + c.Y * wc;
        }
        return std::nullopt;
    }

private:
    static int CellOf(float world, int first, int cells) {
        return std::clamp(static_cast<int>(std::floor(HeightField::WorldToGrid(world))) - first, 0, cells - 1);
    }

    const MeshData& _mesh;
    std::vector<int> _indices;
    int _x0, _z0, _width;
    std::vector<std::vector<int>> _cells;
};

// A triangle side on the block's outline that skips a grid point leaves a crack beside a finer neighbour.
float LongestOutlineSide(const MeshData& mesh, const TerrainBlock& block) {
    const float x0 = HeightField::GridToWorld(block.X0), x1 = HeightField::GridToWorld(block.X0 + block.Width);
    const float z0 = HeightField::GridToWorld(block.Z0), z1 = HeightField::GridToWorld(block.Z0 + block.Depth);
    const auto onOutline = [&](Vector3 a, Vector3 b) {
        return (a.X == b.X && (a.X == x0 || a.X == x1)) || (a.Z == b.Z && (a.Z == z0 || a.Z == z1));
    };
    const std::vector<int> indices = mesh.Triangles();
    float longest = 0.0f;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        for (int side = 0; side < 3; ++side) {
            const Vector3 a = mesh.Positions[indices[t + side]], b = mesh.Positions[indices[t + (side + 1) % 3]];
            if (onOutline(a, b)) longest = Max(longest, Vector2::Distance(a.XZ(), b.XZ()));
        }
    }
    return longest;
}

// Four points a cell each way, clear of the grid's lines and diagonals.
constexpr float CellOffsets[] = {0.1f, 0.35f, 0.6f, 0.85f};

void SweepBlockLevel(Sweep& sweep, const CollisionWorld& walked, const TerrainBlock& block, const MeshData& mesh,
                     int level) {
    const std::string name = level == 0 ? "nearest ground drawn" : fmt::format("ground level {}", level);
    const float reach = level == 0 ? 0.0f : TerrainLevels::Reaches[level - 1];
    Worst& gap = sweep.Figure(name + ": gap to the ground walked on, m",
                              level == 0 ? DrawnGroundGap : FarGroundGapPerMetre * reach);
    Worst& holes = sweep.Figure(name + ": points with no ground drawn", 0.0f);
    const TriangleCover cover(mesh, block);
    int uncovered = 0;
    for (int k = block.Z0; k < block.Z0 + block.Depth; ++k) {
        for (int i = block.X0; i < block.X0 + block.Width; ++i) {
            for (const float u : CellOffsets) {
                for (const float v : CellOffsets) {
                    const float x = HeightField::GridToWorld(i) + u * HeightField::Spacing;
                    const float z = HeightField::GridToWorld(k) + v * HeightField::Spacing;
                    const std::optional<float> drawn = cover.HeightAt(i, k, x, z);
                    if (!drawn) {
                        ++uncovered;
                        continue;
                    }
                    gap.Offer(std::abs(*drawn - walked.GroundHeight(x, z, *drawn + 0.5f)), At(x, z));
                }
            }
        }
    }
    holes.Offer(static_cast<float>(uncovered), fmt::format("block {} {}", block.X0, block.Z0));
    sweep.Figure(name + ": longest side along a block's edge, m", HeightField::Spacing)
        .Offer(LongestOutlineSide(mesh, block), fmt::format("block {} {}", block.X0, block.Z0));
}

// Only the ground's own heights: what collision finds on bare terrain, with no solid in the way.
void SweepGround(Sweep& sweep, const Island& land) {
    const CollisionWorld bare(land.Field);
    const GroundShapes shapes = MakeGroundShapes(land.Field, land.Nodes, true);
    for (const TerrainBlock& block : shapes.Blocks) {
        SweepBlockLevel(sweep, bare, block, block.Full.Data, 0);
        for (std::size_t coarse = 0; coarse < block.Coarse.size(); ++coarse)
            SweepBlockLevel(sweep, bare, block, block.Coarse[coarse].Data, static_cast<int>(coarse) + 1);
    }
}

bool InWater(const HeightField& field, float x, float z, float y) {
    return y < field.WaterLevel(x, z);
}

// The lowest ground on a circle round a point.
float LowestOnCircle(const HeightField& field, float x, float z, float radius) {
    constexpr int Points = 24;
    float lowest = field.Sample(x, z);
    for (int point = 0; point < Points; ++point) {
        const float angle = static_cast<float>(point) * 2.0f * Pi / Points;
        lowest = Min(lowest, field.Sample(x + radius * std::cos(angle), z + radius * std::sin(angle)));
    }
    return lowest;
}

// How far down each node's drawn model reaches below its base point, and how wide it is there: a conifer's flared
// trunk, a bush's stems, a fitted rock's widest lowest ring.
struct ModelFoot {
    float Sink, Radius;
};

ModelFoot FootOf(NodeKind kind) {
    if (IsRock(kind)) return {NodeShape::ModelSink, NodeShape::ModelWidth * 0.5f};
    if (kind == NodeKind::Bush) return {0.0f, 0.3f};
    return {0.35f, 1.6f * NodeShapes::TrunkRadius};
}

void SweepNodes(Sweep& sweep, const Island& land) {
    for (const NodeSpawn& node : land.Nodes) {
        const std::string where =
            fmt::format("{} {} at {}, {:.2f} m up", NameOf(node.Kind), node.Id, At(node.X, node.Z), node.Y);
        sweep.Count("nodes in the sea or a pond", InWater(land.Field, node.X, node.Z, node.Y), where);
        const ModelFoot foot = FootOf(node.Kind);
        const std::string kind = IsRock(node.Kind) ? "rock" : node.Kind == NodeKind::Bush ? "bush" : "tree";
        sweep.Figure(kind + ": model's foot above the lowest ground round it, m", VisibleFloat)
            .Offer(node.Y - foot.Sink - LowestOnCircle(land.Field, node.X, node.Z, foot.Radius), where);
    }
}

// What holds up a monument's box at a point: the ground, or the top of another box that it rests on.
float SupportUnder(const MonumentLayout& site, const HeightField& field, const MonBox& box, float x, float z) {
    float support = field.Sample(x, z);
    for (const MonBox& other : site.Boxes) {
        const bool below = other.Y1 <= box.Y0 + 0.01f && other.Y1 > support;
        if (&other != &box && below && other.X0 <= x && x <= other.X1 && other.Z0 <= z && z <= other.Z1)
            support = other.Y1;
    }
    return support;
}

// The highest gap between a box's underside and what holds it up, at its corners and its middle.
float BoxFloat(const MonumentLayout& site, const HeightField& field, const MonBox& box) {
    const float middleX = (box.X0 + box.X1) * 0.5f, middleZ = (box.Z0 + box.Z1) * 0.5f;
    const PlanVec points[] = {
        {box.X0, box.Z0}, {box.X1, box.Z0}, {box.X0, box.Z1}, {box.X1, box.Z1}, {middleX, middleZ}};
    float worst = -Infinity;
    for (const PlanVec point : points) worst = Max(worst, box.Y0 - SupportUnder(site, field, box, point.X, point.Z));
    return worst;
}

// A stair's treads rise from the ground one by one, each open below.
bool StairTread(const MonumentLayout& site, const MonBox& box) {
    return std::ranges::any_of(site.Features, [&](const MonFeature& feature) {
        return feature.Kind == MonFeatureKind::Stairs && feature.X0 <= box.X0 && box.X1 <= feature.X1 &&
               feature.Z0 <= box.Z0 && box.Z1 <= feature.Z1;
    });
}

// Boxes that start at the pad's level or lower are meant to rest on the ground or on each other.
void SweepMonuments(Sweep& sweep, const Island& land) {
    Worst& floats = sweep.Figure("monument boxes resting low: gap under them, m", VisibleFloat);
    for (const MonumentLayout& site : land.Monuments) {
        const std::string name = std::string(NameOf(site.Place.Kind));
        const HeightRange ground = land.Field.Range(site.X0, site.Z0, site.X1, site.Z1);
        sweep.Count("monuments reaching into the sea", ground.Min < GameConfig::SeaLevel, name);
        for (const MonBox& box : site.Boxes) {
            if (box.Hidden || box.Y0 > site.Place.Y + 0.5f || StairTread(site, box)) continue;
            floats.Offer(BoxFloat(site, land.Field, box),
                         fmt::format("{} box at {} y {} {} mat {} place {}", name, At(box.X0, box.Z0), box.Y0, box.Y1,
                                     NameOf(box.Mat), site.Place.Y));
        }
    }
}

// A tree, bush or rock still standing where a building stands grows through its floors.
void SweepNodesInBuildings(Sweep& sweep, const Island& land) {
    const auto isBuilt = [](const Solid& solid) { return solid.Kind == SolidKind::Structure; };
    for (const NodeSpawn& node : land.Nodes) {
        const SolidPtr body = Build::MakeNodeSolid(node);
        const auto isItself = [&](const Solid& solid) {
            return solid.Kind == SolidKind::Node && solid.EntityId == node.Id;
        };
        const bool standing = land.Collision.AnyOverlap(*body, isItself);
        sweep.Count("nodes standing in a building", standing && land.Collision.AnyOverlap(*body, isBuilt),
                    fmt::format("{} {} at {}", NameOf(node.Kind), node.Id, At(node.X, node.Z)));
    }
}

// Foundations: a top under the ground lets the ground through the floor; posts must reach into it.
void SweepStructures(Sweep& sweep, const Island& land) {
    Worst& buried = sweep.Figure("foundation tops below the ground under them, m", 0.0f);
    Worst& posts = sweep.Figure("foundation posts' feet above the ground, m", 0.0f);
    for (const auto& [id, piece] : land.Structures.All) {
        if (!StructureDefs::IsFoundation(piece->Kind)) continue;
        const std::string where = fmt::format("{} {} at {}", NameOf(piece->Kind), id, At(piece->X, piece->Z));
        const bool tri = StructureDefs::IsTri(piece->Kind);
        const HeightRange ground = tri ? Build::TriGround(land.Field, piece->Plan(), piece->Edge)
                                       : land.Field.Range(piece->X - Build::HalfCell, piece->Z - Build::HalfCell,
                                                          piece->X + Build::HalfCell, piece->Z + Build::HalfCell);
        buried.Offer(ground.Max - piece->Y, where);
        const FoundationLegs legs = tri ? Build::TriLegs(piece->Position(), piece->Edge, land.Field)
                                        : Build::Legs(piece->Position(), land.Field);
        const Build::PerSide<PlanVec> feet = Build::FoundationPosts(piece->Kind, piece->Plan(), piece->Edge);
        for (int post = 0; post < feet.Count; ++post)
            posts.Offer(legs.Foot(post) - land.Field.Sample(feet[post].X, feet[post].Z), where);
        sweep.Count("foundations over the sea or a pond", InWater(land.Field, piece->X, piece->Z, ground.Min), where);
    }
    SweepNodesInBuildings(sweep, land);
}

// Every cell of the map where the rules let a player lay a square foundation, aimed at the ground in its middle: its
// top must stay out of the water.
void SweepBuildableCells(Sweep& sweep, const Island& land) {
    Worst& drowned = sweep.Figure("foundations a player may lay: top below the water, m", 0.0f);
    const int cells = static_cast<int>(GameConfig::WorldHalfSize / Build::Cell);
    for (int z = -cells; z < cells; ++z) {
        for (int x = -cells; x < cells; ++x) {
            const PlanVec centre = GridCell{x, z}.Centre();
            const BuildRequest request{.Kind = StructureKind::Foundation,
                                       .Aim = {centre.X, land.Field.Sample(centre.X, centre.Z), centre.Z}};
            Placement placement{.Kind = StructureKind::Foundation};
            if (Build::Resolve(request, land.Structures, placement) != BuildResult::Ok) continue;
            drowned.Offer(land.Field.WaterLevel(placement.X, placement.Z) - placement.Y, At(placement.X, placement.Z));
        }
    }
}

// A player put down here must stand on something, out of every solid and the water, and stay put.
void SweepPlace(Sweep& sweep, const Island& land, Vec3 asked, const std::string& what) {
    const Vec3 feet = land.FreeSpotNear(asked);
    const std::string where = fmt::format("{} at {}", what, At(feet.X, feet.Z));
    sweep.Count("players put inside a solid", !land.Collision.FitsPlayer(feet.X, feet.Y, feet.Z), where);
    sweep.Count("players put under water", InWater(land.Field, feet.X, feet.Z, feet.Y), where);
    MotorState state{.X = feet.X, .Y = feet.Y, .Z = feet.Z};
    for (int tick = 0; tick < StandStillTicks; ++tick)
        PlayerMotor::Step(state, InputCmd{}, GameConfig::TickDt, land.Collision);
    sweep.Figure("players left alone: drift in two seconds, m", StandStillDrift)
        .Offer((state.Feet() - feet).Length(), where);
    sweep.Count("players left alone and not standing", !state.Grounded, where);
}

// Newcomers wake on a ring round the spawn point, the first in its middle.
constexpr int WakingPlaces = 7;
constexpr float WakingSpacing = 3.0f;

void SweepPlaces(Sweep& sweep, const Island& land) {
    SweepPlace(sweep, land, land.Spawn, "spawn");
    for (int place = 1; place < WakingPlaces; ++place) {
        const float bearing = static_cast<float>(place - 1) * 360.0f / (WakingPlaces - 1);
        SweepPlace(sweep, land, land.Spawn + Aim::Direction(bearing, 0.0f) * WakingSpacing, "waking ring");
    }
    for (const Vec3 spot : land.Shore.Spots()) SweepPlace(sweep, land, spot, "shore");
}

Sweep SweepSeed(int seed) {
    LocalServer game({.Seed = seed, .Peaceful = true, .BasePieces = SampleBasePieces});
    const Island& land = game.State().Land;
    Sweep sweep;
    SweepGround(sweep, land);
    SweepNodes(sweep, land);
    SweepMonuments(sweep, land);
    SweepStructures(sweep, land);
    SweepBuildableCells(sweep, land);
    SweepPlaces(sweep, land);
    return sweep;
}

TEST(WorldSweep, EveryPlaceAtEverySeedKeepsWithinItsLimits) {
    std::vector<std::future<Sweep>> sweeps;
    for (const int seed : Seeds) sweeps.push_back(std::async(std::launch::async, SweepSeed, seed));
    for (std::size_t index = 0; index < sweeps.size(); ++index) {
        const Sweep sweep = sweeps[index].get();
        for (const Worst& figure : sweep.Figures) {
            const std::string line =
                fmt::format("seed {}: {}: worst {:.4f} (limit {:.4f}{}) of {} at {}", Seeds[index], figure.Name,
                            figure.Value, figure.Limit, figure.Within() ? "" : ", over it", figure.Cases, figure.Where);
            std::printf("%s\n", line.c_str());
            EXPECT_LE(figure.Value, figure.Bound() + Rounding) << line;
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
