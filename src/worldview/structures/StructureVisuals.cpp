/*
 * Keeps one StructVis per structure id, tying the table's record to its scene node, and drives it
 * from the client's events. Adding a piece builds its look, poses it and tells the effects, the
 * batcher and the scenery; a change builds it again only when kind or grade differ. The look is
 * either a set of models from one of the helpers or a single mesh on the Body renderer, which is
 * switched off when there are models. Roof joins and wall sides depend on neighbours, so pieces
 * that come or go only mark them, and Update works them out again.
 */
#include "worldview/structures/StructureVisuals.h"

#include <utility>

#include "meshes/Models.h"
#include "meshes/props/WreckArt.h"
#include "meshes/props/WreckModels.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "settings/CullLayers.h"
#include "shared/core/Crafting.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/wrecks/Wrecks.h"
#include "worldview/ViewContext.h"
#include "worldview/landscape/Decor.h"
#include "worldview/structures/PieceShape.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

// Left where things are dropped, spilled from a broken box or by the dead, at any moment of play.
constexpr StructureKind DropKinds[] = {StructureKind::ItemSack, StructureKind::LootBag};

// Room made ahead for pieces that the server adds later: their nodes, renderers and entries.
constexpr int PiecesAhead = 256;

// Scenery this near a structure is cleared away.
constexpr float PieceClearing = 2.4f;
constexpr float PropClearing = 1.2f;

// Falls back to the number of the kind when it has no name, so the node's name is not blank.
std::string NodeName(StructureKind kind) {
    const std::string_view name = NameOf(kind);
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

}  // namespace

StructureVisuals::StructureVisuals(ViewContext& context, Decor& decor, WorldDebris& debris)
    : _context(context),
      _decor(decor),
      _materials(context.Art, context.Materials.Lit),
      _effects(context, debris),
      _batcher(context.Root) {
    const GameClient& client = context.Game;
    LooksPrewarm::Run(context.Art);
    // Their one mesh, whatever the grade, is made with the world rather than in the frame in which the first appears.
    for (const StructureKind kind : DropKinds) Models::Structure(kind, BuildGrade::Straw);
    // The handlers below are subscribed only after this loop, so the pieces already in the table
    // have to be added here.
    for (const auto& [id, piece] : client.Structures->All) AddStructure(id);

    _subscriptions.push_back(
        client.StructureAdded.Subscribe([this](const Structure& piece) { AddStructure(piece.Id); }));
    _subscriptions.push_back(client.StructureRemoved.Subscribe([this](int id) { RemoveStructure(id); }));
    _subscriptions.push_back(
        client.StructureChanged.Subscribe([this](const Structure& piece) { UpdateStructure(piece); }));
    // StructureObject gives null for a sack that is not drawn, and OnMoved is called with that
    // null too.
    _subscriptions.push_back(client.SackMoved.Subscribe([this](const Structure& sack, std::uint8_t flags) {
        _sacks.OnMoved(sack.Id, StructureObject(sack.Id), ToVector3(sack.Position()), flags);
    }));
}

void StructureVisuals::MakeRoomAhead() {
    BlockPool::Reserve(sizeof(Node), PiecesAhead);
    BlockPool::Reserve(sizeof(MeshRenderer), PiecesAhead);
    MakeRoomForEntries<Pieces>(PiecesAhead);
}

// The two refreshes run at most once a call, however many pieces came or went since the last:
// fifty new roofs cost one pass over the pieces, not fifty. The sacks move by Time::DeltaTime()
// and not by dt.
void StructureVisuals::Update(float dt) {
    _doors.Update(dt);
    _deployables.Update(dt);
    _sacks.Update(Time::DeltaTime());
    if (const std::optional<Bounds> area = _wallSides.TakeChangedArea()) RefreshWallSides(*area);
    if (std::exchange(_roofsDirty, false)) RefreshRoofs();
    _batcher.Update();
}

Node* StructureVisuals::StructureObject(int id) const {
    const auto found = _pieces.find(id);
    return found == _pieces.end() ? nullptr : found->second.Root.Get();
}

