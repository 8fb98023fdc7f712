#include "icons/models/IconModels.h"

#include <fmt/format.h>

#include "icons/models/ItemModels.h"
#include "icons/models/StructureModels.h"
#include "weapons/bows/Bow.h"
#include "weapons/bows/CrossbowParts.h"

namespace OstrelKethra::Client::IconModels {
namespace {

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
    if (key.Loaded) PoseLoaded(*item, model, *key.Loaded);
    return pose;
}

}  // namespace

Node* Build(std::string_view key) {
    const std::optional<ParsedKey> parsed = ParseKey(key);
    if (!parsed) return nullptr;
    Owned<Node> root(Node::Create(fmt::format("Icon {}", key)));
    Node* model = Node::Create("Pose", root.Get());
    model->SetLocalRotation(BuildSubject(*parsed, model).Rotation());
    return root.Release();
}

bool HasMeshesToMakeAhead(std::string_view key) {
    const std::optional<ParsedKey> parsed = ParseKey(key);
    const StructureKind* kind = parsed ? std::get_if<StructureKind>(&parsed->Subject) : nullptr;
    return kind && HasPieceMesh(*kind);
}

void MakeMeshesAhead(std::string_view key) {
    if (HasMeshesToMakeAhead(key)) MakePieceMeshAhead(std::get<StructureKind>(ParseKey(key)->Subject));
}

}  // namespace OstrelKethra::Client::IconModels
