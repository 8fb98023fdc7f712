/*
 * Carries a monument's placement over the wire, turns its boxes into solids and finds ways over
 * its graph of nav nodes. Nodes are known by their index in Nodes, which Edges, Links and Path
 * share. Path runs Dijkstra's algorithm over Links, with Dist as the length of each link.
 */
#include "shared/world/monuments/MonumentLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int NoNode = -1;

// What the search for a path knows of one node.
struct Visit {
    float Cost = MaxFloat;
    int CameFrom = NoNode;
    bool Finished = false;
};

int CheapestUnfinished(const std::vector<Visit>& visits) {
    int cheapest = NoNode;
    float lowestCost = MaxFloat;
    for (int node = 0; node < std::ssize(visits); ++node) {
        // An unreached node still costs MaxFloat, which is not below the starting value, so it is
        // never chosen; NoNode means that nothing reachable is left.
        if (visits[node].Finished || !(visits[node].Cost < lowestCost)) continue;
        cheapest = node;
        lowestCost = visits[node].Cost;
    }
    return cheapest;
}

}  // namespace

MonumentPlacement MonumentLayout::Read(ByteReader& reader) {
    const bool showcase = static_cast<MonumentKind>(reader.GetU8()) == MonumentKind::Showcase;
    // A braced list is evaluated from left to right, which keeps the reads in the order in which
    // Write puts the fields.
    return {showcase ? MonumentKind::Showcase : MonumentKind::Warehouse, reader.GetFiniteF32(), reader.GetFiniteF32(),
            reader.GetFiniteF32()};
}

void MonumentLayout::Write(ByteWriter& writer, const MonumentPlacement& placement) {
    writer.PutEnum(placement.Kind);
    writer.PutF32(placement.X);
    writer.PutF32(placement.Y);
    writer.PutF32(placement.Z);
}

std::vector<SolidPtr> MonumentLayout::MakeSolids(int32_t entityId) const {
    std::vector<SolidPtr> solids;
    for (const MonBox& box : Boxes) {
        if (box.Visual) continue;
        SolidPtr solid = Solid::Box(SolidKind::Monument, entityId, box.X0, box.X1, box.Y0, box.Y1, box.Z0, box.Z1);
        solid->Platform = true;
        // Every solid is a platform, but a box that is not meant to be walked on can only be
        // climbed by the low step.
        solid->LowStep = box.LowStep || !box.Platform;
        solid->SeeThrough = box.SeeThrough;
        solid->Tag = static_cast<uint8_t>(box.Mat);
        solids.push_back(std::move(solid));
    }
    return solids;
}

int MonumentLayout::Node(std::string_view name) const {
    const auto node = std::ranges::find(Nodes, name, &NavNode::Name);
    if (node == Nodes.end()) throw std::invalid_argument("No nav node " + std::string(name));
    return static_cast<int>(node - Nodes.begin());
}

const std::vector<std::vector<int>>& MonumentLayout::Links() const {
    // The result is kept, so Nodes and Edges must be complete before the first call; later changes
    // to them are not seen.
    if (_links.empty()) {
        _links.resize(Nodes.size());
        for (const auto& [first, second] : Edges) {
            _links[first].push_back(second);
            _links[second].push_back(first);
        }
    }
    return _links;
}

float MonumentLayout::Dist(int from, int to) const {
    const NavNode& start = Nodes[from];
    const NavNode& end = Nodes[to];
    // Nodes 3 m apart along x and 2 m in height are sqrt(9 + 4 * 4) = 5 apart.
    return std::sqrt(Square(start.Z - end.Z) + (Square(start.X - end.X) + 4.0f * Square(start.Y - end.Y)));
}

std::optional<std::vector<int>> MonumentLayout::Path(int from, int to) const {
    // Without this the start would look unreachable below, as it has no CameFrom.
    if (from == to) return std::vector{from};

    std::vector<Visit> visits(Nodes.size());
    visits.at(from).Cost = 0.0f;
    // Stops once the target is the cheapest node left, when no other way can undercut it. With
    // links 0-1 of 4, 1-2 of 1 and 0-2 of 6, node 2 first costs 6, then 5 through node 1.
    for (int node = from; node != NoNode && node != to; node = CheapestUnfinished(visits)) {
        visits[node].Finished = true;
        for (const int neighbour : Links()[node]) {
            const float cost = visits[node].Cost + Dist(node, neighbour);
            // The assignment also clears Finished. That never reopens a finished node, since
            // lengths are not negative and an equal cost changes nothing.
            if (visits[neighbour].Cost > cost) visits[neighbour] = {cost, node};
        }
    }
    if (visits.at(to).CameFrom == NoNode) return std::nullopt;

    std::vector<int> path;
    for (int node = to; node != NoNode; node = visits[node].CameFrom) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

int MonumentLayout::Nearest(float x, float y, float z) const {
    const auto distanceSq = [&](const NavNode& node) {
        // A node 2 m higher counts as if it were 6 m away on the level. Nodes must not be empty.
        return Square(node.X - x) + Square(3.0f * (node.Y - y)) + Square(node.Z - z);
    };
    return static_cast<int>(std::ranges::min_element(Nodes, {}, distanceSq) - Nodes.begin());
}

}  // namespace OstrelKethra::Shared
