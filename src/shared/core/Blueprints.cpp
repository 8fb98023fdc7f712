/*
 * Keeps what a player knows in two bit sets, one for recipes and one for the other tech-tree
 * nodes. Questions and unlocks for a recipe node are passed on to the recipe bits, so the two
 * can't disagree. `_open` only overrides the answers and sets no bits, so switching it off brings
 * back what was really learned. `Write` and `Read` must keep the same field order.
 */
#include "shared/core/Blueprints.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/core/Research.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Shared {
namespace {

// A count, then the bits, eight to a byte, the lowest first.
template <std::size_t Count>
void WriteBits(ByteWriter& writer, const std::bitset<Count>& bits) {
    writer.PutU16(static_cast<std::uint16_t>(Count));
    for (std::size_t first = 0; first < Count; first += 8) {
        // The mask leaves at most 255, so `to_ulong` cannot throw. Ten bits take two bytes, the
        // second holding bits 8 and 9.
        writer.PutU8(static_cast<std::uint8_t>(((bits >> first) & std::bitset<Count>(0xFF)).to_ulong()));
    }
}

// Bits that this side has no place for are dropped.
template <std::size_t Count>
std::bitset<Count> ReadBits(ByteReader& reader) {
    const std::size_t sent = reader.GetU16();
    // Takes all the bytes that were sent, even for bits that will be dropped, so that the next
    // field starts in the right place. If fewer bits were sent, the rest stay 0.
    const std::span<const std::uint8_t> bytes = reader.GetBytes((sent + 7) / 8);
    std::bitset<Count> bits;
    for (std::size_t index = 0; index < std::min(sent, Count); ++index)
        bits[index] = ((bytes[index / 8] >> (index % 8)) & 1) != 0;
    return bits;
}

}  // namespace

void Blueprints::SetOpen(bool open) {
    if (open == _open) return;
    _open = open;
    ++Version;
}

bool Blueprints::Knows(const Recipe& recipe) const {
    // Indexing a bitset is not range-checked, so the recipe lookup has to come before `_known` is
    // read.
    return recipe.Tier < 1 || _open || (Items::FindRecipe(recipe.Id) != nullptr && _known[recipe.Id]);
}

bool Blueprints::Knows(int recipeId) const {
    const Recipe* recipe = Items::FindRecipe(recipeId);
    return recipe != nullptr && Knows(*recipe);
}

bool Blueprints::Unlocked(const TechNode& node) const {
    if (node.Kind == TechKind::Recipe) return Knows(node.Recipe);
    return node.AlwaysOpen() || _open || (node.Id >= 0 && node.Id < TechTree::IdCount && _nodes[node.Id]);
}

bool Blueprints::Unlocked(int nodeId) const {
    return Unlocked(TechTree::Get(nodeId));
}

bool Blueprints::Unlock(int nodeId) {
    const TechNode* node = TechTree::Get(nodeId);
    // While `_open` is set everything in the tree counts as unlocked, so this returns false and
    // records nothing.
    if (node == nullptr || Unlocked(*node)) return false;
    if (node->Kind == TechKind::Recipe) return Learn(node->Recipe);
    RestoreNode(nodeId);
    return true;
}

bool Blueprints::Learn(int recipeId) {
    if (Items::FindRecipe(recipeId) == nullptr || Knows(recipeId)) return false;
    _known.set(recipeId);
    ++Version;
    return true;
}

// Unlike `Unlock`, it sets the bit even while `_open` is on, and it raises `Version` even if the
// bit was already set. Recipe nodes are skipped because their state lives in `_known`.
void Blueprints::RestoreNode(int nodeId) {
    const TechNode* node = TechTree::Get(nodeId);
    if (node == nullptr || node->Kind == TechKind::Recipe) return;
    _nodes.set(nodeId);
    ++Version;
}

std::vector<int> Blueprints::NodeIds() const {
    std::vector<int> ids;
    for (int id = 0; id < TechTree::IdCount; ++id) {
        if (_nodes[id]) ids.push_back(id);
    }
    return ids;
}

std::vector<int> Blueprints::LearnedIds() const {
    std::vector<int> ids;
    for (const Recipe& recipe : Items::Recipes()) {
        // Reads the bit and not `Knows`, so recipes granted only by `_open` are left out, in
        // contrast to `LearnedCount`.
        if (Research::IsResearchable(recipe) && _known[recipe.Id]) ids.push_back(recipe.Id);
    }
    return ids;
}

int Blueprints::LearnedCount() const {
    return static_cast<int>(
        std::ranges::count_if(Research::List(), [this](const Recipe* recipe) { return Knows(*recipe); }));
}

int Blueprints::ShareInto(Blueprints& other) const {
    // Has to be counted before the merge, after which nothing would differ. Sharing recipes {1, 2,
    // 3} with a player who has {3, 4} teaches 2. `_open` is not passed on.
    const std::size_t taught = (_known & ~other._known).count() + (_nodes & ~other._nodes).count();
    other._known |= _known;
    other._nodes |= _nodes;
    if (taught > 0) ++other.Version;
    return static_cast<int>(taught);
}

void Blueprints::LearnAll() {
    _known.set();
    for (const TechNode& node : TechTree::All()) {
        if (node.Kind != TechKind::Recipe) _nodes.set(node.Id);
    }
    ++Version;
}

void Blueprints::Clear() {
    _known.reset();
    _nodes.reset();
    ++Version;
}

void Blueprints::Write(ByteWriter& writer) const {
    WriteBits(writer, _known);
    WriteBits(writer, _nodes);
    writer.PutBool(_open);
}

void Blueprints::Read(ByteReader& reader) {
    // Both sets go into locals first, so a throw in a later read leaves the members as they were.
    // `Version` is not part of the message; each side counts its own.
    const auto known = ReadBits<Items::RecipeCount>(reader);
    const auto nodes = ReadBits<TechTree::IdCount>(reader);
    _open = reader.GetBool();
    _known = known;
    _nodes = nodes;
    ++Version;
}

}  // namespace OstrelKethra::Shared
