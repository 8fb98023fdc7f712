// The showcase monument: an open-air gallery with one labelled specimen of everything in the game.
// This says what each exhibit is and where it stands; drawing it is the view's business.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "shared/core/ItemId.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/monuments/showcase/Exhibit.h"
#include "shared/world/scenery/SceneryProp.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class HeightField;
struct ItemDef;

namespace ShowcaseLayout {

// The gallery's bounds, from its placement.
inline constexpr float X0 = -50.0f, X1 = 50.0f;
inline constexpr float Z0 = -46.0f, Z1 = 81.0f;

inline constexpr int32_t NodeIdBase = 1900000;  // Plus an exhibit's number: the id of the node that stands for it.

inline constexpr float TableTop = 0.8f;
inline constexpr int ItemsPerRow = 26;
inline constexpr float ItemSpacing = 1.6f;
inline constexpr std::array TableZ{44.0f, 49.0f, 54.0f, 59.0f};
inline constexpr float DiyTableZ = 63.0f;
inline constexpr float DiySpacing = 1.95f;
inline constexpr float WreckRowZ = 74.0f;

// How many variants of each are shown.
inline constexpr int Conifers = 5, Birches = 4, Bushes = 4, Stones = 4, MetalRocks = 3, SulfurRocks = 3;
inline constexpr int Ferns = 4, Boulders = 15, DeadTrunks = 2, Saplings = 6;

inline constexpr float BoulderScale = 0.8f, BoulderSink = 0.08f;
inline constexpr float TrunkScale = 1.1f, TrunkSink = 0.12f;
inline constexpr float StumpScale = 0.65f;

// The looks of a character exhibit.
inline constexpr int PlainLook = 0, MaskLook = 1, MaskOpenHelmet = 2, MaskClosedHelmet = 3;

inline constexpr std::array<std::string_view, 7> CharacterNames{"Own1", "Own2", "Own3", "Own4", "Own5", "Own6", "Slim"};
inline constexpr std::array<std::string_view, 7> CharacterTitles{
    "Персонаж 1", "Персонаж 2", "Персонаж 3", "Персонаж 4", "Персонаж 5", "Персонаж 6", "Прежний персонаж"};
inline constexpr std::array<std::string_view, 7> CharacterDescs{
    "своя модель: худой, светлая кожа, ~30 лет, шорты хаки",
    "своя модель: жилистый, ~42 года, обветренный, щетина, оливковые шорты",
    "своя модель: темнокожий, ~28 лет, поджарый, серые шорты",
    "своя модель: азиатская внешность, ~27 лет, невысокий, тёмно-синие шорты",
    "своя модель: смуглый, ~35 лет, щетина, коричневые шорты",
    "своя модель: высокий и очень худой, ~38 лет, чёрные шорты",
    "прежняя модель игрока (своя модель)",
};

// The weapon table, from west to east.
inline constexpr std::array DiyRow{
    ItemId::Pistol,   ItemId::HeavyPistol,  ItemId::PipeGun,      ItemId::PipeShotgun, ItemId::Smg,
    ItemId::DrumSmg,  ItemId::AssaultRifle, ItemId::Rifle,        ItemId::MachineGun,  ItemId::RocketLauncher,
    ItemId::Crossbow, ItemId::Bow,          ItemId::Spear,        ItemId::IronSpear,   ItemId::Machete,
    ItemId::Katana,   ItemId::Sword,        ItemId::Club,         ItemId::Hatchet,     ItemId::HeavyAxe,
    ItemId::Chainsaw, ItemId::Pickaxe,      ItemId::StoneCrusher,
};

// Made on first use, from the weapon models that are in use then.
std::span<const Exhibit> Exhibits();
// Both give null when there is no such exhibit.
const Exhibit* ByNumber(int number);
const Exhibit* ByNodeId(int32_t nodeId);

std::string_view GradeLabel(BuildGrade grade);
std::string_view SampleName(BuildSample sample);
constexpr bool StairsSample(BuildSample sample) {
    return sample >= BuildSample::Stairs;
}
std::string_view ItemKind(const ItemDef& item);

MonumentLayout Build(const MonumentPlacement& placement);
// The stumps, boulders and trunks on show. The showcase's own solids must be in the world already.
std::vector<SceneryProp> SolidFoliage(const MonumentPlacement& placement, const CollisionWorld& world);
void AddFoliageSolids(const MonumentPlacement& placement, CollisionWorld& world);
// The server's choice of site, well away from the monuments that stand already.
MonumentPlacement FindSite(const HeightField& field, std::span<const MonumentLayout> avoid);

}  // namespace ShowcaseLayout
}  // namespace OstrelKethra::Shared
