// What every part of the world view is handed: the client, the scene's root, the art, the shared materials, the
// camera and the effects. The world view owns it, and it outlives all the parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meshes/motion/Tweens.h"
#include "platform/render/Fwd.h"
#include "settings/MobileQuality.h"
#include "settings/Namespaces.h"
#include "worldview/camera/CameraJolts.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class ArtLibrary;
class WeaponFx;

struct ViewQuality {
    bool High = false;
    bool LowTier = false;  // The weakest devices' tier: besides the low view, small things are drawn only near.
    float NodeDrawDistance = 170.0f;
    float FogDistance = 300.0f;

    // Also applies the tier to the shaders and to the device.
    static ViewQuality Choose();
    // Whether the high view goes with the tier, as Choose finds it.
    static bool HighAt(MobileQuality::Tier tier);
};

struct WorldMaterials {
    MaterialPtr Lit;    // For code-built meshes.
    MaterialPtr Sea;    // This world's own copy,
    MaterialPtr Ghost;  // as is this.
    // Null where the art library lacks the surface.
    MaterialPtr ChipWood, ChipStone, ChipMetal, ChipSulfur, ChipLeaf;

    static WorldMaterials Create(const ArtLibrary* art);
};

struct ViewContext {
    // Chooses the quality, and makes the materials, the camera and the effects.
    ViewContext(GameClient& client, Node* root);
    ~ViewContext();

    // A new node under `Root`. With fewer materials than submeshes, pass them through `Fill`.
    MeshRenderer* NewRenderer(std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials, bool shadows) const;
    // The one material on every submesh, without shadows.
    MeshRenderer* NewRenderer(std::string name, MeshPtr mesh, const MaterialPtr& material) const;

    Vector3 CameraPosition() const;
    // Fades to nothing at `radius`. Shakes do not add up: the strongest wins.
    void ShakeCamera(Vector3 from, float strength, float radius);

    GameClient& Game;  // It may be gone by the time the parts are destroyed.
    Node* const Root;
    const ArtLibrary* const Art;  // Null when there is none.
    const ViewQuality Quality;
    const WorldMaterials Materials;
    Camera* const Cam;
    const std::unique_ptr<WeaponFx> Fx;

    Client::Tweens Tweens;
    CameraJolts Jolts;
    bool Ready = false;  // False while the first scene is built, when things appear without animation.
};

// One material for each submesh, and at least one; the last of `materials` is repeated as needed.
std::vector<MaterialPtr> Fill(const Mesh& mesh, std::vector<MaterialPtr> materials);

}  // namespace OstrelKethra::Client
