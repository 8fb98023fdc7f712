/*
 * Gives guards their looks by recolouring an avatar's materials, making the plain suit's material
 * and pushing the suit's outer shells away from the body. Shells are told from the rest by node
 * name: tinting skips them, and inflating touches nothing else. Clones are kept in maps by source
 * and shade, by character and shade, or by source mesh, so guards who look alike share them and
 * the originals stay unchanged.
 */
#include "creatures/guards/GuardLooks.h"

#include <algorithm>
#include <string>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "meshes/art/MonumentArt.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SuitTiling = 5.0f;
// The suit's colour over its own cloth texture, and flat without one.
constexpr Color TexturedSuit{1.9f, 0.38f, 0.3f, 1};
constexpr Color FlatSuit{0.72f, 0.14f, 0.1f, 1};
constexpr float SuitSmoothness = 0.16f;
// Hands, feet and shoes stay dark under the suit: gloves and boots.
constexpr int DarkRegions =
    AvatarEquipment::RHand | AvatarEquipment::RGloves | AvatarEquipment::RFoot | AvatarEquipment::RShoes;
// Nearly black, but not quite, so that light still shows the shape of gloves and boots.
constexpr Color DarkColour{0.05f, 0.05f, 0.055f, 1};
// Metres, at the model's own scale: how far each shell stands off the suit.
constexpr float LegsShellPush = 0.018f;
constexpr float TorsoShellPush = 0.026f;

bool IsShell(const Renderer& renderer) {
    return renderer.GetNode()->Name().starts_with("Shell");
}

std::vector<SkinnedMeshRenderer*> SkinsOf(const PlayerAvatar& avatar) {
    return avatar.GetNode()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

bool IsSkin(const Material& material) {
    return material.HasProperty("_Skin") && material.GetFloat("_Skin") > 0.5f;
}

Color BaseColour(const Material& material) {
    return material.HasProperty("_BaseColor") ? material.GetColor("_BaseColor") : Color::White;
}

// Takes the first material found on a renderer that is not a shell, inactive ones included. Null
// means that the avatar has none, and SuitMaterial then starts from the suit shader.
MaterialPtr SuitSource(const PlayerAvatar& avatar) {
    for (const SkinnedMeshRenderer* renderer : SkinsOf(avatar)) {
        if (!IsShell(*renderer) && renderer->GetMaterial()) return renderer->GetMaterial();
    }
    return nullptr;
}

// Null both when there is no art instance and when it has no suit, so callers need a single check.
const Material* SuitArt() {
    const MonumentArt* art = MonumentArt::Instance();
    return art && art->Suit ? art->Suit.get() : nullptr;
}

void DressSuit(Material& suit) {
    const Material* art = SuitArt();
    const TexturePtr artMap = art ? art->GetTexture("_BaseMap") : nullptr;
    // The source may be a clone of the avatar's own material, so its map has to be replaced even
    // without art. White leaves the base colour as it is.
    suit.SetTexture("_BaseMap", artMap ? artMap : Texture::White());
    suit.SetTextureScale("_BaseMap", {SuitTiling, SuitTiling});
    if (const TexturePtr bump = art ? art->GetTexture("_BumpMap") : nullptr) suit.SetTexture("_BumpMap", bump);
    suit.SetTexture("_MaskMap", Texture::White());
    suit.SetFloat("_Smoothness", SuitSmoothness);
    suit.SetFloat("_Metallic", 0.0f);
    // Clears the skin mark that the clone may have brought along; IsSkin would otherwise treat the
    // suit as bare skin. The cut-out settings below are cleared for the same reason, as floats and
    // as a keyword.
    suit.SetFloat("_Skin", 0.0f);
    suit.SetFloat("_AlphaClip", 0.0f);
    suit.SetFloat("_AlphaToMask", 0.0f);
    suit.DisableKeyword("_ALPHATEST_ON");
    // The region bits travel as a float, which holds whole numbers exactly up to 2^24, so region
    // bits must stay below that.
    suit.SetFloat("_DarkMask", static_cast<float>(DarkRegions));
    suit.SetColor("_DarkColor", DarkColour);
}

Color SuitColour(Color shade, bool textured) {
    const Color base = textured ? TexturedSuit : FlatSuit;
    // Multiplies channel by channel, so a red of 1.9 under a shade of 0.5 gives 0.95. Alpha comes
    // from the shade alone.
    return {base.R * shade.R, base.G * shade.G, base.B * shade.B, shade.A};
}

}  // namespace

