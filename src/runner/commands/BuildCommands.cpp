/*
 * Turns script words into building requests and waits to see what comes of them. Pieces are asked
 * for through Place, which clears _built, sends the request and fills _built if the player's new
 * piece turns up in time. A caller that needs the piece must test _built afterwards and copy it
 * before the next Place, and two such routines must not overlap. BuildWall and TriBase leave a
 * position in the stage's Wall. PlaceCupboard keeps one for OpenCupboard, and FillCupboard needs a
 * container to be open.
 */
#include "runner/commands/BuildCommands.h"

#include "app/GameRoot.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AnswerSeconds = 0.6f;
constexpr float GiveSeconds = 0.4f;    // For an admin's gift to arrive.
constexpr float PieceSeconds = 0.5f;   // Between the pieces of a base.
constexpr float WallSeconds = 0.4f;    // Between its walls.
constexpr float SettleSeconds = 1.0f;  // After a teleport.
constexpr float WallOffset = 1.4f;     // From a foundation's middle, just inside its edge.
constexpr float FloorReach = 1.5f;     // From a foundation's middle, in plan, of a point that counts as on its deck.
constexpr float TriangleOut = 0.7f;    // Beyond a square's side, to where a triangle is placed.
constexpr float WallInset = 0.3f;      // Inside a deck's side, to where a wall is placed,
constexpr float WallAim = 1.0f;        // and that high above the deck.
constexpr float StoreyHeight = 3.0f;   // From a deck to the roof over it.
constexpr float CupboardEye = 0.9f;    // Above a cupboard's foot, where it is looked at to open it.
constexpr int BaseWood = 5000;
constexpr int CupboardStock = 1000;  // Of wood and of stone.

// Height is ignored and each axis is tested alone, so with a reach of 1.5 an offset of 1.4 on both
// axes still counts, though it is almost 2 m away.
bool WithinSquare(const Structure& structure, Vector3 centre, float reach) {
    return std::abs(structure.X - centre.X) <= reach && std::abs(structure.Z - centre.Z) <= reach;
}

// A point that far outside the middle of a deck's side, and that high above the deck.
Vector3 BesideSide(const Structure& deck, int side, float outward, float height) {
    const auto edge = Build::DeckEdges(deck)[side];
    const PlanVec point = edge.Middle + edge.Normal * outward;
    return {point.X, deck.Y + height, point.Z};
}

// Meant for a square deck, as it compares four sides. The strict comparison gives a tie to the
// lower side number.
int SideNearest(const Structure& deck, Vector3 point) {
    const auto distance = [&](int side) { return (BesideSide(deck, side, 0.0f, 0.0f) - point).Flat().LengthSq(); };
    int nearest = 0;
    for (int side = 1; side < 4; ++side) {
        if (distance(side) < distance(nearest)) nearest = side;
    }
    return nearest;
}

}  // namespace

BuildCommands::BuildCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("build", [this](const ScriptLine& line) {
        _stage.Root.SetBuildKind(line.Is(1, "off") ? StructureKind::None : line.Member<StructureKind>(1));
    });
    table.Add("upgrade", [this](const ScriptLine& line) {
        _stage.Player().SendHammer(HammerOp::Upgrade, line.Member<BuildGrade>(1));
    });
    table.Add("deploy", this, &BuildCommands::Deploy);
    table.Add("wall", this, &BuildCommands::BuildWall);
    table.Add("tribase", this, &BuildCommands::TriBase);
    table.Add("cupboard place", this, &BuildCommands::PlaceCupboard);
    table.Add("cupboard open", this, &BuildCommands::OpenCupboard);
    table.Add("cupboard fill", this, &BuildCommands::FillCupboard);
}

// A point of the terrain that lies under a foundation is moved up onto its deck.
Vector3 BuildCommands::OnFloor(Vector3 point) const {
    const Structure* floor = Find::Nth(Find::Structures(_stage.Player(), point, StructureKind::Foundation));
    if (floor && WithinSquare(*floor, point, FloorReach)) point.Y = floor->Y;
    return point;
}

Routine BuildCommands::Place(StructureKind kind, Vector3 point, float waitSeconds) {
    _built.reset();
    // Listening starts before the request goes out, so a quick answer is not missed, and ends with
    // this routine, so a later one does not count. The kind is compared after Retired, and the
    // owner test keeps out other players' pieces.
    const Subscription watch = _stage.Player().StructureAdded.Subscribe([this, kind](const Structure& piece) {
        if (piece.Kind == StructureDefs::Retired(kind) && piece.Owner == _stage.Player().MyId) _built = piece;
    });
    _stage.Player().SendBuild(kind, ToVec3(point));
    co_await WaitSeconds(waitSeconds);
}

Routine BuildCommands::Deploy(const ScriptLine& line) {
    const auto kind = line.Member<StructureKind>(1);
    const Vector3 point = OnFloor(_stage.Ahead(line.Number(2)));
    if (_stage.Player().OpenContainerId != 0) _stage.Player().SendCloseContainer();
    co_await Place(kind, point, AnswerSeconds);
    _stage.Log("deploy {}: {}", NameOf(kind),
               _built ? "built at " + PointText(PositionOf(*_built))
                      : "not built, " + std::string(_stage.Root.CurrentToast()));
}

