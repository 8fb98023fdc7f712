/*
 * Builds the tech tree once from the catalogue and answers questions about its nodes, pages and
 * unlocking. The first query constructs the shared tree, which links children to parents and lays
 * out each page; later queries only read it. What a player has opened is kept in the Blueprints
 * passed in, not here. Check decides whether a node may be opened, without opening it, and
 * ResultText turns its answer into a message for the player.
 */
#include "shared/core/TechTree.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "shared/core/Blueprints.h"
#include "shared/core/Research.h"
#include "shared/core/catalogue/Catalogue.h"
#include "shared/core/catalogue/TechLayout.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Shared {

std::string_view TechNode::Name() const {
    if (Kind == TechKind::Piece) return StructureDefs::Name(Piece);
    const Shared::Recipe* recipe = Items::FindRecipe(Recipe);
    // A node without a recipe, such as a root, falls back to its title.
    return recipe != nullptr ? Items::Get(recipe->Result).Name : Title;
}

namespace TechTree {
namespace {

// `ById` points into `Nodes`, so the vector must not grow and the tree must not be copied or moved
// once built. Pages are indexed by tier, which leaves entry 0 unused.
struct Tree {
    Tree();

    std::vector<TechNode> Nodes = Catalogue::MakeTechNodeTable();
    std::array<TechNode*, IdCount> ById{};
    std::array<TechLayout::PageSize, Tiers + 1> Pages{};
};

// The order of the passes matters: parents are looked up in the finished `ById`, and the layout
// runs once the children are linked. An id outside the table throws from at().
Tree::Tree() {
    for (TechNode& node : Nodes) {
        if (ById.at(node.Id) != nullptr) throw std::logic_error(fmt::format("tech node id used twice: {}", node.Id));
        ById[node.Id] = &node;
    }
    for (const TechNode& node : Nodes) {
        TechNode* parent = node.Parent >= 0 ? ById.at(node.Parent) : nullptr;
        // A parent on another page still has to be opened first, but is not linked as a parent for
        // the layout.
        if (parent != nullptr && parent->Tier == node.Tier) parent->Children.push_back(node.Id);
    }
    for (TechNode& node : Nodes) {
        if (node.Kind == TechKind::Root) Pages.at(node.Tier) = TechLayout::Layout(node, ById);
    }
}

// Built on first use. If the constructor throws, the next call tries again.
const Tree& TheTree() {
    static const Tree tree;
    return tree;
}

// Scans in table order and returns the first match. The pointer stays valid as long as the shared
// tree.
const TechNode* FindNode(auto matches) {
    const auto found = std::ranges::find_if(TheTree().Nodes, matches);
    return found != TheTree().Nodes.end() ? &*found : nullptr;
}

// A tier out of range gets a default page size instead of an error.
TechLayout::PageSize PageOf(int tier) {
    return tier >= 1 && tier <= Tiers ? TheTree().Pages[tier] : TechLayout::PageSize{};
}

}  // namespace

std::span<const TechNode> All() {
    return TheTree().Nodes;
}

// Null both for an id out of range and for a gap in the ids.
const TechNode* Get(int id) {
    return id >= 0 && id < IdCount ? TheTree().ById[id] : nullptr;
}

const TechNode* ForRecipe(int recipeId) {
    return FindNode([=](const TechNode& node) { return node.Kind == TechKind::Recipe && node.Recipe == recipeId; });
}

const TechNode* ForPiece(StructureKind piece) {
    return FindNode([=](const TechNode& node) { return node.Kind == TechKind::Piece && node.Piece == piece; });
}

const TechNode* ForItem(ItemId item) {
    const Recipe* recipe = Research::ForItem(item);
    return recipe != nullptr ? ForRecipe(recipe->Id) : nullptr;
}

const TechNode* RootOf(int tier) {
    return FindNode([=](const TechNode& node) { return node.Kind == TechKind::Root && node.Tier == tier; });
}

// A piece without a node needs no unlocking, even when `known` is null. A piece with a node is
// refused without blueprints.
bool PieceAllowed(StructureKind piece, const Blueprints* known) {
    const TechNode* node = ForPiece(piece);
    return node == nullptr || (known != nullptr && known->Unlocked(*node));
}

// Looks only at the direct parent, not at the whole chain up to the root.
bool ParentOpen(const TechNode& node, const Blueprints& known) {
    return node.Parent < 0 || known.Unlocked(node.Parent);
}

bool Available(const TechNode& node, const Blueprints& known) {
    return !known.Unlocked(node) && ParentOpen(node, known);
}

// The order decides which obstacle is reported: with too little scrap and no bench, the answer is
// NoScrap. Scrap equal to the cost is enough.
TechResult Check(int nodeId, const Blueprints& known, int scrap, bool atBench) {
    const TechNode* node = Get(nodeId);
    if (node == nullptr) return TechResult::Unknown;
    if (known.Unlocked(*node)) return TechResult::AlreadyOpen;
    if (!ParentOpen(*node, known)) return TechResult::ParentLocked;
    if (scrap < node->Cost) return TechResult::NoScrap;
    return atBench ? TechResult::Ok : TechResult::NoBench;
}

std::string ResultText(TechResult result, const TechNode* node) {
    if (result == TechResult::Ok) return {};
    if (result == TechResult::NoBench) return "Открывать технологии можно только у верстака";
    // A null node becomes Unknown, so the cases below can use `node` freely. Ok and NoBench are
    // answered earlier because they need no node.
    switch (node != nullptr ? result : TechResult::Unknown) {
        case TechResult::AlreadyOpen: return fmt::format("{} уже открыто", node->Name());
        case TechResult::NoScrap: return fmt::format("Не хватает обломков: нужно {}", node->Cost);
        case TechResult::ParentLocked: {
            const TechNode* parent = Get(node->Parent);
            return fmt::format("Сначала откройте: {}", parent != nullptr ? parent->Name() : "предыдущий узел");
        }
        default: return "Нет такой технологии";
    }
}

std::string TierName(int tier) {
    // Raising `Tiers` needs another numeral here, or the new entry would be null.
    constexpr const char* Numerals[Tiers] = {"I", "II", "III"};
    return tier >= 1 && tier <= Tiers ? Numerals[tier - 1] : std::to_string(tier);
}

// Tier 0 adds up every page. CountOn and OpenOn have no such special case.
int TotalCost(int tier) {
    int total = 0;
    for (const TechNode& node : All()) {
        if (tier == 0 || node.Tier == tier) total += node.Cost;
    }
    return total;
}

int CountOn(int tier) {
    return static_cast<int>(std::ranges::count(All(), tier, &TechNode::Tier));
}

int OpenOn(int tier, const Blueprints& known) {
    const auto isOpenHere = [&](const TechNode& node) { return node.Tier == tier && known.Unlocked(node); };
    return static_cast<int>(std::ranges::count_if(All(), isOpenHere));
}

float PageWidth(int tier) {
    return PageOf(tier).Width;
}

float PageHeight(int tier) {
    return PageOf(tier).Height;
}

float RootX(int tier) {
    const TechNode* root = RootOf(tier);
    return root != nullptr ? root->X : 0.0f;
}

}  // namespace TechTree
}  // namespace OstrelKethra::Shared
