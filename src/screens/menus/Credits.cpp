/*
 * Builds the credits as one flat list of typed lines from the constant tables below. Roll sets the
 * order, and the helpers turn a table row into its header and lines, leaving out whatever has
 * nothing to credit. The lines only view their text, so whatever is credited here has to outlive
 * the list, as string literals do.
 */
#include "screens/menus/Credits.h"

#include <span>

#include "settings/Branding.h"

namespace OstrelKethra::Client::Credits {
namespace {

constexpr std::string_view Tagline = "Сетевая игра о выживании на острове";
constexpr std::string_view Studio = "Команда Tarsel";
constexpr std::string_view OwnModels =
    "Оружие, постройки, животные, звуки и всё остальное — собственные работы проекта";
constexpr std::string_view ThankYou = "Спасибо за игру!";

constexpr std::string_view WeaponModelsTitle = "Модели оружия";
constexpr std::string_view AnimalModelsTitle = "Модели животных";
constexpr std::string_view VehicleModelsTitle = "Машины";
constexpr std::string_view AirdropModelsTitle = "Авиасброс";
constexpr std::string_view PropModelsTitle = "Ящики, шкаф, печь, плавильня";
constexpr std::string_view SoundTitle = "Звук";
constexpr std::string_view TexturesTitle = "Текстуры";
constexpr std::string_view CharactersTitle = "Персонажи";
constexpr std::string_view TechTitle = "Технологии";

// Imported models: where they come from, one attribution each, and their licences and adaptation.
struct ModelGroup {
    std::string_view Title;
    std::string_view Source;
    // Decides whether the group appears at all: a title with no models adds no lines.
    std::span<const std::string_view> Models;
    // Shown once, after the last model, in the style of a licence.
    std::string_view Note;
};

// One credited work, which becomes two lines: its name, then its licence.
struct Entry {
    std::string_view Name;
    std::string_view Licence;
};

// A title over entries that each carry their own licence, unlike a model group, which shares one
// note.
struct Section {
    std::string_view Title;
    std::span<const Entry> Entries;
};

// The order here is the order on screen.
constexpr Entry Tech[] = {
    {"SDL 2", "окно, ввод и звук · лицензия zlib"},
    {"libepoxy", "доступ к OpenGL ES · лицензия MIT"},
    {"ENet", "сеть · лицензия MIT"},
    {"FreeType", "© The FreeType Project · лицензия FTL"},
    {"Roboto", "шрифт · лицензия Apache 2.0"},
    {"DejaVu Sans", "шрифт · лицензия Bitstream Vera"},
    {"TinyGLTF · stb · JSON for Modern C++", "чтение моделей, изображений и данных · лицензия MIT"},
    {"{fmt} · utf8proc · ordered-map", "текст и контейнеры · лицензия MIT"},
    {"zlib", "сжатие · лицензия zlib"},
};

// Whoever ships outside art credits it here.
constexpr ModelGroup ModelGroups[] = {
    {.Title = WeaponModelsTitle},  {.Title = AnimalModelsTitle}, {.Title = VehicleModelsTitle},
    {.Title = AirdropModelsTitle}, {.Title = PropModelsTitle},
};
// The sounds, textures and characters are all made in code.
constexpr Section Sections[] = {{SoundTitle, {}}, {TexturesTitle, {}}, {CharactersTitle, {}}, {TechTitle, Tech}};

// The space goes before the header, not after the block, so the roll neither opens with a gap nor
// needs one added by its callers. An empty note adds no line.
void AddHeader(std::vector<Line>& lines, std::string_view title, std::string_view note = {}) {
    if (!lines.empty()) lines.push_back({Kind::Space});
    lines.push_back({Kind::Header, title});
    if (!note.empty()) lines.push_back({Kind::Note, note});
}

// The test comes before the header, so no title stands over an empty list. A group with a source
// and two models gives six lines: space, header, note, two credits and the licence note. The
// groups in the table have titles alone, so none of them shows until its models are filled in.
void AddGroup(std::vector<Line>& lines, const ModelGroup& group) {
    if (group.Models.empty()) return;
    AddHeader(lines, group.Title, group.Source);
    for (const std::string_view model : group.Models) lines.push_back({Kind::Credit, model});
    lines.push_back({Kind::Licence, group.Note});
}

// The nine entries of Tech become twenty lines: a space, a header and nine pairs.
void AddSection(std::vector<Line>& lines, const Section& section) {
    if (section.Entries.empty()) return;
    AddHeader(lines, section.Title);
    for (const Entry& entry : section.Entries) {
        lines.push_back({Kind::Name, entry.Name});
        lines.push_back({Kind::Licence, entry.Licence});
    }
}

}  // namespace

// The result is never empty: the name, the studio and the thanks do not depend on the tables.
std::vector<Line> Roll() {
    std::vector<Line> lines;
    AddHeader(lines, Branding::Name);
    lines.push_back({Kind::Name, Tagline});
    AddHeader(lines, "Разработка");
    lines.push_back({Kind::Name, Studio});
    lines.push_back({Kind::Licence, OwnModels});
    for (const ModelGroup& group : ModelGroups) AddGroup(lines, group);
    for (const Section& section : Sections) AddSection(lines, section);
    AddHeader(lines, ThankYou);
    // Carries no text: the screen draws the logo from the kind alone.
    lines.push_back({Kind::Logo});
    return lines;
}

}  // namespace OstrelKethra::Client::Credits
