// The tech tree: three pages of nodes, each opened for scrap at a workbench once its parent is open. The server opens
// them by `Check`, and the client uses the same rule to explain a refusal.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shared/core/ItemId.h"
#include "shared/core/TechNode.h"

namespace OstrelKethra::Shared {

class Blueprints;

enum class TechResult : std::uint8_t { Ok, Unknown, AlreadyOpen, ParentLocked, NoScrap, NoBench };

namespace TechTree {

inline constexpr int Tiers = 3;
inline constexpr ItemId Currency = ItemId::Scrap;
inline constexpr int RootI = 0;
inline constexpr int RootII = 30;
inline constexpr int RootIII = 60;

std::span<const TechNode> All();

// Each gives null where there is no such node.
const TechNode* Get(int id);
const TechNode* ForRecipe(int recipeId);
const TechNode* ForPiece(StructureKind piece);
const TechNode* ForItem(ItemId item);
const TechNode* RootOf(int tier);

inline bool RequiresResearch(StructureKind piece) {
    return ForPiece(piece) != nullptr;
}
bool PieceAllowed(StructureKind piece, const Blueprints* known);
bool ParentOpen(const TechNode& node, const Blueprints& known);
// Not yet open, and next in line.
bool Available(const TechNode& node, const Blueprints& known);
TechResult Check(int nodeId, const Blueprints& known, int scrap, bool atBench);
std::string ResultText(TechResult result, const TechNode* node);

std::string TierName(int tier);
// Tier 0 stands for the whole tree.
int TotalCost(int tier);
int CountOn(int tier);
int OpenOn(int tier, const Blueprints& known);

// The last column and the last row of a tier's page, and the column of its root.
float PageWidth(int tier);
float PageHeight(int tier);
float RootX(int tier);

}  // namespace TechTree
}  // namespace OstrelKethra::Shared
