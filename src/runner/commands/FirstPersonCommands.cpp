/*
 * Sets the values that freeze, scale or tilt the first-person motion, so that a script can picture
 * one pose and tune it, and logs what the hands and the gun show. Most words write a static value
 * and return at once, so they work without a world. Those that need the gun ask the view for it
 * each time and allow for there being none.
 */
#include "runner/commands/FirstPersonCommands.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/GunPoses.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "platform/scene/Scene.h"
#include "runner/checks/ViewModelWatch.h"
#include "runner/stage/Stage.h"
#include "settings/ScriptHooks.h"
#include "shared/core/HeldItems.h"
#include "weapons/clips/FpClip.h"
#include "weapons/clips/ReloadClip.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

FirstPersonCommands::FirstPersonCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    // The reload's freeze belongs to the gun view and is not static like the two below, so without
    // a gun view this line does nothing.
    table.Add("freeze", [this](const ScriptLine& line) {
        if (WeaponView* gun = _stage.View().Weapons()) gun->ReloadFreeze = line.NumberOrOff(1);
    });
    table.Add("drawat", [](const ScriptLine& line) { WeaponView::DrawFreeze = line.NumberOrOff(1); });
    table.Add("useat", [](const ScriptLine& line) { ViewModel::UseFreeze = line.NumberOrOff(1); });
    table.Add("tilt", this, &FirstPersonCommands::Tilt);
    table.Add("fpclips", [](const ScriptLine& line) { FpClip::Enabled = line.Flag(1); });
    table.Add("clipelbows", [](const ScriptLine& line) {
        ViewModel::ClipElbows = line.Flag(1);
        // Without a second number the neutral value stays as it was, so the clip elbows can be
        // switched without losing the tuning.
        if (line.Has(2)) ViewModel::ClipElbowNeutral = line.Number(2);
    });
    table.Add("fptune", this, &FirstPersonCommands::Tune);
    table.Add("drawitem", this, &FirstPersonCommands::DrawItem);
    table.Add("drawlog", this, &FirstPersonCommands::DrawLog);
    table.Add("maglog", this, &FirstPersonCommands::MagLog);
    // The watch goes on beside the lines that follow, which walk or swing while it looks.
    table.Add("vmwatch", [this](const ScriptLine& line) {
        Scene::StartRoutine(ViewModelWatch::Run(_stage, line.Word(1), line.Number(2)));
    });
}

// The first three numbers are the position and the next three the rotation. "off" empties both
// overrides, which is not the same as six zeros: those would still override.
void FirstPersonCommands::Tilt(const ScriptLine& line) {
    if (line.Is(1, "off")) {
        GunPoses::TiltPosOverride.reset();
        GunPoses::TiltRotOverride.reset();
        return;
    }
    GunPoses::TiltPosOverride = Vector3{line.Number(1), line.Number(2), line.Number(3)};
    GunPoses::TiltRotOverride = Vector3{line.Number(4), line.Number(5), line.Number(6)};
}

void FirstPersonCommands::Tune(const ScriptLine& line) {
    const float value = line.Number(2);
    const std::string name = line.Name(1);
    if (name == "drawmove") {
        WeaponView::DrawMoveScale = value;
    } else if (name == "drawturn") {
        WeaponView::DrawTurnScale = value;
    } else if (name == "drawlower") {
        // The arms and the gun each keep their own copy of this share. Both are set together so
        // that they lower alike.
        ViewModel::DrawLowerShare = value;
        WeaponView::DrawLowerShare = value;
    } else if (name == "gunmove") {
        ReloadClip::GunMoveScale = value;
    } else if (name == "gunturn") {
        ReloadClip::GunTurnScale = value;
    } else if (name == "tilt") {
        ReloadClip::BakedTiltScale = value;
    } else if (name == "clip") {
        ViewModel::ClipScale = value;
    } else if (name == "use") {
        ViewModel::UseScale = value;
    } else if (name == "draw") {
        ViewModel::DrawScale = value;
    } else if (name == "elbow") {
        // The same value that "clipelbows" takes as its second number, so the later line wins.
        ViewModel::ClipElbowNeutral = value;
    } else {
        _stage.Log("fptune: unknown {}", name);
    }
}

void FirstPersonCommands::DrawItem(const ScriptLine& line) {
    const auto item = line.Member<ItemId>(1);
    // An item forced by the script would hide the one drawn here, so the override is emptied
    // first, with ItemId::Count standing for none. It stays empty even if the item is not found.
    Script.HeldOverride = ItemId::Count;
    const Inventory& inventory = _stage.Player().Inv;
    for (int slot = 0; slot < Inventory::HotbarSlots; ++slot) {
        // The lowest slot wins when several hold the item: with it in slots 1 and 4, slot 1 is
        // drawn.
        if (!inventory.Slots[static_cast<std::size_t>(slot)].Holds(item)) continue;
        _stage.Root.HotbarSlot = slot;
        return;
    }
    _stage.Log("drawitem: no {} on the hotbar", NameOf(item));
}

void FirstPersonCommands::DrawLog(const ScriptLine& line) {
    const int slot = _stage.Root.HotbarSlot;
    const ItemId item = _stage.Player().Inv.Slots[static_cast<std::size_t>(slot)].Item;
    const WeaponView* gun = _stage.View().Weapons();
    // The progress is read only while the gun is racking; no gun view also counts as "off".
    const std::string rack =
        gun && gun->Racking() ? fmt::format("on {}", Fixed(gun->RackProgress(), 2)) : std::string("off");
    // The names are the slot's item, what the hands should show for it, and what the view shows
    // now. If the last two differ, the view is not showing the slot's item at that moment.
    _stage.Log("drawlog {}: slot {} {}, hands {}, shown {}, rack {}", line.Name(1), slot, NameOf(item),
               NameOf(HeldItems::Shown(item)), NameOf(_stage.View().HeldShown()), rack);
}

// The gun's magazine as the player sees it beside the server's count.
void FirstPersonCommands::MagLog(const ScriptLine& line) {
    WeaponView* gun = _stage.View().Weapons();
    const int slot = _stage.Root.HotbarSlot;
    const int server = _stage.Player().Inv.Slots[static_cast<std::size_t>(slot)].Ammo;
    // -1 stands for no gun view, which keeps it apart from the 0 of an empty magazine.
    _stage.Log("maglog {}: predicted {}, server {}", line.Name(1), gun ? gun->Mag(slot) : -1, server);
}

}  // namespace OstrelKethra::Client
