// One player's knowledge: the recipes learned and the tech-tree nodes opened. The server owns it and sends a copy.
#pragma once

#include <bitset>
#include <vector>

#include "shared/core/Items.h"
#include "shared/core/TechNode.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

class Blueprints {
public:
    // Knows everything, whatever was learned.
    bool Open() const { return _open; }
    void SetOpen(bool open);

    bool Knows(const Recipe& recipe) const;
    bool Knows(int recipeId) const;
    bool Unlocked(const TechNode& node) const;
    bool Unlocked(const TechNode* node) const { return node != nullptr && Unlocked(*node); }
    bool Unlocked(int nodeId) const;

    // Both return false when there was nothing new to learn.
    bool Unlock(int nodeId);
    bool Learn(int recipeId);
    // Marks a root or piece node as opened, for loading saved progress.
    void RestoreNode(int nodeId);

    std::vector<int> NodeIds() const;
    std::vector<int> LearnedIds() const;
    // Researchable recipes known, counting those that `Open` grants.
    int LearnedCount() const;

    // Teaches the other player what this one has learned; returns how much of it was new.
    int ShareInto(Blueprints& other) const;
    void LearnAll();
    void Clear();

    void Write(ByteWriter& writer) const;
    // A short message throws and changes nothing.
    void Read(ByteReader& reader);

    int Version = 0;  // Rises with every change, so that screens can tell when to rebuild.

    bool operator==(const Blueprints&) const = default;

private:
    std::bitset<Items::RecipeCount> _known;
    std::bitset<TechTree::IdCount> _nodes;  // Root and piece nodes; a recipe node follows `_known`.
    bool _open = false;
};

}  // namespace OstrelKethra::Shared
