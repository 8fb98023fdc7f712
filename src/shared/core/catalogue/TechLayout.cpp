/*
 * Gives each node of a page a column by its depth and a row by its leaves. The root's branches are
 * first split into two sides, then each side is placed by recursion, with the column step negated
 * for the left. `Children` must be filled in beforehand and free of cycles, and `byId` must hold a
 * valid pointer at the index of every child id.
 */
#include "shared/core/catalogue/TechLayout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace OstrelKethra::Shared::TechLayout {
namespace {

using NodesById = std::span<TechNode* const>;
using Branches = std::span<const int>;

int Leaves(Branches branches, NodesById byId) {
    int leaves = 0;
    // A node without children counts as one leaf, since its own count would be 0.
    for (const int id : branches) leaves += std::max(1, Leaves(byId[id]->Children, byId));
    return leaves;
}

int Depth(Branches branches, NodesById byId) {
    int depth = 0;
    for (const int id : branches) depth = std::max(depth, 1 + Depth(byId[id]->Children, byId));
    return depth;
}

// How many branches go to the left: the first split that best balances the leaves.
std::size_t BalancedSplit(Branches branches, NodesById byId) {
    // With fewer than two branches the loop never runs, so a single branch goes to the right.
    std::size_t best = 0;
    int leastImbalance = std::numeric_limits<int>::max();
    for (std::size_t split = 1; split < branches.size(); ++split) {
        // Branches with 1, 3 and 2 leaves give |1 - 5| = 4, then |4 - 2| = 2, so two go left.
        const int imbalance = std::abs(Leaves(branches.first(split), byId) - Leaves(branches.subspan(split), byId));
        if (imbalance >= leastImbalance) continue;
        leastImbalance = imbalance;
        best = split;
    }
    return best;
}

// Returns the row that follows the last leaf.
float Place(Branches branches, float column, float direction, float row, NodesById byId) {
    for (const int id : branches) {
        TechNode& node = *byId[id];
        node.X = column;
        if (node.Children.empty()) {
            node.Y = row++;
            continue;
        }
        row = Place(node.Children, column + direction, direction, row, byId);
        // Must follow the recursion, which sets the children's rows. The parent sits midway
        // between its first and last child.
        node.Y = (byId[node.Children.front()]->Y + byId[node.Children.back()]->Y) * 0.5f;
    }
    return row;
}

}  // namespace

PageSize Layout(TechNode& root, NodesById byId) {
    const Branches branches = root.Children;
    const Branches left = branches.first(BalancedSplit(branches, byId));
    const Branches right = branches.subspan(left.size());
    // At least one row, so a root without branches gets height 0 and not -1.
    const int rows = std::max({1, Leaves(left, byId), Leaves(right, byId)});
    // Centres the shorter side: with 5 rows, a side of 2 leaves starts at row 1.5.
    const auto firstRow = [&](Branches side) { return static_cast<float>(rows - Leaves(side, byId)) * 0.5f; };
    const auto lastRow = static_cast<float>(rows - 1);

    // The depth of the left side puts its deepest node in column 0.
    root.X = static_cast<float>(Depth(left, byId));
    root.Y = lastRow * 0.5f;
    Place(left, root.X - 1.0f, -1.0f, firstRow(left), byId);
    Place(right, root.X + 1.0f, 1.0f, firstRow(right), byId);
    return {root.X + static_cast<float>(Depth(right, byId)), lastRow};
}

}  // namespace OstrelKethra::Shared::TechLayout
