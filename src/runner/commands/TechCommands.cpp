/*
 * Drives the tech tree from script, both its view and the requests to unlock. Tech picks the
 * action from the first argument, and actions that concern one node pass their words through Node,
 * which turns an ID, an item or a building piece into a node ID. The value -1 stands for no node
 * throughout.
 */
#include "runner/commands/TechCommands.h"

#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "screens/tech/TechView.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client {
namespace {

// By its exact name, or by its value.
template <NamedEnum Enum>
std::optional<Enum> MemberNamed(const std::string& word) {
    const std::optional<int> value = ParseInt(word);
    for (const Enum member : EnumValues<Enum>()) {
        // A word that is not a number leaves the value empty, and an empty optional equals no
        // member, so just the name can match then.
        if (NameOf(member) == word || value == static_cast<int>(member)) return member;
    }
    return std::nullopt;
}

}  // namespace

TechCommands::TechCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("tech", this, &TechCommands::Tech);
}

// Items are tried before pieces, and a bare number is an enum value, not a node ID: "tech unlock
// 5" looks for the item with value 5, then the piece with value 5, while "tech unlock node 5"
// names the node itself. A missing word gives -1 silently; an unmatched one is logged too.
int TechCommands::Node(const ScriptLine& line, int index) const {
    if (!line.Has(index)) return -1;
    const std::string& word = line.Word(index);
    if (word == "node" && line.Has(index + 1)) return line.Integer(index + 1);
    if (const std::optional<ItemId> item = MemberNamed<ItemId>(word)) {
        if (const TechNode* node = TechTree::ForItem(*item)) return node->Id;
    }
    if (const std::optional<StructureKind> piece = MemberNamed<StructureKind>(word)) {
        if (const TechNode* node = TechTree::ForPiece(*piece)) return node->Id;
    }
    _stage.Log("tech: no node {}", word);
    return -1;
}

void TechCommands::Tech(const ScriptLine& line) {
    const std::string word = line.Name(1);
    Hud& hud = _stage.Hud();
    TechView& tree = *hud.Tech;
    if (word == "open") {
        hud.OpenTechTree(line.Integer(2, 0), -1);
    } else if (word == "close") {
        hud.CloseTechTree();
    } else if (word == "fit") {
        tree.FitTechView();
    } else if (word == "zoom") {
        // The node is optional here; without it the view gets -1.
        tree.SetTechView(line.Number(2), Node(line, 3));
    } else if (word == "pick") {
        tree.PickTechNode(Node(line, 2));
    } else if (word == "hover") {
        tree.TechForceHover = line.Is(2, "off") ? -1 : Node(line, 2);
    } else if (word == "unlock") {
        // The -1 that Node returns on a failed lookup is stopped here, so no unlock is sent for
        // it.
        if (const int node = Node(line, 2); node >= 0) _stage.Player().SendTechUnlock(node);
    }
}

}  // namespace OstrelKethra::Client