int GuardLooks::ShadeOf(int guardId) {
    constexpr int count = static_cast<int>(Shades.size());
    // The remainder of a negative number is negative in C++, hence the second step. With a count
    // of 5, -7 gives -2, then 3.
    return (guardId % count + count) % count;
}

void GuardLooks::Tint(const PlayerAvatar& avatar, int shade) {
    for (SkinnedMeshRenderer* renderer : SkinsOf(avatar)) {
        if (IsShell(*renderer)) continue;
        std::vector<MaterialPtr> slots = renderer->Materials();
        // Empty slots and skin stay in place, because a slot's position decides which part of the
        // mesh it colours.
        for (MaterialPtr& slot : slots) {
            if (slot && !IsSkin(*slot)) slot = Tinted(slot, shade);
        }
        renderer->SetMaterials(std::move(slots));
    }
}

MaterialPtr GuardLooks::Tinted(const MaterialPtr& source, int shade) {
    // The lookup creates an empty entry when there is none, and the reference lets the new clone
    // fill it. The shade indexes Shades unchecked, so it must be in the range that ShadeOf
    // returns.
    MaterialPtr& tinted = _tinted[{source, shade}];
    if (tinted) return tinted;
    tinted = source->Clone(source->Name + " (guard " + std::to_string(shade) + ")");
    tinted->SetColor("_BaseColor", BaseColour(*source) * GuardTint * Shades[static_cast<std::size_t>(shade)]);
    return tinted;
}

MaterialPtr GuardLooks::SuitMaterial(const CharacterEntry& entry, const PlayerAvatar& avatar, int shade) {
    // The key holds the entry's address, so entries must stay where they are while this map is in
    // use. The avatar is consulted only when the suit is first made.
    MaterialPtr& suit = _suits[{&entry, shade}];
    if (suit) return suit;
    const MaterialPtr source = SuitSource(avatar);
    suit = source ? source->Clone() : Material::Create(SuitShader);
    suit->Name = "Guard suit";
    DressSuit(*suit);
    const Material* art = SuitArt();
    const bool textured = art && art->GetTexture("_BaseMap");
    suit->SetColor("_BaseColor", SuitColour(Shades[static_cast<std::size_t>(shade)], textured));
    return suit;
}

void GuardLooks::Inflate(const PlayerAvatar& avatar) {
    // The push is given in metres but applied in mesh units, so it is divided by the scale: at a
    // scale of 0.5, 0.018 becomes 0.036. The lower limit prevents division by zero, and reading X
    // alone assumes an even scale.
    const float scale = std::max(avatar.GetNode()->LossyScale().X, 0.0001f);
    for (SkinnedMeshRenderer* renderer : SkinsOf(avatar)) {
        const MeshPtr& mesh = renderer->GetMesh();
        // A mesh that was already pushed out is skipped, so calling this again for the same avatar
        // does not thicken the suit.
        if (!IsShell(*renderer) || !mesh || IsInflated(mesh)) continue;
        const bool legs = renderer->GetNode()->Name().find("Legs") != std::string::npos;
        renderer->SetMesh(Inflated(mesh, (legs ? LegsShellPush : TorsoShellPush) / scale));
    }
}

MeshPtr GuardLooks::Inflated(const MeshPtr& source, float push) {
    MeshPtr& inflated = _inflated[source];
    if (inflated) return inflated;
    // Works on a clone because other renderers may use the source mesh.
    inflated = source->Clone();
    inflated->Name = source->Name + " (suit)";
    MeshData& data = inflated->Edit();
    // The shorter length guards against a mesh with missing normals, whose remaining points stay
    // put.
    const std::size_t count = std::min(data.Positions.size(), data.Normals.size());
    for (std::size_t i = 0; i < count; ++i) data.Positions[i] += data.Normals[i] * push;
    // The points have moved outwards, so the old bounds would be too small and could get the shell
    // culled at the screen's edge.
    inflated->RecalculateBounds();
    return inflated;
}

bool GuardLooks::IsInflated(const MeshPtr& mesh) const {
    // Searches the values, since the map is keyed by source mesh and the question here is about
    // the result.
    return std::ranges::any_of(_inflated, [&mesh](const auto& entry) { return entry.second == mesh; });
}

}  // namespace OstrelKethra::Client