Routine BuildCommands::BuildWall(const ScriptLine& line) {
    co_await Place(StructureKind::Foundation, _stage.Ahead(line.Number(1)), AnswerSeconds);
    if (!_built) co_return _stage.Log("foundation not built");

    // The deck's position is copied now because the next Place clears _built. The wall goes to the
    // side facing the player, chosen by the longer axis: with the player 5 m off in -X and 2 m in
    // +Z, alongX is true and the offset is -1.4 along X.
    const Vector3 deck = PositionOf(*_built), toPlayer = _stage.Feet() - deck;
    const bool alongX = std::abs(toPlayer.X) > std::abs(toPlayer.Z);
    const float offset = (alongX ? toPlayer.X : toPlayer.Z) >= 0.0f ? WallOffset : -WallOffset;
    const Vector3 edge = deck + (alongX ? Vector3::Right : Vector3::Forward) * offset;
    co_await Place(StructureKind::Wall, edge, AnswerSeconds);
    if (!_built) co_return _stage.Log("wall not built");
    _stage.Wall = PositionOf(*_built);
    _stage.Log("wall at {}", PointText(_stage.Wall));
}

Routine BuildCommands::TriBase(const ScriptLine& line) {
    const bool admin = _stage.Player().IsAdmin;
    if (admin) {
        _stage.Player().SendAdminGive(ItemId::Wood, BaseWood);
        co_await WaitSeconds(GiveSeconds);
    }
    co_await Place(StructureKind::Foundation, _stage.Ahead(line.Number(1)), AnswerSeconds);
    if (!_built) co_return _stage.Log("foundation not built");

    const Structure square = *_built;
    const int entrance = SideNearest(square, _stage.Feet());
    std::vector<Structure> decks(1, square);
    for (int side = 0; side < 4; ++side) {
        if (side == entrance) continue;
        co_await Place(StructureKind::TriFoundation, BesideSide(square, side, TriangleOut, 0.0f), PieceSeconds);
        // A triangle that fails is left out; its side of the square then has no deck across it,
        // and WallIn closes that side with a wall.
        if (_built) decks.push_back(*_built);
    }
    _stage.Log("triangles: {}", decks.size() - 1);

    // From inside, every wall is in reach and in sight; from outside the doorway would hide those behind it.
    if (admin) {
        _stage.Player().SendAdminTeleport(square.X, square.Z);
        co_await WaitSeconds(SettleSeconds);
    }
    co_await WallIn(decks, entrance);
    for (const Structure& deck : decks) {
        // Roofs take their height from the square, not from their own deck, so they are level:
        // with the square at 10 they are asked for at 13.
        co_await Place(deck.Id == square.Id ? StructureKind::Roof : StructureKind::TriRoof,
                       PositionOf(deck).WithY(square.Y + StoreyHeight), PieceSeconds);
    }
    _stage.Wall = PositionOf(square);
    const auto partOfIt = [this](const Structure& piece) {
        return StructureDefs::IsGraded(piece.Kind) && WithinSquare(piece, _stage.Wall, Stage::BaseReach);
    };
    _stage.Log("tribase: {} pieces at {}", Find::Structures(_stage.Player(), _stage.Wall, partOfIt).size(),
               PointText(_stage.Wall));
}

Routine BuildCommands::WallIn(std::vector<Structure> decks, int entrance) {
    bool hasWindow = false;
    for (const Structure& deck : decks) {
        const bool triangle = StructureDefs::IsTri(deck.Kind);
        for (int side = 0; side < Build::DeckSides(deck.Kind); ++side) {
            // A side shared with another deck stays open. With all three triangles built, the
            // square keeps only its doorway side, and each triangle has two free sides, so six
            // walls remain, one of them the window.
            if (_stage.Player().Structures->DeckAcross(deck, side, 0)) continue;
            StructureKind kind = StructureKind::Wall;
            if (!triangle && side == entrance) kind = StructureKind::Doorway;
            // The exchange returns the old value, so the first free triangle side gets the window
            // and later ones plain walls. It runs only for triangles, so the square's sides do not
            // use the window up.
            if (triangle && !std::exchange(hasWindow, true)) kind = StructureKind::WindowWall;
            co_await Place(kind, BesideSide(deck, side, -WallInset, WallAim), WallSeconds);
        }
    }
}

Routine BuildCommands::PlaceCupboard(const ScriptLine& line) {
    if (_stage.Player().IsAdmin) {
        _stage.Player().SendAdminGive(ItemId::Wood, CupboardStock);
        _stage.Player().SendAdminGive(ItemId::Stone, CupboardStock);
        co_await WaitSeconds(GiveSeconds);
    }
    const Vector3 point = OnFloor(_stage.Ahead(line.Number(2, 2.0f)));
    co_await Place(StructureKind::Cupboard, point, AnswerSeconds);
    if (!_built) co_return _stage.Log("cupboard not built");
    // Reached only with a new piece, so after a failure OpenCupboard still looks at the last
    // cupboard built.
    _cupboard = PositionOf(*_built);
    _stage.Log("cupboard at {}", PointText(_cupboard));
}

Routine BuildCommands::OpenCupboard(const ScriptLine&) {
    // SendInteract names no target, so the view is turned to the cupboard first and given a moment
    // before the request.
    _stage.LookAt(_cupboard + Vector3::Up * CupboardEye);
    co_await WaitSeconds(0.3f);
    _stage.Player().SendInteract();
    co_await WaitSeconds(0.5f);
}

Routine BuildCommands::FillCupboard(const ScriptLine&) {
    GameClient& player = _stage.Player();
    const int slot = Find::Slot(player.Inv, ItemId::Stone);
    // Without stone or an open container nothing is sent, but the wait below is still served, so
    // the script's timing stays the same.
    if (slot >= 0 && player.OpenContainerId != 0)
        player.SendMoveItem(Protocol::SelfContainer, slot, player.OpenContainerId, -1);
    co_await WaitSeconds(1.5f);
}

}  // namespace OstrelKethra::Client
