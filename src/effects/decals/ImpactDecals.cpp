/*
 * Keeps a fixed pool of surface marks and draws them as one mesh in one call. Add only fills a
 * slot; Update ages the marks, writes each live one into the four vertices that belong to its
 * slot, collapses the others and draws. A slot's number thus fixes its place in the mesh, at slot
 * * 4.
 */
#include "effects/decals/ImpactDecals.h"

#include <algorithm>

#include "effects/FxTextures.h"
#include "effects/QuadMesh.h"
#include "effects/decals/DecalAtlas.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rand.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Client {
namespace {

constexpr int RenderQueue = 2950;
constexpr float NeverCulledSize = 4000.0f;
// Lifts the mark off its surface, so that the two don't flicker through each other.
constexpr float Lift = 0.006f;
constexpr float SameSpot = 0.2f;  // A share of the new mark's size.
constexpr float BloodDriesSeconds = 20.0f;

int PickTile(DecalLook look) {
    using namespace DecalAtlas;
    const bool first = Rand::Chance(0.5f);
    switch (look) {
        case DecalLook::WoodHole: return WoodHole;
        case DecalLook::MetalHole: return MetalHole;
        case DecalLook::Blood: return first ? Blood : OtherBlood;
        case DecalLook::Scuff: return first ? Scuff : OtherScuff;
        default: return first ? Hole : OtherHole;
    }
}

// All four corners in one point give a quad without area. The whole mesh is drawn each time, so a
// freed slot's old corners would otherwise still show.
void Hide(MeshData& mesh, int firstVertex) {
    std::fill_n(&mesh.Positions[firstVertex], 4, Vector3::Zero);
    std::fill_n(&mesh.Colors[firstVertex], 4, Color::Clear);
}

}  // namespace

ImpactDecals::ImpactDecals()
    : _mesh(CreateQuadMesh("fx decals", ImpactLooks::MaxDecals)), _material(Material::Create("OstrelDecal")) {
    MeshData& mesh = _mesh->Edit();
    // Update writes these arrays by vertex index, so they must be as long as the positions.
    mesh.Normals.resize(mesh.Positions.size());
    mesh.Uv0.resize(mesh.Positions.size());
    mesh.Colors.resize(mesh.Positions.size());

    _material->Name = "fx decals";
    _material->SetQueue(RenderQueue);
    _material->SetTexture("_MainTex", FxTextures::Decals());
}

void ImpactDecals::Add(DecalLook look, Vector3 at, Vector3 normal, float size, Color tint) {
    // Without a usable normal there is no plane to lay the mark in.
    if (look == DecalLook::None || normal.LengthSq() < 1e-6f) return;
    normal = normal.Normalized();
    const int tile = PickTile(look);
    // Done before a slot is taken, so that the slots it frees are there to be used.
    ReleaseCovered(tile, at, size);
    _decals[_slots.Take()] = {
        .Centre = at + normal * Lift,
        .Normal = normal,
        .Tangent = Quaternion::AngleAxis(Rand::Range(0.0f, 360.0f), normal) * SurfaceTangent(normal),
        .Size = size * Rand::Range(0.85f, 1.2f),
        .Tile = tile,
        .Tint = tint};
}

void ImpactDecals::ReleaseCovered(int tile, Vector3 at, float size) {
    for (int slot = 0; slot < _slots.Capacity(); ++slot) {
        const Decal& decal = _decals[slot];
        // A mark of size 0.1 replaces those of the same tile within 0.02; other tiles are left to
        // overlap. Free slots aren't skipped, here or in Update, so Release must bear a slot that
        // is already free.
        if (decal.Tile == tile && Vector3::DistanceSq(decal.Centre, at) < Square(SameSpot * size)) _slots.Release(slot);
    }
}

void ImpactDecals::Update(float dt, Vector3 eye) {
    if (Count() == 0) return;
    MeshData& mesh = _mesh->Edit();
    for (int slot = 0; slot < _slots.Capacity(); ++slot) {
        Decal& decal = _decals[slot];
        decal.Age += dt;
        const float opacity = ImpactLooks::DecalAlpha(decal.Age, ImpactLooks::DecalLife, ImpactLooks::DecalFade);
        if (opacity <= 0.0f) _slots.Release(slot);
        if (_slots.InUse(slot)) {
            decal.Write(mesh, slot * 4, opacity);
        } else {
            Hide(mesh, slot * 4);
        }
    }
    // The last mark may have just faded, which leaves nothing to draw.
    if (Count() == 0) return;
    // The marks can lie anywhere, so the bounds move with the eye to keep the mesh from being
    // culled.
    _mesh->SetBounds({eye, Vector3::Uniform(NeverCulledSize)});
    Graphics::DrawMesh(_mesh, Matrix4::Identity, _material);
}

void ImpactDecals::Decal::Write(MeshData& mesh, int firstVertex, float opacity) const {
    Color color = Tint.ScaledAlpha(opacity);
    if (Tile == DecalAtlas::Blood || Tile == DecalAtlas::OtherBlood) {
        const float dried = Clamp01(Age / BloodDriesSeconds);
        // Blood loses red and green as it dries: factors of 0.8 and 0.85 after 10 seconds, 0.6 and
        // 0.7 from 20 on.
        color *= Color(1.0f - 0.4f * dried, 1.0f - 0.3f * dried, 1.0f);
    }

    const Vector3 across = Tangent * (Size * 0.5f);
    // The normal has length 1 and is square to `across`, so the cross product is the other half
    // side at the same length.
    const QuadCorners corners = SquareAround(Centre, across, Vector3::Cross(Normal, across));
    const Rect tile = DecalAtlas::DecalTile(Tile);
    for (int corner = 0; corner < 4; ++corner) {
        const int vertex = firstVertex + corner;
        mesh.Positions[vertex] = corners[corner];
        mesh.Normals[vertex] = Normal;
        // Squeezes the quad's 0..1 coordinates into the tile: for tile 6 the corner (1, 1) becomes
        // (0.75, 1).
        mesh.Uv0[vertex] = {tile.X + QuadUvs[corner].X * tile.Width, tile.Y + QuadUvs[corner].Y * tile.Height};
        mesh.Colors[vertex] = color;
    }
}

// Shows what Update last wrote; a mark added since then isn't in it yet.
const MeshData& ImpactDecals::Quads() const {
    return _mesh->Data();
}

}  // namespace OstrelKethra::Client
