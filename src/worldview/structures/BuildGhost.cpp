#include "worldview/structures/BuildGhost.h"

#include "meshes/Models.h"
#include "net/client/GameClient.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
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
// A ghost the eye stands in or against would fill the view with one colour: within this many metres of its box it
// fades, down to a trace that still shows where it goes.
constexpr float FadeDistance = 1.0f;
constexpr float NearestShare = 0.2f;
// After the sea, before every other translucent thing and the ghost itself.
constexpr int DepthQueue = 2999;
const PropertyId ColorId = "_Color";
const PropertyId EmissiveId = "_Emissive";
const PropertyId DepthWriteId = "_ZWrite";

// Draws nothing but the ghost's nearest surfaces into the depth buffer, so that the ghost shows only its near side,
// as the piece will look when built, and not every post and brace through one another.
MaterialPtr DepthOnly(const MaterialPtr& ghost) {
    MaterialPtr material = ghost->Clone();
    material->SetColor(ColorId, {0, 0, 0, 0});
    material->SetFloat(DepthWriteId, 1);
    material->SetQueue(DepthQueue);
    return material;
}

// How far a point lies outside a box, in metres; 0 inside it.
float OutsideBy(const Bounds& box, Vector3 point) {
    return Vector3::Max((point - box.Center).Abs() - box.Extents, Vector3::Zero).Length();
}

}  // namespace

BuildGhost::BuildGhost(const ViewContext& context)
    : _context(context),
      _ghost(context.NewRenderer("Ghost", Models::Structure(StructureKind::Foundation, BuildGrade::Straw),
                                 context.Materials.Ghost)),
      _depthMaterial(DepthOnly(context.Materials.Ghost)),
      _depth(context.NewRenderer("Ghost depth", _ghost->GetMesh(), _depthMaterial)) {
    _depth->GetNode()->SetParent(_ghost->GetNode());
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
        _depth->SetMesh(_ghost->GetMesh());
        _depth->FillMaterials(_depthMaterial);
        _spot = spot;
    }
    const Quaternion turn = Quaternion::FromYaw(YawOf(kind, placement.Edge, placement.Lock));
    const Color color = valid ? ValidColor : InvalidColor;
    material->SetColor(ColorId, color.WithAlpha(color.A * ShareSeen(spot.Position, turn)));
    material->SetFloat(EmissiveId, Glow);
    _ghost->GetNode()->SetPose(spot.Position, turn);
    _ghost->GetNode()->SetActive(true);
}

float BuildGhost::ShareSeen(Vector3 position, Quaternion turn) const {
    const Vector3 eye = turn.Inverse() * (_context.CameraPosition() - position);
    return Clamp(OutsideBy(_ghost->GetMesh()->LocalBounds(), eye) / FadeDistance, NearestShare, 1.0f);
}

void BuildGhost::Hide() {
    _ghost->GetNode()->SetActive(false);
}

}  // namespace OstrelKethra::Client
