/*
 * Scatters copies of one clump mesh over the ground cells round the eye and draws them instanced.
 * Render publishes the fade, walks the cells in range and has DrawCell fetch each from CellAt,
 * which fills it on first use. SetBlocked and Evict move cells out of `_cells` into `_spares`, and
 * CellAt takes its storage from there before it allocates. A cell's clump list is shared with the
 * draws that use it, so it is refilled only once no draw holds it.
 */
#include "worldview/landscape/GrassField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "platform/math/Quaternion.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/PropertyBlock.h"
#include "shared/core/GameConfig.h"
#include "shared/world/SeededRandom.h"
#include "worldview/landscape/GroundGrid.h"

namespace OstrelKethra::Client {
namespace {

using GroundGrid::CellSize;

constexpr float HighRadius = 48.0f, LowRadius = 24.0f;
constexpr int HighPerCell = 110, LowPerCell = 45;
constexpr float FadeStart = 0.6f;  // Of the radius.
// The shader shrinks a clump to its root from the radius on. Past this much more, in metres, it is left out of the
// draw: its triangles would be shaded, vertex by vertex, and fill nothing.
constexpr float ShrunkBeyond = 1.0f;
constexpr size_t CellsBeforeEviction = 600;
constexpr float EvictBeyond = 1.6f;  // Of the radius.
// Leaves a metre on each side of the 8 m cell, for blades that lean out past its edge.
constexpr Vector3 CellBoundsSize{10.0f, 16.0f, 10.0f};

constexpr float AboveSea = GameConfig::SeaLevel + 0.4f, AbovePond = 0.3f;
constexpr float RootDepth = 0.03f;

constexpr int ClumpSeed = 3;
constexpr int BladesPerClump = 18;
constexpr float ClumpRadius = 0.32f;
// Where the eight blades stand across the grass texture.
constexpr std::array BladeColumns{0.063f, 0.166f, 0.264f, 0.356f, 0.464f, 0.557f, 0.654f, 0.757f};
// Less than half the smallest gap between two columns, 0.092, so the strips of neighbouring blades
// do not overlap.
constexpr float BladeColumnHalfWidth = 0.045f;

const PropertyId FadeId = "_OstrelGrassFade";

bool nearHeld = false;  // Every field drawn only as far as the low tier's; see HoldNear.

// Adds six vertices, in pairs at the root, the middle and the tip, and four triangles. The lean
// grows with the square of the way up, so the middle moves by a quarter of what the tip does and
// the blade curves. Each draw advances the generator, so adding or reordering draws changes the
// whole clump.
void AddBlade(MeshData& mesh, SeededRandom& random) {
    const auto draw = [&] { return static_cast<float>(random.NextUnit()); };
    const float rootAngle = TwoPi * draw();
    // The square root spreads the roots evenly over the disc; a plain draw would crowd them at its
    // middle.
    const Vector3 root = Vector3(std::cos(rootAngle), 0, std::sin(rootAngle)) * (std::sqrt(draw()) * ClumpRadius);
    const float facing = TwoPi * draw();
    const float bend = 0.08f + 0.18f * draw();
    const float height = 0.2f + 0.24f * draw();
    const float column = BladeColumns[random.NextBelow(BladeColumns.size())];
    const Vector3 lean = root.Normalized() * 0.06f + Vector3(-std::sin(facing), 0, std::cos(facing)) * bend;
    const Vector3 halfWidth = Vector3(std::cos(facing), 0, std::sin(facing)) * (0.16f * height / 2);

    const int first = mesh.VertexCount();
    for (const float along : {0.0f, 0.5f, 1.0f}) {
        const Vector3 center = root + Vector3::Up * (height * along) + lean * Square(along);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Positions.push_back(center + halfWidth * side);
            mesh.Normals.push_back(Vector3::Up);
            mesh.Colors.push_back(Color::White.WithAlpha(along));
            mesh.Uv0.emplace_back(column + BladeColumnHalfWidth * side, 0.07f + 0.85f * along);
        }
    }
    for (const int corner : {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}) mesh.SubMeshes[0].Indices.push_back(first + corner);
}

float PlanDistance(Vector3 a, Vector3 b) {
    return (a - b).Flat().Length();
}

// The nearest and the farthest of the cell's ground from the eye, on the plan.
float NearestOfCell(int cellX, int cellZ, Vector3 eye) {
    // Zero when the eye is within the cell's span on this axis. For the span 0 to 8 and an eye at
    // 10 it is 2, where FarthestOfCell has 10.
    const float dx = Max(Max(cellX * CellSize - eye.X, eye.X - (cellX + 1) * CellSize), 0.0f);
    const float dz = Max(Max(cellZ * CellSize - eye.Z, eye.Z - (cellZ + 1) * CellSize), 0.0f);
    return std::hypot(dx, dz);
}

float FarthestOfCell(int cellX, int cellZ, Vector3 eye) {
    const float dx = Max(std::abs(cellX * CellSize - eye.X), std::abs((cellX + 1) * CellSize - eye.X));
    const float dz = Max(std::abs(cellZ * CellSize - eye.Z), std::abs((cellZ + 1) * CellSize - eye.Z));
    return std::hypot(dx, dz);
}

}  // namespace