// The id must be in the client's table, as its record is read at once. An id that is already drawn
// is replaced: its node is destroyed and its entry forgotten first, so nothing of the old piece is
// left in the doors, the deployables or the deck index.
void StructureVisuals::AddStructure(int id) {
    if (Node* replaced = StructureObject(id)) {
        replaced->Destroy();
        Forget(_pieces.at(id));
    }
    StructVis& vis = _pieces[id];
    vis.Piece = _context.Game.Structures->Get(id);
    // Remembered so that UpdateStructure can tell the effects by how much the health changed.
    vis.Hp = vis.Piece->Hp;
    vis.Root = Node::Create(NodeName(vis.Piece->Kind), _context.Root);
    vis.Body = vis.Root->AddComponent<MeshRenderer>();
    Build(vis);
    // Has to follow Build, which fits the door and makes the fire: Place asks the door views first
    // and then shows whether the fire is lit.
    Place(id);
    _effects.Appeared(vis);
    _batcher.Touch(*vis.Piece, vis.Body);
    _decor.Clear(vis.Position(), StructureDefs::IsGraded(vis.Kind) ? PieceClearing : PropClearing, true);

    // A new roof can change how its neighbours join, so the roofs are compared again in the next
    // Update.
    _roofsDirty |= StructureTable::IsRoof(vis.Kind);
    if (LowDeck(vis.Kind)) _wallSides.AddDeck(id, vis.Position());
}

// Compares the record with the kind and grade that were last built, which vis keeps as copies. An
// id without an entry is ignored.
void StructureVisuals::UpdateStructure(const Structure& piece) {
    const auto found = _pieces.find(piece.Id);
    if (found == _pieces.end()) return;

    StructVis& vis = found->second;
    _batcher.Touch(piece, vis.Body);
    if (vis.Kind != piece.Kind || vis.Grade != piece.Grade) Build(vis);
    ApplyWallSide(vis);  // A flipped gable has its faces the other way round.
    Place(piece.Id);
    // The exchange stores the new health and returns the old, so a drop from 100 to 70 is reported
    // as -30.
    _effects.HealthChanged(vis, piece.Hp - std::exchange(vis.Hp, piece.Hp));
}

// Gone comes first because it needs the entry, which Forget erases. Forget does not call Destroy
// on the node.
void StructureVisuals::RemoveStructure(int id) {
    const auto found = _pieces.find(id);
    if (found == _pieces.end()) return;
    _effects.Gone(found->second);
    Forget(found->second);
}

// Drops what is kept under the id, whatever the kind: RemoveDeck, for one, ignores an id that is
// not a deck. Turret rigs are not dropped here, since TurretViews::Update removes those whose node
// or record is gone.
void StructureVisuals::Forget(const StructVis& vis) {
    // Copied because vis is a reference into _pieces and dies with the erase below.
    const int id = vis.Piece->Id;
    _roofsDirty |= StructureTable::IsRoof(vis.Kind);
    _wallSides.RemoveDeck(id);
    _doors.Forget(id);
    _deployables.Forget(id);
    _batcher.Remove(id);
    _pieces.erase(id);
}

// A piece that the door views pose themselves is finished there; the others stand at their
// record's position and yaw, and have their fire lit or put out.
void StructureVisuals::Place(int id) {
    const auto found = _pieces.find(id);
    if (found == _pieces.end() || _doors.Place(id)) return;
    const StructVis& vis = found->second;
    vis.Root->SetPose(vis.Position(), Quaternion::FromYaw(YawOf(*vis.Piece)));
    _deployables.ShowLitState(vis);
}

// Serves for the first build and for later ones, so the old models go first. Kind and grade are
// copied before anything else because the steps below read them from vis. The fits come after the
// look, as they search the models or depend on whether there are any.
void StructureVisuals::Build(StructVis& vis) {
    vis.Models.DestroyAndReset();
    vis.Kind = vis.Piece->Kind;
    vis.Grade = vis.Piece->Grade;
    Dress(vis, BuildModels(vis) ? nullptr : ChooseMesh(vis));
    _doors.Fit(vis);
    _deployables.Fit(vis);
    // Comes last so that the layer also reaches the child nodes made by the steps above.
    if (_context.Quality.LowTier && IsSmallLoot(vis.Kind)) vis.Root->SetLayerRecursively(CullLayers::NearDetail);
}

// Loose barrels, crates and yard clutter, which the low tier draws only near, like the monuments' small pieces. An
// airdrop's crate is meant to be seen coming down from afar.
bool StructureVisuals::IsSmallLoot(StructureKind kind) {
    if (kind == StructureKind::SupplyCrate) return false;
    return Loot::IsBarrel(kind) || Loot::IsCrate(kind) || Loot::IsDecor(kind);
}

