// The showcase's exhibits, row by row from the entrance in the south.
#include <fmt/format.h>

#include "base/Utf8.h"
#include "shared/combat/WeaponAnchors.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/core/Items.h"
#include "shared/vehicles/VehicleKind.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/wrecks/WreckSets.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::ShowcaseLayout {
namespace {

using enum ExhibitType;

constexpr float SideOn = 90.0f;
// Shared by AddCreatures and AddMasks, whose exhibits stand in one row and must therefore keep
// apart in x.
constexpr float PeopleRowZ = 9.0f;
constexpr float PersonLabelY = 2.7f;
constexpr float StructureLabelY = 2.6f;
constexpr float TableLabelY = 1.55f;
constexpr std::string_view PartPrefix = "Part_";

// What an exhibit shows: its Type, A and B.
struct Subject {
    // Takes enums of different types as well as plain numbers. The casts are needed because scoped
    // enums do not convert to int by themselves.
    template <class First, class Second = int>
    Subject(ExhibitType type, First a, Second b = 0) : Type(type), A(static_cast<int>(a)), B(static_cast<int>(b)) {}

    ExhibitType Type;
    int A;
    int B;
};

// The x of one of `count` places centred on the gallery's axis.
float Row(size_t count, float spacing, size_t index) {
    // Four places at a spacing of 6 lie at -9, -3, 3 and 9; a single one lies at 0. The count must
    // be at least 1, as it is unsigned and would wrap around below zero.
    return (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

// Collects the exhibits in the order in which they are added. The heading and z of the last
// BeginGroup apply to each Add that follows, so a row is opened first and then filled.
class Gallery {
public:
    void BeginGroup(std::string heading, float z) {
        _heading = std::move(heading);
        _z = z;
    }

    Exhibit& Add(std::string_view name, std::string_view desc, Subject subject, float x, float labelY) {
        // The number follows from the length of the list, so inserting an exhibit renumbers those
        // after it. Callers use the returned reference at once to set Yaw, Small or Birch; the
        // next Add may move the list's storage and leave it dangling.
        return Exhibits.emplace_back(Exhibit{.Number = static_cast<int>(Exhibits.size()) + 1,
                                             .Name = std::string(name),
                                             .Desc = std::string(desc),
                                             .Group = _heading,
                                             .Type = subject.Type,
                                             .A = subject.A,
                                             .B = subject.B,
                                             .X = x,
                                             .Z = _z,
                                             .LabelY = labelY});
    }

    std::vector<Exhibit> Exhibits;

private:
    std::string _heading;
    float _z = 0.0f;
};

// The model variants of one thing, side by side. When there are several, the labels end in their number.
struct Series {
    std::string_view Name;
    std::string_view Desc;
    // Only its Type and A are used; AddSeries puts the variant in place of B.
    Subject What;
    int Count;
    float LabelY;
    // Tells birches from conifers, which are both NodeKind::Tree and both count their variants
    // from 0.
    bool Birch = false;
};

void AddSeries(Gallery& gallery, float spacing, std::initializer_list<Series> row) {
    size_t places = 0;
    // All series are counted before the first is placed, because they share one centred row.
    // Series of 3 and 2 at a spacing of 6 take the places -12, -6, 0 and then 6, 12.
    for (const Series& series : row) places += static_cast<size_t>(series.Count);
    size_t place = 0;
    for (const Series& series : row) {
        for (int variant = 0; variant < series.Count; ++variant) {
            const auto numbered = [&](std::string_view text) {
                // Labels count from 1, while the variant kept in B counts from 0. A series of one,
                // such as the stump, gets no number.
                return series.Count > 1 ? fmt::format("{} {}", text, variant + 1) : std::string(text);
            };
            const Subject subject{series.What.Type, series.What.A, variant};
            gallery
                .Add(numbered(series.Name), numbered(series.Desc), subject, Row(places, spacing, place++),
                     series.LabelY)
                .Birch = series.Birch;
        }
    }
}

void AddNodes(Gallery& gallery) {
    // The rows run north from here: each later group in AddNodes, AddScenery and AddObjects has a
    // larger z.
    gallery.BeginGroup("Деревья и кусты", -40);
    AddSeries(
        gallery, 6.5f,
        {
            {"Хвойное дерево", "ресурс: дерево (ель/сосна), вариант модели", {Node, NodeKind::Tree}, Conifers, 4.5f},
            {"Берёза", "ресурс: дерево (берёза), вариант", {Node, NodeKind::Tree}, Birches, 4.5f, true},
            {"Куст с ягодами", "ресурс: куст (ягоды, ткань), вариант", {Node, NodeKind::Bush}, Bushes, 2.6f},
        });
    gallery.BeginGroup("Камни и руда", -31);
    AddSeries(gallery, 6,
              {
                  {"Камень", "ресурс: камень, вариант", {Node, NodeKind::Stone}, Stones, 3.2f},
                  {"Железная руда", "ресурс: металлическая руда, вариант", {Node, NodeKind::Metal}, MetalRocks, 3.2f},
                  {"Серная руда", "ресурс: сера, вариант", {Node, NodeKind::Sulfur}, SulfurRocks, 3.2f},
              });
}

void AddScenery(Gallery& gallery) {
    gallery.BeginGroup("Валуны (декорации)", -23);
    AddSeries(gallery, 6,
              {{"Валун", "декорация острова: валун, модель", {Foliage, FoliageExhibit::Boulder}, Boulders, 3.2f}});
    gallery.BeginGroup("Растения и брёвна (декорации)", -15);
    AddSeries(gallery, 5,
              {
                  {"Папоротник", "декорация: папоротник/трава, модель", {Foliage, FoliageExhibit::Fern}, Ferns, 2},
                  {"Пень", "декорация: пень", {Foliage, FoliageExhibit::Stump}, 1, 2},
                  {"Бревно", "декорация: упавший ствол, модель", {Foliage, FoliageExhibit::DeadTrunk}, DeadTrunks, 2},
                  {"Молодое деревце", "декорация: саженец, модель", {Foliage, FoliageExhibit::Sapling}, Saplings, 3},
              });
}

struct DescribedStructure {
    StructureKind Kind;
    std::string_view Desc;
};

// Twelve entries, 5 m apart from -27.5, end at 27.5 and so lie centred on the axis. A further
// entry would need another starting x in AddObjects to keep that.
constexpr DescribedStructure LootRow[] = {
    {StructureKind::Barrel, "лут: бочка, разбивается"},
    {StructureKind::FuelBarrel, "лут: бочка с горючим"},
    {StructureKind::Crate, "лут: ящик с хламом"},
    {StructureKind::FoodCrate, "лут: ящик с едой"},
    {StructureKind::MilitaryCrate, "лут: военный ящик"},
    {StructureKind::Recycler, "переработчик (монументы)"},
    {StructureKind::ItemSack, "выброшенная вещь / лут из бочки"},
    {StructureKind::Pallet, "декор: поддон под лутом"},
    {StructureKind::ScrapDrum, "декор: железная бочка"},
    {StructureKind::CrateStack, "декор: стопка пустых ящиков"},
    {StructureKind::TireStack, "декор: покрышки"},
    {StructureKind::ScrapSheets, "декор: листы железа"},
};

constexpr DescribedStructure DeployableRow[] = {
    {StructureKind::Box, "размещаемое: хранилище"},
    {StructureKind::LargeBox, "размещаемое: большое хранилище"},
    {StructureKind::Furnace, "размещаемое: плавка руды"},
    {StructureKind::Workbench1, "размещаемое: крафт, изучение"},
    {StructureKind::Bag, "размещаемое: точка возрождения"},
    {StructureKind::Cupboard, "размещаемое: шкаф: права на постройку"},
};

void AddStructures(Gallery& gallery, std::span<const DescribedStructure> row, float firstX) {
    // Unlike Row, this starts at a given x and does not centre, which lets AddObjects keep part of
    // a row free for other exhibits.
    float x = firstX;
    for (const auto& [kind, desc] : row) {
        gallery.Add(StructureDefs::Name(kind), desc, {ExhibitType::Structure, kind}, x, StructureLabelY);
        x += 5.0f;
    }
}

void AddObjects(Gallery& gallery) {
    gallery.BeginGroup("Лут и декор вокруг лута", -7);
    AddStructures(gallery, LootRow, -27.5f);
    gallery.BeginGroup("Размещаемое и транспорт", 1);
    // The six deployables take x from -40 to -15, which leaves the eastern part of the row to the
    // vehicles and the backpack.
    AddStructures(gallery, DeployableRow, -40);
    gallery.Add("Багги", "транспорт: багги", {Vehicle, VehicleKind::Buggy}, 8, 3.5f).Yaw = SideOn;
    gallery.Add("Стрекоза", "транспорт: миникоптер", {Vehicle, VehicleKind::Minicopter}, 22, 4).Yaw = SideOn;
    gallery.Add("Рюкзак", "рюкзак с вещами погибшего", {ExhibitType::Structure, StructureKind::LootBag}, 34, 2.4f);
}

void AddCreatures(Gallery& gallery) {
    // These become the exhibit's B, where 1 stands for a male.
    constexpr int Female = 0, Male = 1;
    constexpr std::string_view Model = "реалистичная модель";
    constexpr std::string_view DeerClips = "idle, еда, шаг, рысь, бег, смерть, лечь / встать";
    const auto animal = [&](std::string_view name, Subject subject, float x, float labelY, std::string_view model,
                            std::string_view clips) {
        // Animals are turned a quarter from the default yaw of 180, so that a visitor coming from
        // the south sees them from the side.
        gallery.Add(name, fmt::format("{} (своя модель): {}", model, clips), subject, x, labelY).Yaw = SideOn;
    };
    gallery.BeginGroup("Животные и люди", PeopleRowZ);
    animal("Кабан", {Animal, AnimalKind::Boar, Male}, -40, 2.6f, Model, "idle, шаг, бег, атака, удар, смерть");
    animal("Олень (самец)", {Animal, AnimalKind::Deer, Male}, -32, 3, "реалистичная модель вапити", DeerClips);
    animal("Олень (самка)", {Animal, AnimalKind::Deer, Female}, -24, 3, Model, DeerClips);
    animal("Волк", {Animal, AnimalKind::Wolf, Male}, -16, 2.6f, Model, "idle, шаг, бег, атака, удар, смерть, вой");
    animal("Медведь", {Animal, AnimalKind::Bear, Male}, -6, 3.4f, Model,
           "idle, еда, шаг, рысь, бег, атака, смерть, лечь / встать");

    gallery.Add("Охранник", "охранник монумента (манекен, не стреляет)", {Guard, 0}, 6, PersonLabelY);
    // The three Character arrays are read with the same index and must list the same people in the
    // same order. They stand at x = 13, 17, 21 and so on; an eighth would land at 41, where
    // AddMasks puts its first figure.
    for (size_t i = 0; i < CharacterNames.size(); ++i)
        gallery.Add(CharacterTitles[i], CharacterDescs[i], {Character, i, PlainLook},
                    4.0f * static_cast<float>(i) + 13.0f, PersonLabelY);
}

void AddBuildingSamples(Gallery& gallery) {
    for (const BuildGrade grade : {BuildGrade::Straw, BuildGrade::Wood, BuildGrade::Stone, BuildGrade::Metal}) {
        // The grade's enum value sets the row: a value of 1 puts it at z = 23, the next one 7 m
        // further north.
        gallery.BeginGroup(fmt::format("Постройки: {}", GradeLabel(grade)), 7.0f * static_cast<float>(grade) + 16.0f);
        for (const BuildSample sample : EnumValues<BuildSample>()) {
            // Relies on the order of BuildSample: the values after Stairs, which are the other
            // kinds of stairs, are not shown. The nine that are run from x = -41 to 19.
            if (sample > BuildSample::Stairs) break;
            // Samples that reach higher get their label at 7.2 instead of 5.
            const bool tall = sample == BuildSample::Floor || sample == BuildSample::Roof || StairsSample(sample);
            gallery.Add(fmt::format("{} ({})", SampleName(sample), Utf8::ToLower(GradeLabel(grade))),
                        "образец постройки: " + Utf8::ToLower(SampleName(sample)), {Building, sample, grade},
                        7.5f * static_cast<float>(sample) - 41.0f, tall ? 7.2f : 5.0f);
        }
    }
}

void AddItems(Gallery& gallery) {
    size_t placed = 0;
    // Starts at 1, so the id 0 is not shown. When the tables are full the loop ends, and items
    // with higher ids are left out; room for more needs another entry in TableZ or a larger
    // ItemsPerRow.
    for (size_t number = 1; number < ItemIdCount && placed < TableZ.size() * ItemsPerRow; ++number) {
        const auto id = static_cast<ItemId>(number);
        const ItemDef& item = Items::Get(id);
        // An id whose definition carries another id is skipped. As placed does not advance, no gap
        // is left on the table.
        if (item.Id != id) continue;
        // Called for each item to move on to the next table in time; the heading stays the same.
        // If ItemsPerRow were 10, the item with placed = 23 would lie on the third table, in the
        // fourth place.
        gallery.BeginGroup("Предметы", TableZ[placed / ItemsPerRow]);
        gallery
            .Add(item.Name, fmt::format("предмет: {}", ItemKind(item)), {Item, id},
                 Row(ItemsPerRow, ItemSpacing, placed % ItemsPerRow), TableLabelY)
            .Small = true;
        ++placed;
    }
}

std::string DescribeModel(const WeaponAnchors::Set& model) {
    std::string desc = model.IsReal() ? "реалистичная модель" : "самодельная модель";
    if (model.IsReal() && !model.Credit.empty()) desc += fmt::format(", автор: {} (CC BY 4.0)", model.Credit);
    // The first part is led in by the heading and the later ones by a comma, so a model with
    // nothing but a body gets no empty list. Parts named Part_Bolt and Part_Mag end the text with
    // ", детали: Bolt, Mag".
    std::string_view lead = ", детали: ";
    for (const WeaponAnchors::Part& part : model.Parts) {
        if (part.Name == WeaponAnchors::Body) continue;
        desc += lead;
        desc += Utf8::Replace(part.Name, PartPrefix, "");
        lead = ", ";
    }
    return desc;
}

void AddWeapons(Gallery& gallery) {
    gallery.BeginGroup("Оружие: самодельные и реалистичные модели", DiyTableZ);
    for (size_t place = 0; place < DiyRow.size(); ++place) {
        const ItemId id = DiyRow[place];
        // A weapon without a model is left out but its place stays empty, since x follows from the
        // position in DiyRow. The others do not shift.
        if (const WeaponAnchors::Set* model = WeaponAnchors::Get(id))
            gallery
                .Add(Items::Get(id).Name, DescribeModel(*model), {Item, id}, Row(DiyRow.size(), DiySpacing, place),
                     TableLabelY)
                .Small = true;
    }
}

void AddMasks(Gallery& gallery) {
    // Opens the people's row a second time under its own heading. The same character stands there
    // in three looks, 3.5 m apart, so that only the headgear differs.
    gallery.BeginGroup("Деревянная маска", PeopleRowZ);
    gallery.Add("Деревянная маска", "стартовая маска игрока: всегда на лице, не снимается и не выпадает",
                {Character, 0, MaskLook}, 41, PersonLabelY);
    gallery.Add("Маска и открытый шлем", "костяной шлем не закрывает лицо: маска остаётся",
                {Character, 0, MaskOpenHelmet}, 44.5f, PersonLabelY);
    gallery.Add("Шлем с забралом", "стальной шлем закрывает лицо: маска скрыта", {Character, 0, MaskClosedHelmet}, 48,
                PersonLabelY);
}

void AddWrecks(Gallery& gallery) {
    const std::span<const WreckShape> shapes = WreckShapes::All();
    size_t place = 0;
    // Each call uses up a place, so it must be called exactly once per exhibit. The extra place is
    // for the pickup at the end: three shapes give four places, at -10.5, -3.5, 3.5 and 10.5.
    const auto nextX = [&] { return Row(shapes.size() + 1, 7.0f, place++); };
    gallery.BeginGroup("Брошенные машины и пикап", WreckRowZ);
    for (const WreckShape& shape : shapes) {
        // The text depends on whether the model has any stash to search; the others are described
        // by their doors, bonnet and boot.
        const bool searched = Wrecks::StashCount(static_cast<uint8_t>(shape.Model)) > 0;
        const std::string desc = fmt::format("развалина №{}: {}", WreckSets::SourceNumber(shape.Model),
                                             searched ? "обыскать" : "двери, капот, багажник с ящиком");
        gallery.Add(WreckSets::Name(shape.Model), desc, {Wreck, shape.Model}, nextX(), shape.Height + 1.2f);
    }
    // Shown as a Vehicle rather than a Wreck, as this one can be repaired and driven.
    gallery.Add("Ржавый пикап", "№220: чинится деталями, ездит на горючем, кузов на 12 мест",
                {Vehicle, VehicleKind::Truck}, nextX(), 3.3f);
}

std::vector<Exhibit> Make() {
    Gallery gallery;
    // The order of these calls fixes every exhibit's Number. New exhibits in an early group shift
    // the numbers of all later ones.
    AddNodes(gallery);
    AddScenery(gallery);
    AddObjects(gallery);
    AddCreatures(gallery);
    AddBuildingSamples(gallery);
    AddItems(gallery);
    AddWeapons(gallery);
    AddMasks(gallery);
    AddWrecks(gallery);
    // A member of a local object is not moved by itself on return; without std::move the whole
    // list would be copied.
    return std::move(gallery.Exhibits);
}

}  // namespace

std::span<const Exhibit> Exhibits() {
    // Built on the first call and kept until the program ends, so the span stays valid and its
    // Numbers do not change. The language makes this initialisation happen once even when threads
    // meet here.
    static const std::vector<Exhibit> all = Make();
    return all;
}

std::string_view GradeLabel(BuildGrade grade) {
    return StructureDefs::GradeName(grade);
}

std::string_view SampleName(BuildSample sample) {
    switch (sample) {
        case BuildSample::Foundation: return "Фундамент";
        case BuildSample::Wall: return "Стена";
        case BuildSample::Doorway: return "Дверной проём";
        case BuildSample::Door: return "Дверь";
        case BuildSample::WindowWall: return "Стена с окном";
        case BuildSample::LowWall: return "Низкая стена";
        case BuildSample::Floor: return "Перекрытие";
        case BuildSample::Roof: return "Крыша";
        case BuildSample::Stairs: return "Лестница";
        case BuildSample::StairsU: return "Лестница с разворотом";
        case BuildSample::StairsL: return "Лестница с поворотом";
        // Stands for StairsShort, but a sample added to the enum without a case of its own would
        // get this name too.
        default: return "Короткая лестница";
    }
}

std::string_view ItemKind(const ItemDef& item) {
    switch (item.Use) {
        case ItemUse::Melee: return "оружие ближнего боя / инструмент";
        case ItemUse::Ranged: return "оружие дальнего боя";
        case ItemUse::Food: return "еда";
        case ItemUse::Heal: return "лечение";
        case ItemUse::Explosive: return "взрывчатка";
        case ItemUse::Armor: return "одежда / броня";
        case ItemUse::Hammer: return "инструмент строителя";
        case ItemUse::Drink: return "питьё";
        // Covers every other use, so an item with a new ItemUse is labelled as a resource,
        // component or ammunition until it has a case here.
        default: return "ресурс / компонент / патроны";
    }
}

}  // namespace OstrelKethra::Shared::ShowcaseLayout
