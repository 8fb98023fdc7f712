/*
 * Reads an icon key as either an item or a structure and hands it to the builder of that kind.
 * Build makes scene nodes: a root, and under it a node that carries the turn. MakeMeshesAhead does
 * just the mesh work, leaving an item's shape where BuildItem looks for it later. Each of these
 * parses the key for itself, and one that cannot be parsed gives null, false or no work.
 */
#include "icons/models/IconModels.h"

#include <fmt/format.h>

#include "icons/models/ItemModels.h"
#include "icons/models/ShapesMadeAhead.h"
#include "icons/models/StructureModels.h"
#include "weapons/bows/Bow.h"
#include "weapons/bows/CrossbowParts.h"

namespace OstrelKethra::Client::IconModels {
namespace {

// Items other than the bow and the crossbow are left as they are.
void PoseLoaded(ItemId id, Node* model, bool loaded) {
    if (id == ItemId::Bow) WeaponModels::PoseBow(model->Child(0), 0, loaded);
    if (Node* crossbow = id == ItemId::Crossbow ? CrossbowParts::RootOf(model) : nullptr) {
        CrossbowParts::String(crossbow,
                              loaded ? CrossbowParts::StringState::Spanned : CrossbowParts::StringState::Slack);
        CrossbowParts::Bolt(crossbow, loaded);
    }
}

Pose BuildSubject(const ParsedKey& key, Node* model) {
    const ItemId* item = std::get_if<ItemId>(&key.Subject);
    if (!item) return BuildStructure(std::get<StructureKind>(key.Subject), model);
    const Pose pose = BuildItem(*item, model);
    // Three cases: without a value the model stays as built, while true and false each set a
    // state.
    if (key.Loaded) PoseLoaded(*item, model, *key.Loaded);
    return pose;
}

}  // namespace

Node* Build(std::string_view key) {
    const std::optional<ParsedKey> parsed = ParseKey(key);
    if (!parsed) return nullptr;
    Owned<Node> root(Node::Create(fmt::format("Icon {}", key)));
    Node* model = Node::Create("Pose", root.Get());
    // The turn is known only once the subject is built. It goes on the inner node, so the root
    // stays unturned.
    model->SetLocalRotation(BuildSubject(*parsed, model).Rotation());
    return root.Release();
}

bool HasMeshesToMakeAhead(std::string_view key) {
    const std::optional<ParsedKey> parsed = ParseKey(key);
    if (!parsed) return false;
    if (const ItemId* item = std::get_if<ItemId>(&parsed->Subject)) return !HasGameModel(*item);
    return HasPieceMesh(std::get<StructureKind>(parsed->Subject));
}

// Asks nothing of the items' game models, whose tables only the main thread may load.
void MakeMeshesAhead(std::string_view key) {
    const std::optional<ParsedKey> parsed = ParseKey(key);
    if (!parsed) return;
    if (const ItemId* item = std::get_if<ItemId>(&parsed->Subject)) {
        ShapesMadeAhead::Keep(*item);
    } else {
        MakePieceMeshAhead(std::get<StructureKind>(parsed->Subject));
    }
}

void ForgetMeshesMadeAhead() {
    ShapesMadeAhead::Forget();
}

}  // namespace OstrelKethra::Client::IconModels
