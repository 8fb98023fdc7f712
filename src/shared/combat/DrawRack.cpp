/*
 * Describes the motion played when a weapon is drawn: its kind, its length and the moment and name
 * of its sound. `ActionOf` sorts items into actions and everything else follows from it, so
 * weapons with the same action share their timing. The sound alone depends on the gun, through its
 * `SoundBank` key.
 */
#include "shared/combat/DrawRack.h"

#include "shared/audio/SoundBank.h"

namespace OstrelKethra::Shared::DrawRack {
namespace {

struct Timing {
    float Seconds = 0.0f;
    float SoundAt = 0.0f;
};

Timing TimingOf(ItemId item) {
    // In each row the sound falls before the motion ends. An action without a row here would get
    // zero for both times.
    switch (ActionOf(item)) {
        case RackAction::Slide: return {0.55f, 0.3f};
        case RackAction::Handle: return {0.62f, 0.3f};
        case RackAction::CoverHandle: return {0.8f, 0.48f};
        case RackAction::Bolt: return {0.7f, 0.25f};
        case RackAction::Cylinder: return {0.75f, 0.2f};
        case RackAction::Breech: return {0.7f, 0.22f};
        case RackAction::Inspect: return {0.6f, 0.3f};
        default: return {};
    }
}

}  // namespace

RackAction ActionOf(ItemId item) {
    switch (item) {
        case ItemId::Pistol: return RackAction::Slide;
        case ItemId::Smg:
        case ItemId::AssaultRifle:
        case ItemId::DrumSmg: return RackAction::Handle;
        case ItemId::MachineGun: return RackAction::CoverHandle;
        case ItemId::Rifle: return RackAction::Bolt;
        case ItemId::HeavyPistol: return RackAction::Cylinder;
        case ItemId::PipeGun:
        case ItemId::PipeShotgun:
        case ItemId::FlareGun: return RackAction::Breech;
        case ItemId::Crossbow:
        case ItemId::RocketLauncher: return RackAction::Inspect;
        // The bow ends up here too, so it has no draw motion.
        default: return RackAction::None;
    }
}

bool Has(ItemId item) {
    return ActionOf(item) != RackAction::None;
}

float Seconds(ItemId item) {
    return TimingOf(item).Seconds;
}

float SoundAt(ItemId item) {
    return TimingOf(item).SoundAt;
}

std::string SoundOf(ItemId item) {
    // The test is needed because `GunKey` answers "ar" for unknown items, which would give a tool
    // the rack sound of a rifle. A drum SMG gives "rack_smg".
    return Has(item) ? SoundBank::Rack(SoundBank::GunKey(item)) : std::string();
}

}  // namespace OstrelKethra::Shared::DrawRack
