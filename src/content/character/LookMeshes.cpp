/*
 * Shapes the shared body surface into one look's physique and makes the skin, garments, eyes and
 * armour shells at the size of the reference figure. FitToLook then spreads the forearm weights
 * and scales every mesh to the look's height.
 */
#include "content/character/LookMeshes.h"

#include <algorithm>

#include "content/character/body/Eyes.h"
#include "content/character/body/Skeleton.h"
#include "content/character/body/SkinAtlas.h"
#include "content/character/dress/Wardrobe.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

// Shares the forearm's weight between the two of its bones that enclose the point.
void SpreadOverTwistBones(BoneWeight& weight, Vector3 point) {
    const bool left = point.X < 0.0f;
    const int forearm = static_cast<int>(SideBone(HumanBone::LeftLowerArm, left));
    // The last slot stays free for the second of the two enclosing bones, which is filled in
    // below.
    std::array<std::pair<float, int>, 5> shares{};
    for (std::size_t i = 0; i < weight.Bones.size(); ++i) shares[i] = {weight.Weights[i], weight.Bones[i]};
    const auto own = std::ranges::find(shares, forearm, &std::pair<float, int>::second);
    if (own == shares.end()) return;

    const float along =
        InverseLerp(JointOf(HumanBone::RightLowerArm).X, JointOf(HumanBone::RightHand).X, std::abs(point.X));
    // In steps between bones, with the elbow at 0 and the twist bones at 1 and 2. At half the
    // forearm, place is 1.5 and the two twist bones get half each. At a fifth it is 0.6: the first
    // twist bone gets 0.6 of the weight and the forearm keeps 0.4. Near the wrist it stops at 2,
    // all on the second.
    const float place = Min(along * (TwistBonesPerArm + 1), static_cast<float>(TwistBonesPerArm));
    const int next = Min(static_cast<int>(place), TwistBonesPerArm - 1);
    const int nextBone = static_cast<int>(HumanBoneCount) + (left ? 0 : TwistBonesPerArm) + next;
    shares.back() = {own->first * (place - static_cast<float>(next)), nextBone};
    *own = {own->first - shares.back().first, next == 0 ? forearm : nextBone - 1};
    // Puts the smallest share last, where it is dropped. The others are divided by what remains,
    // so that weights that summed to 1 still do: with 0.1 dropped, each is divided by 0.9.
    std::ranges::sort(shares, std::greater{});
    for (std::size_t i = 0; i < weight.Bones.size(); ++i) {
        weight.Weights[i] = shares[i].first / (1.0f - shares.back().first);
        weight.Bones[i] = shares[i].second;
    }
}

void FitToLook(MeshData& mesh, const Look& look) {
    for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
        // Must come before the scaling, since the point is compared with the joints of the
        // unscaled figure.
        if (look.TwistBones) SpreadOverTwistBones(mesh.BoneWeights[vertex], mesh.Positions[vertex]);
        mesh.Positions[vertex] *= look.Height / FigureHeight;
    }
}

// A shell is drawn with one material of the gear's, which may have a normal map.
MeshData BuildShell(const Garment& shell, const BodySurface& surface, const Physique& physique) {
    MeshData mesh;
    AppendGarment(mesh, shell, surface, physique, Detail::Fine);
    // One submesh for all facets, to match the single material that BuildEntry gives a shell.
    mesh.SubMeshes = {{mesh.Triangles()}};
    mesh.Colors.clear();
    mesh.RecalculateTangents();
    return mesh;
}

}  // namespace

LookMeshes BuildLookMeshes(const Look& look, const BodySurface& surface, const Sculptor& sculptor) {
    const Physique physique = sculptor.Sculpt(look);
    LookMeshes meshes{.Eyes = BuildEyes(look),
                      .TorsoShell = BuildShell(TorsoShell(), surface, physique),
                      .LegsShell = BuildShell(LegsShell(), surface, physique)};
    Patch skin{physique.Positions, physique.Normals, physique.Tints, surface.Weights, surface.Fine};
    AppendPatch(meshes.Body, skin, Slot::Skin, UnwrapSkin(surface));
    // The distant skin keeps the same vertices and weights and only swaps the list of facets.
    skin.Facets = surface.Coarse;
    AppendPatch(meshes.Distant, skin, Slot::Skin, UnwrapSkin(surface));
    for (const Garment& garment : GarmentsOf(look)) {
        AppendGarment(meshes.Outfit, garment, surface, physique, Detail::Fine);
        AppendGarment(meshes.Distant, garment, surface, physique, Detail::Coarse);
    }
    // A mesh left out of this list would stay at the reference height and without twist weights,
    // and so would not fit its skeleton.
    for (MeshData* mesh :
         {&meshes.Body, &meshes.Outfit, &meshes.Eyes, &meshes.Distant, &meshes.TorsoShell, &meshes.LegsShell}) {
        FitToLook(*mesh, look);
        mesh->ShrinkToFit();  // Every look's meshes are kept for as long as the game runs.
    }
    return meshes;
}

}  // namespace OstrelKethra::Client::CharacterArt
