/*
 * Watches what the player and the others hold, and plays the holster and draw sounds when it
 * changes. Update works out the player's own item, compares it with that of the last frame, and
 * then has UpdateOthers do the same for the other players through the draw watch. Both end in
 * PlayDraw, which refills one shared list of cues on each call.
 */
#include "audio/world/DrawStep.h"

#include <fmt/format.h>

#include "audio/AudioScene.h"
#include "audio/GameAudio.h"
#include "audio/world/Footsteps.h"
#include "base/Math.h"
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "settings/ScriptHooks.h"
#include "shared/audio/SoundBank.h"
#include "shared/combat/Weapons.h"
#include "shared/core/HeldItems.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ThirdPersonHolster = 0.28f, FirstPersonHolster = 0.16f;  // Seconds before the draw.
constexpr float RemoteHolster = 0.28f;
constexpr float HandHeight = 1.1f;  // Metres above the feet.
constexpr int LastHotbarSlot = 5;

}  // namespace

ItemId DrawStep::OwnHeld() const {
    // The order decides: a script's item beats the hammer of build mode, which beats the hotbar.
    // Count stands for no override.
    if (Script.HeldOverride != ItemId::Count) return Script.HeldOverride;
    if (_audio.Scene().BuildKind() != StructureKind::None) return ItemId::Hammer;
    const int slot = Clamp(_audio.Scene().HotbarSlot(), 0, LastHotbarSlot);
    const Inventory& inventory = _audio.Client().Inv;
    return HeldItems::Shown(inventory.HasSlot(slot) ? inventory.Slots[static_cast<std::size_t>(slot)].Item
                                                    : ItemId::None);
}

void DrawStep::Update() {
    const GameClient& client = _audio.Client();
    const ItemId held = OwnHeld();
    const bool emptyHanded = client.Dead || client.InVehicle() || client.Motor.Swimming;
    const ItemId to = emptyHanded ? ItemId::None : held;
    // Count means that nothing has been seen yet, so the item held at the start makes no sound.
    // Death is silent too, but it is noted as empty hands, so the item is heard being drawn on
    // revival.
    if (_ownHeld != ItemId::Count && to != _ownHeld && !client.Dead) {
        PlayDraw(_ownHeld, to, _audio.Scene().ThirdPerson() ? ThirdPersonHolster : FirstPersonHolster, nullptr, true);
    }
    if (to != _ownHeld) PrepareGun(to);
    _ownHeld = to;
    UpdateOthers();
}

// A gun in the hand is soon fired and reloaded: its sounds are made while it is drawn, not at the first shot.
void DrawStep::PrepareGun(ItemId held) {
    if (!Weapons::IsFirearm(held) && held != ItemId::Bow) return;
    const std::string_view key = SoundBank::GunKey(held);
    for (const std::string& group : {SoundBank::Shot(key), SoundBank::Mech(key), SoundBank::ReloadOut(key),
                                     SoundBank::ReloadIn(key), SoundBank::Rack(key)})
        _audio.Prepare(group);
}

void DrawStep::UpdateOthers() {
    const GameClient& client = _audio.Client();
    const Vector3 ear = _audio.Ear();
    for (const auto& [id, player] : client.Players) {
        if (id == client.MyId) continue;
        const bool shown = player->Visible && !player->Dead && !player->Swimming;
        ItemId from = ItemId::None;
        // Observed ahead of the tests below, so that a change nobody hears is still noted and does
        // not sound later.
        if (!_drawWatch.Observe(id, shown ? player->Held : ItemId::None, from)) continue;
        // Entering the water passes this test and is heard as a holster, while death or going out
        // of view empties the hands silently.
        if (!player->Visible || player->Dead || _audio.Steps().Seated(id)) continue;
        const Vector3 at = ToVector3(player->Position()) + Vector3(0.0f, HandHeight, 0.0f);
        if (!DrawSounds::Heard(Vector3::Distance(ear, at))) continue;
        PlayDraw(from, HeldItems::Shown(shown ? player->Held : ItemId::None), RemoteHolster, &at, false);
    }
    // The ids are gathered first and forgotten afterwards, so the watch is not changed while it is
    // being walked.
    _drawWatch.ForEachKnown([this, &client](int id) {
        if (!client.Players.contains(id)) _drawGone.push_back(id);
    });
    for (const int id : _drawGone) _drawWatch.Forget(id);
    _drawGone.clear();
}

void DrawStep::PlayDraw(ItemId from, ItemId to, float holster, const Vector3* at, bool own) {
    DrawSounds::Switch(from, to, holster, _drawCues);
    for (const DrawCue& cue : _drawCues) {
        // A draw cue is tagged with the new item and any other with the old one, as in "own
        // holster" for what is put away and "own draw" for what replaces it.
        const bool isDraw = cue.Group.starts_with("draw_");
        const std::string tag =
            fmt::format("{}{}{}", own ? "own " : "", isDraw ? "draw " : "holster ", NameOf(isDraw ? to : from));
        SoundArgs args{.Volume = cue.Volume,
                       .Range = own ? 1.0f : DrawSounds::HearRange,
                       .Pitch = cue.Pitch,
                       .PitchJitter = 0.05f,
                       .Delay = cue.Delay,
                       .Tag = tag};
        // The player's own sounds are given no position.
        if (!own && at) args.At = *at;
        _audio.Play(cue.Group, args);
    }
}

}  // namespace OstrelKethra::Client
