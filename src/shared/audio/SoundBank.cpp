/*
 * Maps items and surfaces to short names and puts a prefix before them to form clip group names.
 * Gun functions take a key, usually from `GunKey`, so callers look the key up once and reuse it;
 * surface functions take the kind and go through `Name`. `Parse` is the way back from a surface
 * name to its kind.
 */
#include "shared/audio/SoundBank.h"

namespace OstrelKethra::Shared::SoundBank {
namespace {

// Indexed by the value of `SurfaceKind`, so the order must follow the enumeration. The second
// "metal" is the vehicle's entry.
constexpr std::array<std::string_view, 9> SurfaceNames = {"dirt",  "grass", "sand",  "wood", "stone",
                                                          "metal", "water", "flesh", "metal"};

std::string Join(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

}  // namespace

// The views point at string literals and stay valid for good. "guard" is never returned here, as
// it belongs to no item.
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

bool Quiet(std::string_view gunKey) {
    return gunKey == "bow" || gunKey == "xbow";
}

std::string Shot(std::string_view gunKey) {
    return Join("shot_", gunKey);
}

std::string ShotFar(std::string_view gunKey) {
    return Join("shotfar_", gunKey);
}

std::string Mech(std::string_view gunKey) {
    return Join("mech_", gunKey);
}

std::string ReloadOut(std::string_view gunKey) {
    return Join("rlout_", gunKey);
}

std::string ReloadIn(std::string_view gunKey) {
    return Join("rlin_", gunKey);
}

std::string Rack(std::string_view gunKey) {
    return Join("rack_", gunKey);
}

std::string_view Name(SurfaceKind surface) {
    const auto index = static_cast<std::size_t>(surface);
    // The cast to an unsigned type makes a negative value huge, so this one test covers both ends.
    return index < SurfaceNames.size() ? SurfaceNames[index] : "water";
}

std::string Bullet(SurfaceKind surface) {
    return Join("bullet_", Name(surface));
}

std::string Melee(SurfaceKind surface) {
    return Join("melee_", Name(surface));
}

std::string Step(SurfaceKind surface) {
    return Join("step_", Name(surface));
}

std::string Ricochet(SurfaceKind surface) {
    // Stone and metal have clips of their own and vehicles share the metal ones, so the names are
    // spelled out here instead of going through `Name`.
    switch (surface) {
        case SurfaceKind::Stone: return "ricochet_stone";
        case SurfaceKind::Metal:
        case SurfaceKind::Vehicle: return "ricochet_metal";
        default: return {};
    }
}

std::optional<SurfaceKind> Parse(std::string_view name) {
    for (std::size_t i = 0; i < SurfaceNames.size(); ++i) {
        // The search runs from the front, which is what makes the shared name "metal" resolve to
        // the lower kind.
        if (SurfaceNames[i] == name) return static_cast<SurfaceKind>(i);
    }
    return std::nullopt;
}

}  // namespace OstrelKethra::Shared::SoundBank
