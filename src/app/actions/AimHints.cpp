/*
 * Words the hint for a carcass, a building piece or water by appending to the caller's string,
 * which is not cleared here. `Piece` tries a door first, then a fixed text for the kind, then the
 * bare name with its grade. Touch mode drops the parts that name a key.
 */
#include "app/actions/AimHints.h"

#include <fmt/format.h>

#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "settings/Settings.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/Survival.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/terrain/FreshWater.h"

namespace OstrelKethra::Client::AimHints {
namespace {

template <typename... Args>
void Append(std::string& hint, fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(hint), format, std::forward<Args>(args)...);
}

// Goes by code point, not by byte, since a Cyrillic letter takes two bytes in UTF-8. `Utf8::Next`
// moves `offset` on, which is what ends the loop.
void AppendLower(std::string& hint, std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) Utf8::Append(hint, Utf8::ToLower(Utf8::Next(text, offset)));
}

void Door(std::string& hint, const Structure& door, const GameClient& client) {
    const std::string_view swing = door.Open ? "Закрыть" : "Открыть";
    // Whoever may not pass is asked for the code, whether the door stands open or shut.
    Append(hint, "{}: ", client.MayPassDoor(door) ? swing : "Ввести код");
    AppendLower(hint, StructureDefs::Name(door.Kind));
    hint += (door.Lock & Build::CodeLockFitted) != 0 ? " (с кодом)" : " (разблокирована)";
    if (door.Owner == client.MyId && !Settings::TouchMode()) hint += "  · удерживайте L — сменить пароль";
}

// Empty for a piece that is only named.
std::string_view UseText(const Structure& piece) {
    using enum StructureKind;
    // `Open` changes its meaning with the kind: a furnace or campfire burns, and a turret is
    // switched on.
    switch (piece.Kind) {
        case Box: return "Открыть ящик";
        case LargeBox: return "Открыть большой ящик";
        case Cupboard: return "Открыть шкаф";
        case LootBag: return "Обыскать рюкзак";
        case ItemSack: return "Подобрать мешочек";
        case Furnace: return piece.Open ? "Печь горит" : "Открыть печь";
        case Campfire: return piece.Open ? "Костёр горит" : "Открыть костёр";
        case Workbench1:
        case Workbench2:
        case Workbench3: return "Верстак: крафт и изучение";
        case Turret:
            return piece.Open ? "Автотурель: патроны и настройки" : "Автотурель (выключена): патроны и настройки";
        default: return {};
    }
}

}  // namespace

void Carcass(std::string& hint, const RemoteAnimal& animal) {
    hint += "Разделать: ";
    AppendLower(hint, Animals::Get(animal.Kind).Corpse);
    // Health is a fraction here. Rounding up keeps a last remnant visible: 0.004 gives 0.4, shown
    // as 1%.
    Append(hint, "  {}%", CeilToInt(animal.Health * 100.0f));
}

void Piece(std::string& hint, const Structure& piece, const GameClient& client) {
    if (StructureDefs::IsDoor(piece.Kind)) {
        Door(hint, piece, client);
    } else if (const std::string_view use = UseText(piece); !use.empty()) {
        hint += use;
    } else {
        hint += StructureDefs::Name(piece.Kind);
        if (StructureDefs::IsGraded(piece.Kind)) Append(hint, " · {}", StructureDefs::GradeName(piece.Grade));
    }
    // Bags and sacks end here, without hit points.
    if (piece.Kind == StructureKind::LootBag || piece.Kind == StructureKind::ItemSack) return;
    Append(hint, "  {}/{}", CeilToInt(piece.Hp), ToInt(StructureDefs::MaxHp(piece)));
}

// Without water in reach only a held flask has something to say. Salt water is tested before the
// flask, so a flask in hand gets the same warning. At fresh water a flask below `FlaskSips` offers
// filling, and a full one says so; both also offer a drink.
void Water(std::string& hint, const std::optional<WaterHit>& water, const ItemStack& held) {
    const bool flask = held.Holds(ItemId::WaterBottle);
    const std::string_view key = Settings::TouchMode() ? "" : "[E] ";
    if (!water) {
        if (flask) Append(hint, "Фляга  ({}/{})", held.Ammo, Survival::FlaskSips);
    } else if (!water->Fresh) {
        hint += "Морская вода: солёная, пить нельзя";
    } else if (!flask) {
        Append(hint, "{}Попить воды", key);
    } else {
        Append(hint, "{}  ({}/{})   {}попить", held.Ammo < Survival::FlaskSips ? "Наполнить флягу" : "Фляга полна",
               held.Ammo, Survival::FlaskSips, key);
    }
}

}  // namespace OstrelKethra::Client::AimHints
