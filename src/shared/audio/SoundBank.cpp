#include "shared/audio/SoundBank.h"

namespace OstrelKethra::Shared::SoundBank {

std::string_view GunKey(ItemId gun) {
    switch (gun) {
        case ItemId::Pistol: return "pistol";
        case ItemId::Bow: return "bow";
        case ItemId::Crossbow: return "xbow";
        case ItemId::Rifle: return "rifle";
        case ItemId::Smg:
        case ItemId::DrumSmg: return "smg";
        case ItemId::HeavyPistol: return "hpistol";
        case ItemId::MachineGun: return "mg";
        case ItemId::PipeGun:
        case ItemId::PipeShotgun: return "pipe";
        case ItemId::RocketLauncher: return "rocket";
        case ItemId::FlareGun: return "flare";
        default: return "ar";
    }
}

std::string Rack(std::string_view gunKey) {
    return "rack_" + std::string(gunKey);
}

}  // namespace OstrelKethra::Shared::SoundBank
