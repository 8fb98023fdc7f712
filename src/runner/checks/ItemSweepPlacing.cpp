// The sweep's steps that change the world around the player: pieces put down from the hands, and a fall that hurts.
#include <cmath>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/checks/ItemSweep.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "settings/ScriptHooks.h"
#include "shared/core/GameConfig.h"
#include "shared/world/building/BuildGrid.h"
#include "shared/world/building/Placement.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AnswerSeconds = 3.0f;
constexpr float GhostSeconds = 1.0f;  // For the ghost to settle where the crosshair points.
constexpr float ClickSeconds = 1.0f;  // Between two clicks that place a piece: longer than an answer takes.
constexpr float PlaceSeconds = 5.0f;  // Beyond the longest wait between two uses of items.
constexpr float DeployAhead = 3.0f;   // Metres from the feet to where a piece that stands on the ground goes.
constexpr float DeckAhead = 4.5f;     // To the middle of the deck that a door's frame stands on.
constexpr float FrameInset = 0.3f;    // On the deck, inside the side that the frame goes on.
constexpr int DeckWood = 200;         // Enough for the deck and the frame.
// Flown up this long at the flying speed and let fall, a player lands at about 15 m/s: hurt by some 40 points.
constexpr float ClimbSeconds = 0.9f;
constexpr float LandSeconds = 6.0f;

Vector3 MiddleOf(const Structure& piece) {
    const Solid* body = piece.Solid.get();
    return body ? Vector3(body->CentreX(), (body->Y0 + body->Y1) * 0.5f, body->CentreZ()) : PositionOf(piece);
}

// On the deck, just inside its side that faces the player: where the crosshair meets it.
Vector3 NearSide(const Structure& deck, Vector3 feet) {
    const auto sides = Build::DeckEdges(deck);
    const auto distance = [&](const Build::DeckSide& side) {
        return (Vector3(side.Middle.X, 0.0f, side.Middle.Z) - feet.Flat()).LengthSq();
    };
    const Build::DeckSide* nearest = &sides[0];
    for (const Build::DeckSide& side : sides) {
        if (distance(side) < distance(*nearest)) nearest = &side;
    }
    const PlanVec point = nearest->Middle - nearest->Normal * FrameInset;
    return {point.X, deck.Y, point.Z};
}

std::string_view WhyNotBuilt(const GameRoot& root) {
    if (!root.HasGhost) return "no ghost";
    if (root.GhostResult != BuildResult::Ok) return Build::ResultText(root.GhostResult);
    return root.CurrentToast().empty() ? "no answer" : root.CurrentToast();
}

}  // namespace

// A fall from the height of two storeys, with the protection of an admin put off for it.
Routine ItemSweep::Hurt() {
    GameClient& player = _stage.Player();
    if (player.Hp < GameConfig::MaxHp) co_return;
    if (player.AdminGod) player.SendAdmin(AdminOp::ToggleGod);
    if (!player.AdminFly) player.SendAdmin(AdminOp::ToggleFly);
    co_await PollFor([&player] { return !player.AdminGod && player.AdminFly; }, AnswerSeconds);
    _stage.Look(_stage.Root.Controls.Yaw, -90.0f);
    Script.Move = Vector2(0.0f, 1.0f);
    co_await WaitSeconds(ClimbSeconds);
    Script.Move.reset();
    player.SendAdmin(AdminOp::ToggleFly);
    co_await PollFor([&player] { return player.Hp < GameConfig::MaxHp; }, LandSeconds);
    _stage.Look(_stage.Root.Controls.Yaw, 0.0f);
    if (player.Hp >= GameConfig::MaxHp) Fault("hurt: a fall took no health");
}

// Put down as a player puts it down: the item's piece chosen to build, aimed at where it goes, and clicked.
// A door goes into a frame, which is built for it on a deck of its own. All of it is taken down again afterwards.
Routine ItemSweep::Place(ItemId item, StructureKind kind) {
    std::vector<Structure> placed;
    std::optional<Structure> built;
    Vector3 aim = _stage.Ahead(DeployAhead);
    if (const StructureKind frame = StructureDefs::FrameOf(kind); frame != StructureKind::None) {
        _stage.Player().SendAdminGive(ItemId::Wood, DeckWood);
        co_await PollFor([this] { return _stage.Player().Inv.CountOf(ItemId::Wood) >= DeckWood; }, AnswerSeconds);
        co_await Build(StructureKind::Foundation, _stage.Ahead(DeckAhead), built);
        if (built) placed.push_back(*built);
        if (built) co_await Build(frame, NearSide(*built, _stage.Feet()), built);
        if (built) placed.push_back(*built);
        if (built) aim = PositionOf(*built) + Vector3::Up * Build::OpeningMiddle(frame);
    }
    if (built || placed.empty()) {
        co_await Build(kind, aim, built);
        if (built) placed.push_back(*built);
        // The piece and the emptied pack come in separate messages, so the pack is given a moment to follow.
        Inventory& pack = _stage.Player().Inv;
        if (built) co_await PollFor([&pack, item] { return pack.CountOf(item) == 0; }, AnswerSeconds);
        if (built && pack.CountOf(item) != 0) Fault("place {}: the {} still in the pack", NameOf(kind), NameOf(item));
    }
    for (auto piece = placed.rbegin(); piece != placed.rend(); ++piece) co_await Demolish(*piece);
    _stage.Look(_stage.Root.Controls.Yaw, 0.0f);
}

Routine ItemSweep::Build(StructureKind kind, Vector3 aim, std::optional<Structure>& built) {
    built.reset();
    GameClient& player = _stage.Player();
    const Subscription watch = player.StructureAdded.Subscribe([&built, &player, kind](const Structure& piece) {
        if (piece.Kind == StructureDefs::Retired(kind) && piece.Owner == player.MyId) built = piece;
    });
    _stage.Root.SetBuildKind(kind);
    _stage.LookAt(aim);
    GameRoot& root = _stage.Root;
    // The ghost of the last piece stands until the root has placed this one's, in its next frame.
    co_await NextFrame();
    co_await NextFrame();
    co_await PollFor([&root] { return root.HasGhost && root.GhostResult == BuildResult::Ok; }, GhostSeconds);
    // Clicked, and clicked again while nothing comes: the last item's use may still hold the attack back.
    for (const double end = Time::RealtimePrecise() + PlaceSeconds; !built && Time::RealtimePrecise() < end;) {
        root.Attack();
        co_await PollFor([&built] { return built.has_value(); }, ClickSeconds);
    }
    root.SetBuildKind(StructureKind::None);
    if (!built) Fault("place {}: not built ({})", NameOf(kind), WhyNotBuilt(root));
}

Routine ItemSweep::Demolish(const Structure& piece) {
    GameClient& player = _stage.Player();
    const int id = piece.Id;
    const auto standing = [&player, id] { return player.Structures->Get(id) != nullptr; };
    _stage.LookAt(MiddleOf(piece));
    co_await NextFrame();
    player.SendHammer(HammerOp::Demolish);
    co_await PollFor([&standing] { return !standing(); }, AnswerSeconds);
    if (standing()) Fault("demolish {}: still standing", NameOf(piece.Kind));
}

}  // namespace OstrelKethra::Client
