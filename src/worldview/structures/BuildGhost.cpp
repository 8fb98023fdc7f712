#include "worldview/structures/BuildGhost.h"

#include "meshes/Models.h"
#include "net/client/GameClient.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/world/building/StructureDefs.h"
#include "worldview/ViewContext.h"
#include "worldview/structures/PieceShape.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color ValidColor{0.3f, 0.9f, 0.4f, 0.45f};
constexpr Color InvalidColor{0.95f, 0.25f, 0.2f, 0.45f};
constexpr float Glow = 0.6f;
const PropertyId ColorId = "_Color";
const PropertyId EmissiveId = "_Emissive";

}  // namespace

BuildGhost::BuildGhost(const ViewContext& context)
    : _context(context),
      _ghost(context.NewRenderer("Ghost", Models::Structure(StructureKind::Foundation, BuildGrade::Straw),
                                 context.Materials.Ghost)) {
    Hide();
}

void BuildGhost::Show(StructureKind kind, const Placement& placement, bool valid) {
    const MaterialPtr& material = _context.Materials.Ghost;
    const Spot spot{kind, ToVector3(placement.Position()), placement.Edge};
    if (kind != _spot.Kind || (StructureDefs::IsFoundation(kind) && spot != _spot)) {
        Structure piece = placement.ToStructure();
        piece.Kind = kind;
        _ghost->SetMesh(StandingMesh(piece, *_context.Game.Field));
        _ghost->FillMaterials(material);
        _spot = spot;
    }
    material->SetColor(ColorId, valid ? ValidColor : InvalidColor);
    material->SetFloat(EmissiveId, Glow);
    _ghost->GetNode()->SetPose(spot.Position, Quaternion::FromYaw(YawOf(kind, placement.Edge, placement.Lock)));
    _ghost->GetNode()->SetActive(true);
}

void BuildGhost::Hide() {
    _ghost->GetNode()->SetActive(false);
}

}  // namespace OstrelKethra::Client
