#include "runner/commands/BaseCommands.h"

#include <functional>
#include <map>

#include "app/GameRoot.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/building/UpgradeRules.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AimSeconds = 0.15f, HammerSeconds = 0.2f, AnswerSeconds = 0.5f;
constexpr float LongestAnswerSeconds = 3.0f;  // For an answer that a busy machine may be slow to give.
constexpr int FurnaceWood = 40;
constexpr int TurretRounds = 60;

constexpr float DeckDip = 0.05f;    // Under a deck's top, so that the hammer meets the deck itself.
constexpr float DeckInset = 0.6f;   // From a deck's middle towards the player.
constexpr float LintelDrop = 0.2f;  // From a doorway's top to where the hammer meets its lintel, clear of the door.

// Where the hammer is aimed at a piece: a deck's top, a doorway's lintel, or the middle of anything else.
Vector3 AimPointOf(const Structure& piece, Vector3 eye) {
    const Solid* body = piece.Solid.get();
    if (!body || StructureDefs::IsDeck(piece.Kind)) {
        const Vector3 top = PositionOf(piece);
        return top + (eye - top).Flat().Normalized() * DeckInset + Vector3::Down * DeckDip;
    }
    const bool doorway = piece.Kind == StructureKind::Doorway || piece.Kind == StructureKind::DoubleDoorway;
    return {body->CentreX(), doorway ? body->Y1 - LintelDrop : (body->Y0 + body->Y1) * 0.5f, body->CentreZ()};
}

// How far up the line of doors a door stands: wood, metal, armoured.
int DoorRank(StructureKind kind) {
    return kind == StructureKind::ArmoredDoor ? 2 : kind == StructureKind::MetalDoor ? 1 : 0;
}

// A door goes to metal with the base's metal grade and to armour with its steel; any other piece takes the grade.
bool WantsHammer(const Structure& piece, BuildGrade grade) {
    if (StructureDefs::IsDoor(piece.Kind)) {
        const int wanted = grade == BuildGrade::Steel ? 2 : grade == BuildGrade::Metal ? 1 : 0;
        return DoorRank(piece.Kind) < wanted && StructureDefs::DoorUpgrade(piece.Kind) != StructureKind::None;
    }
    return StructureDefs::IsGraded(piece.Kind) && piece.Grade < grade;
}

CostList UpgradeCost(const Structure& piece, BuildGrade grade) {
    return StructureDefs::IsDoor(piece.Kind) ? StructureDefs::DoorUpgradeCost(piece.Kind)
                                             : UpgradeRules::Cost(piece.Kind, grade);
}

}  // namespace

BaseCommands::BaseCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("gradebase", this, &BaseCommands::GradeBase);
    table.Add("lock", this, &BaseCommands::LockDoor);
    table.Add("rotate", this, &BaseCommands::Rotate);
    table.Add("furnace light", this, &BaseCommands::LightFurnace);
    table.Add("turret arm", this, &BaseCommands::ArmTurret);
}

const Structure* BaseCommands::Piece(int id) const {
    const auto& all = _stage.Player().Structures->All;
    const auto found = all.find(id);
    return found == all.end() ? nullptr : found->second.get();
}

const Structure* BaseCommands::Nearest(StructureKind kind) const {
    return Find::Nth(Find::Structures(_stage.Player(), _stage.Feet(), kind));
}

// "gradebase GRADE": from the base's middle, every piece of it within the hammer's reach is upgraded to that grade.
Routine BaseCommands::GradeBase(const ScriptLine& line) {
    const auto grade = line.Member<BuildGrade>(1);
    const std::vector<int> ids = BasePieces();
    if (_stage.Player().IsAdmin) {
        for (const auto& [item, count] : UpgradeBill(ids, grade)) _stage.Player().SendAdminGive(item, count);
        co_await WaitSeconds(AnswerSeconds);
    }
    for (const int id : ids) {
        const Structure* piece = Piece(id);
        if (piece && WantsHammer(*piece, grade)) co_await Hammer(id, grade);
    }
    co_await WaitSeconds(AnswerSeconds);
    _stage.Log("gradebase {}: {}", NameOf(grade), GradeOutcome(ids, grade));
}

std::vector<int> BaseCommands::BasePieces() const {
    const Vector3 middle = _stage.Wall;
    const auto partOfIt = [&](const Structure& piece) {
        return std::abs(piece.X - middle.X) <= Stage::BaseReach && std::abs(piece.Z - middle.Z) <= Stage::BaseReach &&
               (StructureDefs::IsGraded(piece.Kind) || StructureDefs::IsDoor(piece.Kind));
    };
    std::vector<int> ids;
    for (const Structure* piece : Find::Structures(_stage.Player(), middle, partOfIt)) ids.push_back(piece->Id);
    return ids;
}

std::map<ItemId, int> BaseCommands::UpgradeBill(const std::vector<int>& ids, BuildGrade grade) const {
    std::map<ItemId, int> bill;
    for (const int id : ids) {
        const Structure* piece = Piece(id);
        if (!piece || !WantsHammer(*piece, grade)) continue;
        for (const ItemCost& cost : UpgradeCost(*piece, grade)) bill[cost.Item] += cost.Count;
    }
    return bill;
}

