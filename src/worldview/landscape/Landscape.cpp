/*
 * Joins the sky, ground, sea, grass and decor of one world to its view context. Construction moves
 * the prepared ground in and lends the camera the occlusion, which the destructor takes back.
 * Structure events only mark the grass as dirty; the next RenderGrass gathers the footprints and
 * passes them on. The context is kept by reference, so it must outlive the landscape.
 */
#include "worldview/landscape/Landscape.h"

#include <array>
#include <utility>

#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "settings/Settings.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"
#include "worldview/ViewContext.h"
#include "worldview/camera/WorldCamera.h"
#include "worldview/landscape/Terrain.h"
#include "worldview/nodes/EconomyView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HighDecorDistance = 260.0f;
constexpr float LowDecorReach = 0.8f;  // Of the nodes' draw distance.
constexpr float SquareFootprint = 3.3f, TriangleFootprint = 2.5f;

// The far ground's levels are chosen by the distance to the nearest point of a chunk, from where the eye stood when
// they were chosen; the occlusion takes each as starting a little nearer.
constexpr float LevelSlack = 8.0f;
// With the slack taken off, the occlusion counts ground of step 2 from 82 and ground of step 5
// from 172.
constexpr std::array<CoarseGround, 2> FarGround{{
    {TerrainLevels::Reaches[0] - LevelSlack, TerrainLevels::Steps[0]},
    {TerrainLevels::Reaches[1] - LevelSlack, TerrainLevels::Steps[1]},
}};

// The heights that the terrain's meshes are made from.
GroundHeights HeightsOf(const GroundMap& ground, bool coarseFar) {
    return {.Heights = ground.Field.Heights(),
            .Coarser = coarseFar ? std::span<const CoarseGround>(FarGround) : std::span<const CoarseGround>(),
            .Resolution = HeightField::Resolution,
            .Origin = HeightField::GridToWorld(0),
            .Spacing = HeightField::Spacing,
            .Floor = GroundMap::SeaFloor};
}

}  // namespace

// Members are initialised in the header's order, not this list's: Ground must be declared before
// _occlusion and _pads, which read it. The argument's map and blocks are moved out separately, so
// taking the one leaves the other whole.
Landscape::Landscape(const ViewContext& context, GroundShapes ground)
    : Sky(context.Root, context.Art, context.Quality.High),
      Ground(std::move(ground.Ground)),
      Decor(context.Root, context.Art, *context.Game.Field, context.Quality.High),
      _context(context),
      _terrain(BuildTerrain(context.Root, std::move(ground.Blocks), context.Art, context.Materials.Lit)),
      _occlusion(HeightsOf(Ground, context.Quality.LowTier)),
      _camera(context.Cam),
      _pads(EconomyView::PadRects(Ground.Field)),
      _structureAdded(context.Game.StructureAdded.Subscribe([this](const Structure&) { _grassDirty = true; })),
      _structureRemoved(context.Game.StructureRemoved.Subscribe([this](int) { _grassDirty = true; })) {
    BuildSea(context.Root, Ground, context.Art, context.Materials.Sea);
    if (context.Art && context.Art->Grass) _grass.emplace(Ground, context.Art->Grass, context.Quality.High);
    Decor.DrawDistance = context.Quality.High ? HighDecorDistance : LowDecorReach * context.Quality.NodeDrawDistance;
    context.Cam->Ground = &_occlusion;
}

Landscape::~Landscape() {
    // The camera may be gone already, or may have been given another landscape's occlusion since,
    // which has to stay.
    if (_camera && _camera->Ground == &_occlusion) _camera->Ground = nullptr;
}

void Landscape::ApplySky(float dayTime) {
    Sky.Apply(dayTime, _context.Cam, _context.Quality.FogDistance);
}

void Landscape::RenderGrass(Vector3 eye) {
    if (!_grass) return;
    _grass->Enabled = Settings::Grass;
    // The flag starts out true, so the first call gathers the pads and the pieces already standing
    // without waiting for an event. However many events came since the last call, the list is
    // built once.
    if (std::exchange(_grassDirty, false)) {
        Footprints(_foundAgain);
        if (_foundAgain != _footprints) _grass->SetBlocked(_foundAgain);
        std::swap(_foundAgain, _footprints);
        _foundAgain.reserve(_footprints.capacity());  // So that it has the room next time, before the change.
    }
    _grass->Render(eye);
}

void Landscape::ShowTerrainFrom(Vector3 eye) {
    // The ratio of the half angles' tangents is the ratio of the views' widths. If the usual view
    // were 60 degrees, one of 30 would give 0.268 / 0.577 = 0.46, and a chunk at 190 would count
    // as 88 and show its full mesh.
    const float zoom = TanDeg(_context.Cam->FieldOfView / 2) / TanDeg(WorldCamera::FieldOfView / 2);
    _terrain.ShowFrom(eye, zoom);
}

void Landscape::Footprints(std::vector<Rect>& into) const {
    into.assign(_pads.begin(), _pads.end());
    for (const auto& [id, piece] : _context.Game.Structures->All) {
        // Only this test uses the kind that Square returns. The side below is chosen by the
        // piece's own kind, so that triangles keep their smaller footprint.
        const StructureKind shape = StructureDefs::Square(piece->Kind);
        if (shape != StructureKind::Foundation && shape != StructureKind::Floor) continue;
        const float side = StructureDefs::IsTri(piece->Kind) ? TriangleFootprint : SquareFootprint;
        into.push_back(Rect::Centered({piece->X, piece->Z}, side, side));
    }
}

}  // namespace OstrelKethra::Client