GrassField::GrassField(const GroundMap& ground, MaterialPtr material, bool highQuality)
    : _ground(ground),
      _material(std::move(material)),
      _radius(highQuality ? HighRadius : LowRadius),
      _perCell(highQuality ? HighPerCell : LowPerCell) {
    // Room for as many cells as are kept before an eviction, and for those that a frame adds past it: the cells and the
    // spares together are never more.
    _cells.reserve(2 * CellsBeforeEviction);
    _spares.reserve(2 * CellsBeforeEviction);
    _withinReach.reserve(static_cast<std::size_t>(_perCell));
}

MeshPtr GrassField::BuildClump() {
    MeshData mesh;
    mesh.SubMeshes.resize(1);
    SeededRandom random(ClumpSeed);
    for (int blade = 0; blade < BladesPerClump; ++blade) AddBlade(mesh, random);
    return Mesh::Create("grass-clump", std::move(mesh));
}

std::span<const Rect> GrassField::RectsIn(const RectsByCell& index, std::uint64_t key) {
    const auto found = index.find(key);
    return found == index.end() ? std::span<const Rect>() : found->second;
}

void GrassField::SetBlocked(std::span<const Rect> rectangles) {
    constexpr float Margin = 0.01f;  // A clump may stand exactly on its cell's far edge.
    RectsByCell blocked;
    for (const Rect& rectangle : rectangles) {
        // A clump at exactly x = 8 belongs to cell 0, but a rectangle starting there would be
        // filed under cell 1 alone; the margin files it under both.
        GroundGrid::ForEachCell(rectangle.X - Margin, rectangle.Y - Margin, rectangle.XMax(), rectangle.YMax(),
                                [&](int x, int z) { blocked[GroundGrid::Key(x, z)].push_back(rectangle); });
    }
    // Compares the new index with the old, so it must run before `_blocked` is replaced. The order
    // of a cell's rectangles does not matter, and a cell with none before or after is kept. A
    // forgotten cell is filled again when CellAt next needs it.
    Forget([&](const Cells::value_type& cell) {
        return !std::ranges::is_permutation(RectsIn(blocked, cell.first), RectsIn(_blocked, cell.first));
    });
    _blocked = std::move(blocked);
}

std::vector<Matrix4> GrassField::BuildCell(int cellX, int cellZ) const {
    std::vector<Matrix4> clumps;
    FillCell(cellX, cellZ, clumps);
    return clumps;
}

void GrassField::FillCell(int cellX, int cellZ, std::vector<Matrix4>& clumps) const {
    const auto hash = GroundMap::Hash01;
    const std::span<const Rect> blocked = RectsIn(_blocked, GroundGrid::Key(cellX, cellZ));
    clumps.clear();
    // Each candidate depends on the cell and on `i`, not on how many there are, so the low tier's
    // 45 are the first 45 of the high tier's 110.
    for (int i = 0; i < _perCell; ++i) {
        const float x = (hash(i + 131 * cellX, 71 * cellZ - 3 * i) + cellX) * CellSize;
        const float z = (hash(17 * cellX - 7 * i, 113 * cellZ + i) + cellZ) * CellSize;
        const float cover = _ground.SampleGrass(x, z);
        // Thins by the square of the cover: at 0.5 the limit is 0.29, and from about 0.93 it
        // passes 1 and no candidate is dropped here.
        if (hash(7 * cellX + 13 * i, 5 * cellZ - 11 * i) > 1.15f * Square(cover)) continue;
        if (std::ranges::any_of(blocked, [&](const Rect& rectangle) { return rectangle.Contains({x, z}); })) continue;
        const float y = _ground.Field.Sample(x, z);
        if (y < AboveSea || y < _ground.Field.PondLevel(x, z) + AbovePond) continue;

        const float size = 0.75f + 0.6f * hash(cellX - i, cellZ + 5 * i);
        clumps.push_back(Matrix4::TRS({x, y - RootDepth, z},
                                      Quaternion::FromYaw(hash(3 * i + cellX, cellZ - i) * 360.0f),
                                      {size, size * (0.45f * cover + 0.8f), size}));
    }
}

void GrassField::HoldNear(bool held) {
    nearHeld = held;
}

float GrassField::Radius() const {
    // The minimum leaves a low tier field as it is while the hold is on.
    return nearHeld ? Min(_radius, LowRadius) : _radius;
}

