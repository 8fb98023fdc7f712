/*
 * Points the script camera at the first stuck charge, holds the script until that charge's light
 * is on or none is stuck, and logs the state of throwing. Filming and waiting both go through
 * FirstCharge, which asks the view afresh at every call, so a charge that disappears between
 * frames is simply no longer found. Nothing is kept here from one line to the next.
 */
#include "runner/commands/ChargeCommands.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "effects/charges/ChargeView.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LongestWait = 15.0f;  // Seconds: past the longest fuse.

std::string VectorText(Vector3 vector) {
    return fmt::format("({}, {}, {})", Fixed(vector.X, 2), Fixed(vector.Y, 2), Fixed(vector.Z, 2));
}

}  // namespace

ChargeCommands::ChargeCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("chargecam", this, &ChargeCommands::Film);
    table.Add("chargewait", this, &ChargeCommands::WaitFor);
    table.Add("chargelog", [this](const ScriptLine& line) {
        LogThrowState();
        LogCharges(line.Name(1));
    });
}

// From that far off the surface, that far up and that far to the side, looking at the first stuck charge.
void ChargeCommands::Film(const ScriptLine& line) {
    const std::optional<ChargeView::StuckCharge> charge = FirstCharge();
    if (!charge) return _stage.Log("chargecam: no charge");
    // For a wall, this is a level direction along its surface. On a floor or ceiling the normal is
    // parallel to up and the cross product is close to zero, which has no direction to normalize,
    // so world right takes its place.
    const Vector3 level = Vector3::Cross(charge->Normal, Vector3::Up);
    const Vector3 side = level.LengthSq() < 0.001f ? Vector3::Right : level.Normalized();
    // With a normal of (1, 0, 0), "chargecam 2 1 0" puts the camera 2 out from the wall and 1
    // above the charge.
    const Vector3 offset = charge->Normal * line.Number(1) + Vector3::Up * line.Number(2) + side * line.Number(3);
    _stage.Camera.AimAt(charge->Point + offset, charge->Point);
}

// Until the first stuck charge's light is on ("lit"), or until no charge is stuck any more ("gone").
Routine ChargeCommands::WaitFor(const ScriptLine& line) {
    const std::string& moment = line.Word(1);
    const float end = Time::Now() + line.Number(2, LongestWait);
    while (!Reached(moment) && Time::Now() < end) co_await NextFrame();
    // Asked once more after the loop, so a moment that comes in the last frame counts as "ok" and
    // not as a timeout.
    _stage.Log("chargewait {}: {}", moment, Reached(moment) ? "ok" : "timed out");
}

bool ChargeCommands::Reached(std::string_view moment) const {
    const std::optional<ChargeView::StuckCharge> charge = FirstCharge();
    // With nothing stuck yet, "gone" is true at once, while the light test stays false and so also
    // waits for a charge to stick.
    if (moment == "gone") return !charge;
    return charge && charge->LedLit;
}

std::optional<ChargeView::StuckCharge> ChargeCommands::FirstCharge() const {
    const ChargeView* charges = _stage.View().Charges();
    // No charge view reads the same as no charge.
    return charges ? charges->First() : std::nullopt;
}

void ChargeCommands::LogThrowState() const {
    const GameRoot& root = _stage.Root;
    const GameClient& player = _stage.Player();
    // An aim override that is not set prints as nothing, which keeps it apart from one set to
    // false.
    _stage.Log(
        "throw state: holding {} slot {} throwable {} raise {} aimHeld {} aimOverride {} build {} swim {} inv {} "
        "paused {} admin {} dead {} container {} vehicle {}",
        NameOf(player.Inv.Slots[root.HotbarSlot].Item), root.HotbarSlot, FormatBool(root.HoldingThrowable()),
        Fixed(root.ThrowRaise(), 2), FormatBool(root.AimHeld), root.AimOverride ? FormatBool(*root.AimOverride) : "",
        FormatBool(root.BuildMode()), FormatBool(root.Swimming()), FormatBool(root.InventoryOpen),
        FormatBool(root.Paused), FormatBool(root.AdminOpen), FormatBool(player.Dead),
        FormatBool(player.OpenContainer.has_value()), FormatBool(player.InVehicle()));
}

void ChargeCommands::LogCharges(const std::string& name) const {
    const ChargeView* view = _stage.View().Charges();
    if (!view) return _stage.Log("charges {}: no world", name);
    const ChargeView& charges = *view;
    std::string first;
    if (const std::optional<ChargeView::StuckCharge> charge = charges.First()) {
        first = fmt::format(" first at {} normal {} led {}", VectorText(charge->Point), VectorText(charge->Normal),
                            charge->LedLit ? "lit" : "dark");
    }
    // The first two counts come from the view and the third from the client's own list, so a
    // mismatch shows in one line.
    _stage.Log("charges {}: stuck {} flying {} server-list {}{}", name, charges.StuckCount(), charges.FlyingCount(),
               _stage.Player().Charges.size(), first);
}

}  // namespace OstrelKethra::Client