// How many pieces took the grade, and which did not.
std::string BaseCommands::GradeOutcome(const std::vector<int>& ids, BuildGrade grade) const {
    int done = 0;
    std::string left;
    for (const int id : ids) {
        const Structure* piece = Piece(id);
        if (!piece) {
            left += fmt::format(", {} gone", id);
        } else if (WantsHammer(*piece, grade)) {
            left += fmt::format(", {} {} at {} left", NameOf(piece->Kind), id, PointText(PositionOf(*piece)));
        } else {
            ++done;
        }
    }
    if (!left.empty()) left += fmt::format(" ({})", _stage.Root.CurrentToast());
    return fmt::format("{} of {} pieces{}", done, ids.size(), left);
}

Routine BaseCommands::Hammer(int id, BuildGrade grade) {
    const Structure* piece = Piece(id);
    if (!piece) co_return;
    _stage.LookAt(AimPointOf(*piece, _stage.Eye()));
    co_await WaitSeconds(AimSeconds);
    _stage.Player().SendHammer(HammerOp::Upgrade, grade);
    co_await WaitSeconds(HammerSeconds);
}

// "lock CODE": a code lock on the nearest door.
void BaseCommands::LockDoor(const ScriptLine& line) {
    const Structure* door = Find::Nth(Find::Structures(
        _stage.Player(), _stage.Feet(), [](const Structure& s) { return StructureDefs::IsDoor(s.Kind); }));
    if (!door) return _stage.Log("lock: there is no door");
    _stage.Player().SendDoorCode(door->Id, line.Integer(1));
    _stage.Log("lock: asked for door {}", door->Id);
}

// "rotate KIND [TURNS]": the hammer turns the nearest piece of that kind so many quarter turns.
Routine BaseCommands::Rotate(const ScriptLine& line) {
    const Structure* piece = Nearest(line.Member<StructureKind>(1));
    if (!piece) co_return _stage.Log("rotate: there is no {}", line.Word(1));
    const int id = piece->Id, turns = line.Has(2) ? line.Integer(2) : 1;
    _stage.LookAt(AimPointOf(*piece, _stage.Eye()));
    co_await WaitSeconds(AimSeconds);
    for (int turn = 0; turn < turns; ++turn) {
        _stage.Player().SendHammer(HammerOp::Rotate);
        co_await WaitSeconds(AnswerSeconds);
    }
    const Structure* now = Piece(id);
    _stage.Log("rotate: facing {}", now ? now->Facing() : -1);
}

Routine BaseCommands::Stock(StructureKind kind, ItemId item, int count) {
    GameClient& player = _stage.Player();
    const Structure* machine = Nearest(kind);
    if (!machine) co_return;
    if (player.IsAdmin) player.SendAdminGive(item, count);
    _stage.LookAt(AimPointOf(*machine, _stage.Eye()));
    co_await WaitSeconds(AnswerSeconds);
    const int id = machine->Id;
    player.SendInteract();
    co_await Until([&player, id] { return player.OpenContainerId == id; });
    const int slot = Find::Slot(player.Inv, item);
    if (slot >= 0 && player.OpenContainerId == id)
        player.SendMoveItem(Protocol::SelfContainer, slot, player.OpenContainerId, -1);
}

Routine BaseCommands::Until(std::function<bool()> done) {
    const float start = Time::Now();
    while (!done() && Time::Now() - start < LongestAnswerSeconds) co_await NextFrame();
}

// Whether the piece is there and open: a lit oven, a switched-on turret.
bool BaseCommands::IsOpen(int id) const {
    const Structure* piece = Piece(id);
    return piece && piece->Open;
}

// "furnace light": wood into the nearest furnace, and the fire lit.
Routine BaseCommands::LightFurnace(const ScriptLine&) {
    co_await Stock(StructureKind::Furnace, ItemId::Wood, FurnaceWood);
    GameClient& player = _stage.Player();
    const Structure* furnace = Nearest(StructureKind::Furnace);
    if (!furnace || player.OpenContainerId != furnace->Id) co_return _stage.Log("furnace: not opened");
    const int id = furnace->Id;
    player.SendToggleOven();
    co_await Until([this, id] { return IsOpen(id); });
    player.SendCloseContainer();
    _stage.Log("furnace: {}", IsOpen(id) ? "lit" : "not lit, " + std::string(_stage.Root.CurrentToast()));
}

// "turret arm": rounds into the nearest turret, and its power on.
Routine BaseCommands::ArmTurret(const ScriptLine&) {
    co_await Stock(StructureKind::Turret, TurretRules::Ammo, TurretRounds);
    GameClient& player = _stage.Player();
    const Structure* turret = Nearest(StructureKind::Turret);
    if (!turret || player.OpenContainerId != turret->Id) co_return _stage.Log("turret: not opened");
    const int id = turret->Id;
    player.SendTurretOp(id, TurretOp::Power, true);
    co_await Until([this, id] { return IsOpen(id); });
    player.SendCloseContainer();
    _stage.Log("turret: {}", IsOpen(id) ? "on" : "off");
}

}  // namespace OstrelKethra::Client