void GrassField::Render(Vector3 eye) {
    const float radius = Radius();
    // Set before the early return, so the fade is current even when this field draws nothing. A
    // radius of 48 fades from 28.8 to 48.
    ShaderGlobals::SetVector(FadeId, {FadeStart * radius, radius, 0, 0});
    if (!Enabled || !_material) return;
    GroundGrid::ForEachCell(eye.X - radius, eye.Z - radius, eye.X + radius, eye.Z + radius,
                            [&](int x, int z) { DrawCell(x, z, eye, radius); });
    if (_cells.size() > CellsBeforeEviction) Evict(eye);
}

void GrassField::DrawCell(int cellX, int cellZ, Vector3 eye, float radius) {
    const Vector3 center = Vector3(cellX + 0.5f, 0, cellZ + 0.5f) * CellSize;
    const float reach = radius + ShrunkBeyond;
    // Rejected before CellAt, so the far corners of the square that Render walks are not built.
    // With a radius of 48 the reach is 49: a cell wholly nearer is drawn from its shared list
    // without a copy, and one that straddles 49 goes through DrawWithin.
    if (PlanDistance(center, eye) > radius + CellSize || NearestOfCell(cellX, cellZ, eye) > reach) return;
    const Cell& cell = CellAt(cellX, cellZ, center);
    // A barren cell stays cached with its empty list, so it is not sampled anew each frame.
    if (cell.Clumps->empty()) return;
    if (FarthestOfCell(cellX, cellZ, eye) > reach) return DrawWithin(cell, eye, reach);
    Graphics::DrawMeshInstanced(_mesh, cell.Clumps, _material, {.WorldBounds = Bounds(cell.Center, CellBoundsSize)});
}

// A cell across the edge of the field draws only the clumps short of it, copied for the frame.
void GrassField::DrawWithin(const Cell& cell, Vector3 eye, float reach) {
    _withinReach.clear();
    std::copy_if(cell.Clumps->begin(), cell.Clumps->end(), std::back_inserter(_withinReach),
                 [&](const Matrix4& clump) { return PlanDistance(clump.Position(), eye) <= reach; });
    Graphics::DrawMeshInstanced(_mesh, std::span<const Matrix4>(_withinReach), _material,
                                {.WorldBounds = Bounds(cell.Center, CellBoundsSize)});
}

GrassField::Cell& GrassField::CellAt(int cellX, int cellZ, Vector3 center) {
    const std::uint64_t key = GroundGrid::Key(cellX, cellZ);
    if (const auto found = _cells.find(key); found != _cells.end()) return found->second;
    Cell* cell = nullptr;
    if (std::optional<Cells::node_type> spare = TakeSpare()) {
        // The key was just found to be absent, so the insertion succeeds, and it reuses both the
        // map node and the clump list's room.
        spare->key() = key;
        cell = &_cells.insert(std::move(*spare)).position->second;
    } else {
        cell = &_cells.try_emplace(key, Cell{{}, std::make_shared<std::vector<Matrix4>>()}).first->second;
        // FillCell adds at most this many clumps, so the list never has to grow.
        cell->Clumps->reserve(static_cast<std::size_t>(_perCell));
    }
    cell->Center = center.WithY(_ground.Field.Sample(center.X, center.Z));
    FillCell(cellX, cellZ, *cell->Clumps);
    return *cell;
}

// One whose clumps no draw holds any more.
std::optional<GrassField::Cells::node_type> GrassField::TakeSpare() {
    const auto free = std::ranges::find_if(
        _spares, [](const Cells::node_type& spare) { return spare.mapped().Clumps.use_count() == 1; });
    if (free == _spares.end()) return std::nullopt;
    std::optional<Cells::node_type> taken(std::move(*free));
    // The last spare fills the gap, as their order is of no account; the test avoids moving a
    // handle onto itself.
    if (free != _spares.end() - 1) *free = std::move(_spares.back());
    _spares.pop_back();
    return taken;
}

template <typename Pick>
void GrassField::Forget(Pick forget) {
    for (auto cell = _cells.begin(); cell != _cells.end();) {
        if (!forget(*cell)) {
            ++cell;
            continue;
        }
        // The iterator steps on before the node leaves the map, because extraction invalidates
        // iterators to that element.
        _spares.push_back(_cells.extract(cell++));
    }
}

// Measures by the tier's own radius, not the held one, so HoldNear does not cause cells to be
// dropped. At 48 the limit is 76.8 m, beyond the 56 m within which DrawCell accepts a centre, so
// no cell just drawn is evicted.
void GrassField::Evict(Vector3 eye) {
    Forget(
        [&](const Cells::value_type& cell) { return PlanDistance(cell.second.Center, eye) > EvictBeyond * _radius; });
}

}  // namespace OstrelKethra::Client
