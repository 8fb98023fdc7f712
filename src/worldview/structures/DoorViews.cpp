/*
 * Keeps a record for each piece that opens and moves its parts towards the open or closed state
 * that the Structure holds. Fit makes the record and the moving parts after a build, but does not
 * pose them; Place does that. Update then picks each lock light's material and advances the
 * swings, and Arrange turns the openness into poses. Records are keyed by piece id and point at
 * the caller's StructVis.
 */
#include "worldview/structures/DoorViews.h"

#include "meshes/Models.h"
#include "meshes/props/WreckModels.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Time.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"
#include "worldview/structures/PieceShape.h"
#include "worldview/structures/StructureMaterials.h"

namespace OstrelKethra::Client {
namespace {

constexpr float DoorSwingSeconds = 0.3f;
constexpr float OpenAngle = 90.0f;
constexpr Vector3 SingleHinge{0.64f, 0.0f, -0.06f};
// Of the right leaf; the left one mirrors it.
constexpr Vector3 DoubleDoorHinge{1.24f, 0.0f, 0.06f};
constexpr Vector3 ShutterHinge{0.55f, 1.0f, 0.025f};

// The three agree: 25 slats of 0.1 fill the height of 2.5.
constexpr float CurtainHeight = 2.5f;
constexpr float SlatHeight = 0.1f;
constexpr int MaxSlats = 25;

constexpr float BlinksPerSecond = 3.0f;
constexpr float LockLightDepth = 0.19f;  // It shows on both sides of the leaf.
constexpr float GarageLightDepth = 0.27f;

float TargetOf(const Structure& piece) {
    return piece.Open ? 1.0f : 0.0f;
}

}  // namespace

DoorViews::DoorViews(StructureMaterials& materials)
    : _materials(materials),
      _lockRed(materials.LockMaterial({1.0f, 0.12f, 0.08f})),
      _lockGreen(materials.LockMaterial({0.15f, 1.0f, 0.25f})),
      _lockDim(materials.LockMaterial({0.12f, 0.03f, 0.02f})) {}

void DoorViews::Fit(StructVis& vis) {
    const Structure& piece = *vis.Piece;
    const DoorAnim* running = AnimOf(piece.Id);
    // Copied, because Forget below erases the record that `running` points into. A piece with no
    // record starts at its target, so a door first seen open stands open without swinging.
    const DoorAnim anim = running ? *running : DoorAnim{.Openness = TargetOf(piece)};
    // Erasing the record does not remove the light's node, so it is destroyed here before a new
    // one is made.
    if (Renderer* oldLight = running ? _doors[piece.Id].Light.Get() : nullptr) oldLight->GetNode()->Destroy();
    Forget(piece.Id);
    if (!StructureDefs::IsDoor(piece.Kind) && !Wrecks::IsPart(piece.Kind)) return;

    Door& door = _doors[piece.Id];
    door.Vis = &vis;
    door.Anim = anim;
    if (piece.Kind == StructureKind::GarageDoor) {
        BuildCurtain(door);
    } else if (Models::IsPartDoor(piece.Kind)) {
        BuildLeaves(door);
    } else if (StructureDefs::IsSingleDoor(piece.Kind)) {
        AddLockLight(door, vis.Root, Models::DoorLockLight, LockLightDepth);
    }
}

DoorAnim* DoorViews::AnimOf(int id) {
    const auto found = _doors.find(id);
    return found == _doors.end() ? nullptr : &found->second.Anim;
}

void DoorViews::BuildLeaves(Door& door) {
    const Structure& piece = *door.Vis->Piece;
    const Vector3 hinge = piece.Kind == StructureKind::Shutters ? ShutterHinge : DoubleDoorHinge;
    for (const int side : {0, 1}) {
        const MeshPtr mesh = Models::DoorPart(piece.Kind, side);
        door.Leaves[side] = MeshRenderer::Create(side == 0 ? "LeafL" : "LeafR", door.Vis->Holder(), mesh,
                                                 _materials.For(piece.Kind, piece.Grade, *mesh))
                                ->GetNode();
        // Side 0 is the left leaf: a double door's leaves hang at x = -1.24 and x = 1.24.
        door.Leaves[side]->SetLocalPosition(side == 0 ? hinge.WithX(-hinge.X) : hinge);
    }
    if (StructureDefs::HasLock(piece.Kind))
        AddLockLight(door, door.Leaves[1], Models::LockLightAt(piece.Kind), LockLightDepth);
}

void DoorViews::BuildCurtain(Door& door) {
    // It has no mesh yet. CurtainSlats starts at -1, which no slat count equals, so the first
    // RollCurtain sets one.
    door.Curtain = Node::Create("Curtain", door.Vis->Holder())->AddComponent<MeshRenderer>();
    AddLockLight(door, door.Vis->Root, Models::LockLightAt(StructureKind::GarageDoor), GarageLightDepth);
}

void DoorViews::AddLockLight(Door& door, Node* parent, Vector3 position, float depth) {
    Node* block = Node::Create("LockLight", parent, position, {}, {0.055f, 0.04f, depth});
    door.Light = block->AddComponent<MeshRenderer>(Primitives::Cube(), _lockGreen);
    door.Light->Shadows = ShadowMode::Off;
}

bool DoorViews::Place(int id) {
    const auto found = _doors.find(id);
    if (found != _doors.end()) Arrange(found->second);
    return found != _doors.end();
}

void DoorViews::Arrange(Door& door) {
    const Structure& piece = *door.Vis->Piece;
    const float opening = SmoothStep(door.Anim.Openness);
    const Quaternion closed = Quaternion::FromYaw(YawOf(piece));
    const Quaternion swing = Quaternion::FromYaw(-OpenAngle * opening);
    Vector3 position = door.Vis->Position();
    Quaternion rotation = closed;

    if (StructureDefs::IsSingleDoor(piece.Kind)) {
        rotation *= swing;
        // Moves the root so that the hinge stays where it is in the closed pose while the leaf
        // turns about it. When closed, both rotations are equal and the shift is zero.
        position += closed * SingleHinge - rotation * SingleHinge;
    } else if (Wrecks::IsPart(piece.Kind)) {
        // Wreck parts get the raw openness, not the eased `opening`.
        rotation *= WreckModels::OpenRotation(piece, door.Anim.Openness);
    }
    // The pose is worked out afresh from the record's position each time, so repeated calls do not
    // add up.
    door.Vis->Root->SetPose(position, rotation);

    if (door.Curtain) RollCurtain(door, opening);
    if (door.Leaves[0]) door.Leaves[0]->SetLocalRotation(swing);
    // The right leaf turns the opposite way, mirroring the left.
    if (door.Leaves[1]) door.Leaves[1]->SetLocalRotation(swing.Inverse());
}

void DoorViews::RollCurtain(Door& door, float opening) {
    const float lift = CurtainHeight * opening;
    door.Curtain->GetNode()->SetLocalPosition(Vector3::Up * lift);
    // Counts the slats still below the top. Half open, the lift is 1.25 and 12.5 slats remain, so
    // 13 are shown. The small subtraction keeps a rounding error from turning a whole count into
    // one more.
    const int slats = Clamp(CeilToInt((CurtainHeight - lift) / SlatHeight - 0.001f), 0, MaxSlats);
    // The node moves on every call, but the mesh is changed only when the count does.
    if (slats == door.CurtainSlats) return;

    door.CurtainSlats = slats;
    const MeshPtr mesh = Models::DoorPart(StructureKind::GarageDoor, slats);
    door.Curtain->SetMesh(mesh);
    door.Curtain->SetEnabled(mesh != nullptr);
    if (mesh) door.Curtain->SetMaterials(_materials.For(StructureKind::GarageDoor, door.Vis->Grade, *mesh));
}

void DoorViews::Update(float dt) {
    // Three cycles a second, each half red and half dim. All the blinking lights share one clock
    // and so keep in step.
    const MaterialPtr& blink = Frac(BlinksPerSecond * Time::Now()) < 0.5f ? _lockRed : _lockDim;
    for (auto& [id, door] : _doors) {
        const std::uint8_t lock = door.Vis->Piece->Lock;
        // Blinking wins over HasCode when both bits are set.
        const MaterialPtr& wanted = lock & DoorLocks::Blinking  ? blink
                                    : lock & DoorLocks::HasCode ? _lockRed
                                                                : _lockGreen;
        if (door.Light && door.Light->Materials().front() != wanted) door.Light->SetMaterial(wanted);
        Swing(door, dt);
    }
}

void DoorViews::Swing(Door& door, float dt) {
    DoorAnim& anim = door.Anim;
    const float target = TargetOf(*door.Vis->Piece);
    // The exact comparison works because MoveTowards ends on the target itself. A one-off
    // SwingSeconds set while the piece is at rest survives this return and serves the next swing.
    if (anim.Openness == target || Time::Now() < anim.HoldUntil) return;

    const float seconds = anim.SwingSeconds > 0.0f ? anim.SwingSeconds : DoorSwingSeconds;
    // With the usual 0.3 s, a frame of 0.03 s moves the openness by 0.1. If the piece is reversed
    // midway, it turns back from where it is.
    anim.Openness = MoveTowards(anim.Openness, target, dt / seconds);
    if (anim.Openness == target) anim.SwingSeconds = 0.0f;
    Arrange(door);
}

}  // namespace OstrelKethra::Client
