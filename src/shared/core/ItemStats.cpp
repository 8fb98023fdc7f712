// The stats line of the item card.
#include <vector>

#include <fmt/format.h>

#include "shared/combat/Ranged.h"
#include "shared/combat/Weapons.h"
#include "shared/combat/WearRules.h"
#include "shared/core/Gathering.h"
#include "shared/core/Items.h"
#include "shared/core/Recycling.h"
#include "shared/core/Survival.h"

namespace OstrelKethra::Shared::Items {
namespace {

using Pieces = std::vector<std::string>;

std::string DamageText(const ItemDef& def) {
    return "Урон " + Num(def.PlayerDamage);
}

// `StatsText` joins the pieces with commas, so their order here is the reading order on the card.
Pieces GunPieces(const ItemDef& def, const WeaponStats& gun) {
    // The damage is that of one projectile, so the pellet count is added when a shot throws more
    // than one.
    Pieces pieces = {
        DamageText(def) + (gun.Pellets > 1 ? fmt::format(" ({} дробин)", gun.Pellets) : ""),
        fmt::format("{}{} выстр/мин", gun.Mode == FireMode::Auto ? "автоматический, " : "", Num(gun.Rpm)),
        fmt::format("магазин {}, перезарядка {} с", gun.MagSize, Num(gun.ReloadSeconds)),
    };
    // The blast radius is left out for guns that shoot arrows, although they launch a projectile
    // too.
    if (gun.Projectile && !gun.Arrow) pieces.push_back(fmt::format("взрыв {} м", Num(gun.SplashRadius)));
    pieces.push_back(LowerName(def.Ammo));
    return pieces;
}

Pieces BowPieces(const ItemDef& def) {
    const LaunchStats* launch = Ranged::Get(def.Id);
    // A ranged item without launch stats still gets its line, with a draw time of 1 second.
    const float drawSeconds = launch != nullptr ? launch->DrawSeconds : 1.0f;
    return {DamageText(def), fmt::format("полное натяжение {} с", Num(drawSeconds)), LowerName(def.Ammo)};
}

Pieces MeleePieces(const ItemDef& def) {
    return {DamageText(def), fmt::format("удар раз в {} с", Num(def.Cooldown)),
            "постройкам " + Num(def.StructureDamage)};
}

void AddYield(Pieces& pieces, const ItemDef& def, NodeKind node, std::string_view what, std::string_view spotsNote) {
    const int yield = Gathering::Bite(def, def.Id, node);
    // A tool that gets nothing from this node adds no piece, so the card shows no "+0".
    if (yield > 0)
        pieces.push_back(fmt::format("{} +{}{}", what, yield, Gathering::Spots(def.Id, node) ? spotsNote : ""));
}

Pieces WeaponPieces(const ItemDef& def) {
    const WeaponStats* gun = Weapons::Get(def.Id);
    // Gun stats are looked up first and win over `Use`. Without them a ranged item is described as
    // a bow, and what remains as a melee weapon.
    Pieces pieces = gun != nullptr               ? GunPieces(def, *gun)
                    : def.Use == ItemUse::Ranged ? BowPieces(def)
                                                 : MeleePieces(def);
    // From here on the pieces apply to all three branches, so a spear and a hatchet can share the
    // melee text and still differ in what follows.
    if (Ranged::Throwable(def.Id)) pieces.emplace_back("можно метнуть (держите ПКМ)");
    AddYield(pieces, def, NodeKind::Tree, "дерево", " (метки)");
    AddYield(pieces, def, NodeKind::Stone, "камень и руда", " (блеск)");
    return pieces;
}

Pieces UsePieces(const ItemDef& def) {
    switch (def.Use) {
        case ItemUse::Melee:
        case ItemUse::Ranged: return WeaponPieces(def);
        case ItemUse::Food:
            // Thirst is mentioned only for food that holds water: with `Restore` 40 and `Water` 0
            // the piece is just "Сытость +40".
            return {"Сытость +" + Num(def.Restore) + (def.Water > 0.0f ? ", жажда +" + Num(def.Water) : "")};
        case ItemUse::Heal: return {"Здоровье +" + Num(def.Restore)};
        case ItemUse::Explosive: return {"Урон постройкам " + Num(def.StructureDamage)};
        case ItemUse::Armor:
            // The effect text follows without a separator, so any comma before it has to come from
            // `EffectText` itself.
            return {fmt::format("{}, защита {}%{}{}", SlotName(def.Slot), ProtectionPercent(def),
                                def.CoversFace ? ", закрывает лицо" : "", WearRules::EffectText(def.Id))};
        case ItemUse::Drink:
            return {fmt::format("Жажда +{} за глоток, {} глотков", Num(def.Water), Survival::FlaskSips)};
        // Resources and hammers end up here. They can still gain the component and stack pieces in
        // `StatsText`.
        default: return {};
    }
}

}  // namespace

std::string StatsText(const ItemDef& def) {
    Pieces pieces = UsePieces(def);
    if (def.Component) pieces.push_back("компонент для крафта, в переработчике — " + Recycling::OutputText(def.Id));
    // A stack of 1 goes unmentioned, so a hammer that neither stacks nor is a component gives an
    // empty line.
    if (def.Stack > 1) pieces.push_back(fmt::format("в стопке до {}", def.Stack));
    return fmt::format("{}", fmt::join(pieces, ", "));
}

}  // namespace OstrelKethra::Shared::Items
