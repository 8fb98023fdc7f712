// What the server runs the warehouse by: the guards' navigation graph and posts, and the places for loot.
#include <initializer_list>
#include <string_view>

#include "shared/world/monuments/warehouse/WarehouseKit.h"

namespace OstrelKethra::Shared::WarehouseLayout {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr float ContainerFloorH = 0.15f;
constexpr bool Cover = true;
constexpr bool Military = true;
constexpr bool Ordinary = false;

// A place for guards to go to, in the warehouse's own coordinates. AddLinks and AddPosts find it
// by its name, so renaming a row means renaming it in their lists too; the compiler won't notice a
// mismatch.
struct Waypoint {
    std::string_view Name;
    float X, Y, Z;
    bool GivesCover = false;
};

constexpr Waypoint Waypoints[] = {
    {"gate", 0, 0, -30},
    {"gateW", -7.5f, 0, -27.5f, Cover},
    {"gateE", 7.5f, 0, -28},
    {"chicane", 0, 0, -23.5f, Cover},
    {"towerFoot", 21.6f, 0, -25},
    {"towerSouth", 21.6f, 0, -28.4f},
    {"towerTop", 12.4f, TowerTop, -25},
    {"towerWest", 11.4f, TowerTop, -26.5f, Cover},
    {"yardSW", -28, 0, -27},
    {"barrierW", -16, 0, -16.4f, Cover},
    {"contW", -33.5f, 0, -15.5f, Cover},
    {"contWopen", -37, 0, -7},
    {"contWne", -34.2f, 0, -7},
    {"contWin", -37, ContainerFloorH, -11.5f, Cover},
    {"westMid", -35, 0, 0.5f},
    {"westStepsFoot", -35, 0, 8.6f},
    {"westLanding", -31, FloorH, 8.6f},
    {"westNorth", -36, 0, 18},
    {"backW", -30, 0, 29.1f},
    {"backMid", -4, 0, 29.1f},
    {"fireFoot", 6.6f, 0, 32.6f},
    {"fireLanding", 6.6f, FloorH, 28.7f},
    {"backE", 18, 0, 31},
    {"eastNorth", 28.5f, 0, 25.5f},
    {"eastBreach", 38, 0, 9.5f},
    {"eastMid", 28, 0, 4},
    {"contE", 25, 0, -18, Cover},
    {"contEin", 30.5f, ContainerFloorH, -18, Cover},
    {"yardSE", 36, 0, -28},
    {"midE", 14, 0, -9, Cover},
    {"mid", 0, 0, -12},
    {"midW", -12, 0, -9.5f, Cover},
    {"trailer", -19.5f, 0, -9, Cover},
    {"trailerS", -22, 0, -16.6f},
    {"trailerSW", -25.2f, 0, -16.6f},
    {"dockWFoot", -26.3f, 0, -5.2f},
    {"dockW", -26.3f, FloorH, -1.4f},
    {"dockA", -16, FloorH, -0.6f},
    {"dockB", -10, FloorH, -0.6f, Cover},
    {"dockC", -4, FloorH, -0.6f},
    {"dockD", 2, FloorH, -0.6f},
    {"dockEFoot", 6.3f, 0, -5.2f},
    {"dockE", 6.3f, FloorH, -1.4f},
    {"doorB", -10, FloorH, 4.3f},
    {"front0", -26, FloorH, 4.3f},
    {"front1", -18.5f, FloorH, 4.3f},
    {"front2", -4.5f, FloorH, 4.3f, Cover},
    {"front3", 2, FloorH, 4.3f},
    {"front4", 9.4f, FloorH, 4.3f},
    {"laneA0", -18.5f, FloorH, 10.75f, Cover},
    {"laneA1", -4.5f, FloorH, 10.75f, Cover},
    {"laneA2", 9.4f, FloorH, 10.75f, Cover},
    {"laneB0", -18.5f, FloorH, 16.25f, Cover},
    {"laneB1", -4.5f, FloorH, 16.25f, Cover},
    {"laneB2", 9.4f, FloorH, 16.25f, Cover},
    {"back0", -18.5f, FloorH, 22.8f},
    {"back1", -4.5f, FloorH, 22.4f, Cover},
    {"back2", 6, FloorH, 22.4f},
    {"back3", 9.4f, FloorH, 26.6f},
    {"fireDoor", 6.6f, FloorH, 26.7f},
    {"westDoor", -28.6f, FloorH, 8.6f},
    {"westHall", -25.4f, FloorH, 9.5f},
    {"westHall2", -25.4f, FloorH, 15},
    {"officeDoorOut", -25.4f, FloorH, 19.6f},
    {"officeIn", -25.4f, FloorH, 22.6f},
    {"officeDesk", -26.6f, FloorH, 24.8f, Cover},
    {"eastStairFoot", 11.4f, FloorH, 13.6f},
    {"officeStairFoot", -20.2f, FloorH, 14.9f},
    {"officeStairTop", -20.2f, DeckH, 21.6f},
    {"landingN", -20.2f, DeckH, 26.9f},
    {"mezz", -24.5f, DeckH, 24.6f, Cover},
    {"catN0", -12, DeckH, 26.9f},
    {"catN1", 1, DeckH, 26.9f},
    {"catNE", 12.9f, DeckH, 26.9f},
    {"catE1", 12.9f, DeckH, 17},
    {"catE0", 12.9f, DeckH, 7.3f},
    {"eastStairTop", 11.4f, DeckH, 7.3f},
};

// The crates in the open containers depend on where AddContainers puts those: each is 1.6 from its
// container's centre, away from the open end. The container at {30, -18} opens to the west, so its
// crate is at x 31.6.
constexpr MonumentCrate Crates[] = {
    {-28.9f, FloorH, 22.6f, Military, East},    // The office.
    {-27.5f, DeckH, 26.6f, Military, North},    // The mezzanine.
    {12.9f, DeckH, 25.2f, Military, North},     // The corner of the catwalks.
    {12.7f, TowerTop, -26.6f, Military, East},  // The tower.
    {-17.2f, FloorH, 3, Ordinary, North},       // The hall.
    {4.7f, FloorH, 3, Ordinary, North},
    {-4.5f, FloorH, 25.2f, Ordinary, North},
    {9.6f, FloorH, 20.8f, Ordinary, South},
    {31.6f, ContainerFloorH, -18, Ordinary, East},  // The three open containers.
    {-37, ContainerFloorH, -12.6f, Ordinary, North},
    {33, ContainerFloorH, 21.6f, Ordinary, North},
    {-29, FloorH, 13.6f, Ordinary, East},  // By the side door.
};

constexpr MonumentSmelter LargeSmelter{.X = 21.5f, .Y = 0, .Z = -7.5f, .Facing = South, .Profile = 0};

// Like the crates, these stand on the floor of whatever holds them. The can at {29.2, -19} lies in
// the container centred on {30, -18}, and the last one on the tower's deck.
constexpr MonumentPickup Pickups[] = {
    {StructureKind::Strongbox, -4.5f, FloorH, 16.5f, East},
    {StructureKind::BlueFuelCan, -31.6f, 0, -3.4f, North},
    {StructureKind::BlueFuelCan, 9.9f, 0, -9.4f, East},
    {StructureKind::BlueFuelCan, 29.2f, ContainerFloorH, -19, South},
    {StructureKind::BlueFuelCan, -20.5f, FloorH, -0.3f, West},
    {StructureKind::BlueFuelCan, 11, TowerTop, -27, North},
};

// Takes the spot by value, so the constant tables keep the warehouse's own coordinates. It only
// shifts: a placement at X = 100 puts the smelter at 121.5, and directions stay as the table has
// them.
template <class Spot>
Spot ToWorld(Spot spot, const MonumentPlacement& place) {
    spot.X += place.X;
    spot.Y += place.Y;
    spot.Z += place.Z;
    return spot;
}

// Turns names into node numbers in the same order, repeats included. The nodes must already be in
// the layout, since the lookup goes through it.
std::vector<int> Resolve(const MonumentLayout& layout, Names names) {
    std::vector<int> nodes;
    for (const std::string_view name : names) nodes.push_back(layout.Node(name));
    return nodes;
}

// A chain links only its neighbours: {a, b, c} gives the edges a-b and b-c, none between a and c.
// Chains join up wherever they share a name, so a node left out of every chain has no edges.
void AddLinks(MonumentLayout& layout) {
    const auto link = [&](Names chain) {
        const std::vector<int> nodes = Resolve(layout, chain);
        for (size_t i = 1; i < nodes.size(); ++i) layout.Edges.emplace_back(nodes[i - 1], nodes[i]);
    };

    // Outdoors.
    link({"gate", "chicane", "mid", "midE", "eastMid", "eastBreach"});
    link({"gate", "gateW", "yardSW", "barrierW", "trailer", "midW", "mid"});
    link({"gate", "gateE", "towerSouth", "towerFoot", "midE"});
    // towerFoot and towerTop share z -25, the middle of the tower's stairs, and lie beyond their
    // two ends, so a straight walk between them stays on the steps.
    link({"towerFoot", "towerTop", "towerWest"});
    link({"towerSouth", "yardSE", "contE", "midE"});
    link({"contE", "contEin"});
    link({"contE", "eastMid"});
    link({"chicane", "gateW"});
    link({"barrierW", "contW", "contWne", "contWopen", "westMid", "westStepsFoot", "westLanding", "westDoor",
          "westHall"});
    link({"contWopen", "contWin"});
    link({"westStepsFoot", "westNorth", "backW", "backMid", "fireFoot", "fireLanding", "fireDoor", "back2"});
    link({"fireFoot", "backE", "eastNorth", "eastMid"});
    link({"trailer", "trailerS", "trailerSW", "dockWFoot", "dockW", "dockA", "dockB", "dockC", "dockD", "dockE",
          "dockEFoot", "midE"});
    link({"barrierW", "trailerSW"});
    link({"mid", "dockEFoot"});

    // Indoors.
    link({"dockB", "doorB", "front1"});
    link({"doorB", "front2", "front3", "front4"});
    link({"front1", "front0", "westHall"});
    link({"front1", "laneA0", "laneB0", "back0"});
    link({"front2", "laneA1", "laneB1", "back1"});
    link({"front4", "laneA2", "laneB2", "back2", "back3", "fireDoor"});
    link({"laneA0", "laneA1", "laneA2"});
    link({"laneB0", "laneB1", "laneB2"});
    link({"back0", "back1", "back2"});
    link({"westHall", "westHall2", "officeDoorOut", "officeIn", "officeDesk"});
    link({"westHall2", "officeStairFoot", "laneB0"});
    // The two stairs and the catwalks form a loop from the hall's floor up to 4.8 and back down,
    // so a guard above can leave by either end.
    link({"officeStairFoot", "officeStairTop", "landingN", "catN0", "catN1", "catNE", "catE1", "catE0", "eastStairTop",
          "eastStairFoot", "laneB2"});
    link({"landingN", "mezz"});
    link({"eastStairFoot", "laneA2"});
}

// A post pairs its nodes with a flag: true for a sentry, false for a patrol.
void AddPosts(MonumentLayout& layout) {
    const auto sentry = [&](Names route) { layout.Posts.push_back({Resolve(layout, route), true}); };
    const auto patrol = [&](Names route) { layout.Posts.push_back({Resolve(layout, route), false}); };
    sentry({"gateW"});
    sentry({"towerWest", "towerTop"});
    // Neighbouring stops need not share an edge. No chain links chicane to midW directly, for one;
    // the way between them leads through mid.
    patrol({"chicane", "midW", "trailer", "barrierW", "yardSW", "gateW", "gate", "gateE", "yardSE", "contE", "midE",
            "mid"});
    patrol({"dockA", "dockD", "dockB"});
    patrol({"front1", "laneA0", "laneA1", "laneA2", "laneB2", "laneB1", "laneB0", "back0", "back1", "back2", "front4",
            "front3", "front2"});
    patrol({"westHall", "officeDoorOut", "officeIn", "officeDesk", "officeIn", "westHall2", "front0"});
    patrol({"mezz", "catN0", "catN1", "catNE", "catE1", "catE0", "catE1", "catNE", "catN1"});
    // eastBreach hangs on a single edge from eastMid, so eastMid stands on both sides of it in the
    // list.
    patrol({"westNorth", "backW", "backMid", "fireFoot", "backE", "eastNorth", "eastMid", "eastBreach", "eastMid",
            "eastNorth", "backE", "backMid", "backW"});
}

}  // namespace

// Nodes go in before links and posts, which look them up by name. Each NavNode gets a string of
// its own, made from the table's view.
void AddGuardRoutes(MonumentLayout& layout) {
    for (const Waypoint& point : Waypoints)
        layout.Nodes.push_back(
            ToWorld(NavNode{std::string(point.Name), point.X, point.Y, point.Z, point.GivesCover}, layout.Place));
    AddLinks(layout);
    AddPosts(layout);
}

// Needs only the placement, not the nodes. Rows are appended in table order.
void AddLootSpots(MonumentLayout& layout) {
    for (const MonumentCrate& crate : Crates) layout.Loot.push_back(ToWorld(crate, layout.Place));
    layout.Smelters.push_back(ToWorld(LargeSmelter, layout.Place));
    for (const MonumentPickup& pickup : Pickups) layout.Pickups.push_back(ToWorld(pickup, layout.Place));
}

}  // namespace OstrelKethra::Shared::WarehouseLayout