// True means that models make up the look and Body gets no mesh. A wreck without art goes on to
// the deployables and, if they have nothing either, gets its mesh from ChooseMesh.
bool StructureVisuals::BuildModels(StructVis& vis) {
    if (vis.Kind == StructureKind::Turret) {
        _turrets.BuildModel(vis);
        return true;
    }
    if (vis.Kind == StructureKind::SupplyCrate) {
        _crates.BuildModel(vis);
        return true;
    }
    if (Wrecks::IsWreck(vis.Kind) && WreckArt::Has(*vis.Piece, _context.Art))
        return WreckArt::Build(vis.Holder(), *vis.Piece, _context.Art, _context.Materials.Lit);
    return _deployables.BuildModels(vis);
}

// Besides choosing, it stores the join that a roof's mesh was made for, which RefreshRoofs later
// compares with the current one.
MeshPtr StructureVisuals::ChooseMesh(StructVis& vis) const {
    const Structure& piece = *vis.Piece;
    if (Crafting::IsOven(piece.Kind)) return Models::Oven(piece.Kind, false);
    if (Wrecks::IsWreck(piece.Kind)) return WreckModels::Mesh(piece.Kind, WreckModels::Seed(piece));
    if (Models::IsPartDoor(piece.Kind)) return Models::DoorFixed(piece.Kind);
    if (!StructureTable::IsRoof(piece.Kind)) return StandingMesh(piece, *_context.Game.Field);
    vis.RoofJoin = _context.Game.Structures->RoofJoins(piece);
    return RoofMesh(piece, vis.RoofJoin);
}

// A null mesh turns the renderer off. For a wreck, the materials come from the same seed as the
// mesh in ChooseMesh, so the two belong together.
void StructureVisuals::Dress(StructVis& vis, const MeshPtr& mesh) {
    vis.Body->SetMesh(mesh);
    vis.Body->SetEnabled(mesh != nullptr);
    if (!mesh) return;

    vis.Body->SetMaterials(
        Wrecks::IsWreck(vis.Kind)
            ? WreckModels::Materials(_context.Art, WreckModels::Seed(*vis.Piece), _context.Materials.Lit)
            : _materials.For(vis.Kind, vis.Grade, *mesh));
    // SetMaterials has just put the slots back in their usual order, so the record of a swap must
    // be cleared too. Left at true, it would make ApplyWallSide take the faces as already swapped.
    vis.InsideIsFront = false;
    ApplyWallSide(vis);
}

// The main face points forward, so it changes places with the inner one where the base lies that way.
void StructureVisuals::ApplyWallSide(StructVis& vis) const {
    Renderer& wall = *vis.Body;
    if (!StructureDefs::IsWallLike(vis.Kind) || wall.Materials().size() <= Models::SlotInner) return;
    const bool insideIsFront = _wallSides.InsideIsFront(vis.Position(), Vector3::FromYaw(YawOf(*vis.Piece)));
    // InsideIsFront records whether the two materials are swapped now. Only a change of answer
    // swaps them: false to true exchanges them, true again does nothing, and true to false
    // exchanges them back.
    if (insideIsFront == std::exchange(vis.InsideIsFront, insideIsFront)) return;

    const MaterialPtr front = wall.GetMaterial(Models::SlotMain);
    wall.SetMaterial(wall.GetMaterial(Models::SlotInner), Models::SlotMain);
    wall.SetMaterial(front, Models::SlotInner);
}

void StructureVisuals::RefreshWallSides(const Bounds& area) {
    for (auto& [id, vis] : _pieces) {
        if (StructureDefs::IsWallLike(vis.Kind) && area.Contains(vis.Position())) ApplyWallSide(vis);
    }
}

// Only roofs whose join differs from the one they were built for get a new mesh. Dress is enough
// here, as kind and grade are the same.
void StructureVisuals::RefreshRoofs() {
    for (auto& [id, vis] : _pieces) {
        if (StructureTable::IsRoof(vis.Kind) && _context.Game.Structures->RoofJoins(*vis.Piece) != vis.RoofJoin)
            Dress(vis, ChooseMesh(vis));
    }
}

}  // namespace OstrelKethra::Client
