/*
 * Rates a held item against a node as none, weak or proper, and derives from that rating whether
 * weak spots count and what one hit yields. Trees and rocks are rated by one switch over the item,
 * which bushes bypass. Reach is a separate table by item, and nothing is kept between calls.
 */
#include "shared/core/Gathering.h"

#include "base/Math.h"
#include "shared/world/nodes/NodeShape.h"

namespace OstrelKethra::Shared::Gathering {
namespace {

constexpr int BushYield = 10;

struct Fits {
    ToolFit Tree, Rock;
};

Fits FitsOf(ItemId held) {
    using enum ItemId;
    switch (held) {
        case None:
        case Club:
        case BoneClub: return {ToolFit::Weak, ToolFit::Weak};
        case Rock: return {ToolFit::Weak, ToolFit::Proper};
        case Hatchet:
        case MetalHatchet:
        case StoneHatchet:
        case HeavyAxe:
        case Machete:
        case Sword:
        case Katana: return {ToolFit::Proper, ToolFit::None};
        case Pickaxe:
        case MetalPickaxe:
        case StoneCrusher: return {ToolFit::None, ToolFit::Proper};
        case Spear:
        case IronSpear:
        case BoneKnife: return {ToolFit::Weak, ToolFit::None};
        case Chainsaw: return {ToolFit::Proper, ToolFit::Weak};
        default: return {ToolFit::None, ToolFit::None};
    }
}

}  // namespace

ToolFit Fit(ItemId held, NodeKind node) {
    if (node == NodeKind::Bush) return ToolFit::Weak;
    // Any kind other than a bush or a tree takes the rock rating.
    return node == NodeKind::Tree ? FitsOf(held).Tree : FitsOf(held).Rock;
}

bool Spots(ItemId held, NodeKind node) {
    return Fit(held, node) == ToolFit::Proper;
}

int Bite(const ItemDef& def, ItemId held, NodeKind node) {
    // This test precedes the yields, so a pickaxe on a tree gives 0 whatever its definition holds.
    // Bushes always pass it, because Fit rates them weak for any item.
    if (Fit(held, node) == ToolFit::None) return 0;
    if (node == NodeKind::Bush) return BushYield;
    return node == NodeKind::Tree ? def.GatherWood : def.GatherOre;
}

float Reach(ItemId held) {
    using enum ItemId;
    switch (held) {
        case None:
        case BoneKnife: return 1.8f;
        case Pickaxe:
        case MetalPickaxe: return 2.1f;
        case HeavyAxe:
        case StoneCrusher: return 2.15f;
        case Spear:
        case IronSpear:
        case Sword:
        case Katana: return 2.2f;
        default: return 2.0f;
    }
}

float WorldReach(ItemId held, float range) {
    // The shorter distance wins: a spear of range 3 still reaches only 2.2 m, while an item of
    // range 1.5 keeps 1.5 m.
    return Min(Reach(held), range);
}

std::string_view WrongToolHint(NodeKind node) {
    return node == NodeKind::Tree ? "Дерево рубят топором или клинком" : "Камень и руду добывают киркой или булыжником";
}

std::uint8_t LayerAt(NodeKind node, float hp, float maxHp) {
    // The share is inclusive: with 200 maximum hit points the layer turns to 1 at exactly 100. At
    // 0 hit points it is 0 again.
    return NodeShape::IsRock(node) && hp > 0.0f && hp <= maxHp * TopLayerShare ? 1 : 0;
}

}  // namespace OstrelKethra::Shared::Gathering
