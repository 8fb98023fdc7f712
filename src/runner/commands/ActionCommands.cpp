#include "runner/commands/ActionCommands.h"

#include <utility>

#include "app/GameRoot.h"
#include "avatar/driver/CharacterLibrary.h"
#include "effects/WeaponFx.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "settings/ScriptHooks.h"
#include "shared/combat/Melee.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float UseSeconds = 0.5f;
constexpr int MostSwingsToFell = 80;

}  // namespace

ActionCommands::ActionCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("fire", this, &ActionCommands::Fire);
    table.Add("burst", this, &ActionCommands::Burst);
    table.Add("swing", this, &ActionCommands::Swing);
    table.Add("swinghit", this, &ActionCommands::SwingToContact);
    table.Add("fell", this, &ActionCommands::SwingUntilDown);
    table.Add("swingat", this, &ActionCommands::HoldSwing);
    table.Add("shoot", [this](const ScriptLine&) { _stage.View().PlayAttack(true); });
    table.Add("use", [this](const ScriptLine&) { _stage.View().PlayUse(); });
    table.Add("interact", [this](const ScriptLine&) -> Routine {
        _stage.Root.Interact();
        co_await WaitSeconds(UseSeconds);
    });
    table.Add("usekey", [this](const ScriptLine&) -> Routine {
        _stage.Root.UseNow();
        co_await WaitSeconds(UseSeconds);
    });
    table.Add("reload", [this](const ScriptLine&) { _stage.Root.ReloadGun(); });
    table.Add("slot", [this](const ScriptLine& line) {
        _stage.Root.HotbarSlot = Clamp(line.Integer(1), 0, Inventory::HotbarSlots - 1);
    });
    table.Add("aim", [this](const ScriptLine& line) { _stage.Root.AimOverride = Script.AimOverride = line.Flag(1); });
    table.Add("draw", [this](const ScriptLine& line) { _stage.Root.DrawOverride = line.NumberOrOff(1); });
    table.Add("fxfreeze", [](const ScriptLine& line) { WeaponFx::Freeze = line.Flag(1); });
    table.Add("held", this, &ActionCommands::ShowHeld);
    // Every player and the bot take on that character; without one, each has their own again.
    table.Add("avatar",
              [](const ScriptLine& line) { CharacterLibrary::ForceNow(line.Is(1, "off") ? "" : line.Name(1)); });
    table.Add("respawn", this, &ActionCommands::Respawn);

    // Only a burst on the very next line keeps the sights on what was aimed at.
    _lines = _stage.LineStarted.Subscribe([this](const std::string& text) {
        if (!ScriptLine(text).Is(0, "burst")) _stage.KeepAim = {};
    });
}

Routine ActionCommands::Fire(const ScriptLine&) {
    _stage.Root.Attack();
    co_await NextFrame();
    WeaponFx::Freeze = true;  // Until the next picture is taken.
}

// Holds the trigger for that long, or until the gun in hand has fired its last round: a slow frame fires at most one
// round, so a fixed length would leave rounds behind on a loaded machine. After a word that aimed at something that
// moves, every round leaves for where it is drawn in the frame it is fired, recoil or not, as a shooter follows it.
Routine ActionCommands::Burst(const ScriptLine& line) {
    const std::function<void()> keepAim = std::exchange(_stage.KeepAim, {});
    const float end = Time::Now() + line.Number(1);
    while (Time::Now() < end && !MagazineEmpty()) {
        if (keepAim) keepAim();
        _stage.Root.Attack();
        co_await NextFrame();
    }
}

bool ActionCommands::MagazineEmpty() {
    WeaponView* gun = _stage.View().Weapons();
    return gun && gun->Mag(_stage.Root.HotbarSlot) < 1;
}

Routine ActionCommands::Swing(const ScriptLine& line) {
    if (!line.Has(1)) co_return _stage.View().PlaySwing();
    for (int left = line.Integer(1); left > 0; --left) {
        _stage.Root.Attack();
        co_await WaitSeconds(line.Number(2, 0.6f));
    }
}

// "fell KIND [S]": swings at the nearest living node of that kind until it is down, and goes on in the frame it went.
Routine ActionCommands::SwingUntilDown(const ScriptLine& line) {
    const auto kind = line.Member<NodeKind>(1);
    const NodeSpawn* node = Find::Nth(Find::LivingNodes(_stage.Player(), _stage.Feet(), kind));
    if (!node) co_return _stage.Log("fell {}: none standing", NameOf(kind));
    const int id = node->Id;
    int swings = 0;
    for (; swings < MostSwingsToFell && _stage.Player().IsNodeAlive(id); ++swings) {
        _stage.Root.Attack();
        const float swung = Time::Now();
        while (Time::Now() - swung < line.Number(2, 0.6f) && _stage.Player().IsNodeAlive(id)) co_await NextFrame();
    }
    _stage.Log("fell {}: {} after {} swings", NameOf(kind), _stage.Player().IsNodeAlive(id) ? "standing" : "down",
               swings);
}

Routine ActionCommands::SwingToContact(const ScriptLine&) {
    _stage.View().PlaySwing();
    co_await WaitSeconds(Melee::Windup(_stage.Root.HotbarStack().Item));
}

void ActionCommands::HoldSwing(const ScriptLine& line) {
    WorldView& view = _stage.View();
    view.SwingOverride = line.NumberOrOff(1);
    view.SwingOverrideHit = line.Mentions("hit", 2);
    view.SwingOverrideBack = line.Mentions("back", 2);
}

void ActionCommands::ShowHeld(const ScriptLine& line) {
    Script.HeldOverride = line.Is(1, "none")   ? ItemId::Count
                          : line.Is(1, "bare") ? ItemId::None
                                               : line.Member<ItemId>(1);
    _stage.View().HideHeld = false;
}

Routine ActionCommands::Respawn(const ScriptLine&) {
    if (_stage.Player().Dead) {
        _stage.Player().SendRespawn(false);
        co_await WaitSeconds(2.0f);
    }
    _stage.Log("alive, {} stacks", std::ranges::count_if(_stage.Player().Inv.Slots, std::not_fn(&ItemStack::IsEmpty)));
}

}  // namespace OstrelKethra::Client
