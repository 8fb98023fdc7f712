// The stored form of HudPrefs. One table lists the plain fields for both writing and reading.
#include <fmt/format.h>

#include <optional>
#include <variant>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "settings/HudPrefs.h"

namespace OstrelKethra::Client {
namespace {

constexpr int LastChoice = 2;  // Every stored enumeration has three members.
constexpr int MaxKeyCode = 999;
constexpr float MiniMapScaleTolerance = 0.001f;
constexpr std::string_view KeyPrefix = "k.";
constexpr std::string_view ButtonPrefix = "b.";

// One stored field: its key and a pointer to the member. The pointer's type picks the Read and
// Written overloads, so a field of another enumeration needs its type added to the variant. Lowest
// and Highest matter to floats only.
struct Field {
    std::string_view Key;
    std::variant<float HudPrefs::*, bool HudPrefs::*, MoveScheme HudPrefs::*, MicMode HudPrefs::*, GyroMode HudPrefs::*>
        Member;
    float Lowest = 0.0f;
    float Highest = 1.0f;
};

// Keys are matched exactly against the stored text, so after a rename old entries are ignored and
// the default stays. "lay", "mm" and "mms" are handled outside the table.
constexpr Field Fields[] = {
    {"bo", &HudPrefs::ButtonOpacity, HudPrefs::MinOpacity, HudPrefs::MaxOpacity},
    {"bs", &HudPrefs::ButtonScale, HudPrefs::MinScale, HudPrefs::MaxScale},
    {"ho", &HudPrefs::HotbarOpacity},
    {"bl", &HudPrefs::ButtonLabels},
    {"foot", &HudPrefs::Foot},
    {"car", &HudPrefs::Car},
    {"copter", &HudPrefs::Copter},
    {"mic", &HudPrefs::Mic},
    {"mt", &HudPrefs::MicThreshold},
    {"fs", &HudPrefs::FireStick},
    {"ftl", &HudPrefs::FireTopLeft},
    {"ads", &HudPrefs::AutoAds},
    {"aa", &HudPrefs::AimAssist},
    {"aas", &HudPrefs::AssistStrength},
    {"gyro", &HudPrefs::Gyro},
    {"gyx", &HudPrefs::GyroYaw, HudPrefs::MinGyro, HudPrefs::MaxGyro},
    {"gyy", &HudPrefs::GyroPitch, HudPrefs::MinGyro, HudPrefs::MaxGyro},
    {"gyi", &HudPrefs::GyroInvert},
    {"adt", &HudPrefs::AdsTouch, HudPrefs::MinAds, HudPrefs::MaxAds},
    {"adm", &HudPrefs::AdsMouse, HudPrefs::MinAds, HudPrefs::MaxAds},
    {"iy", &HudPrefs::InvertY},
    {"slk", &HudPrefs::StickSprintLock},
    {"spt", &HudPrefs::SprintToggle},
    {"dw", &HudPrefs::DoubleTapForward},
};

std::string Written(float number) {
    return FormatNumber(number, "0.###");
}

// Writes flags and choices as numbers: true gives 1, and so does FixedStick. Floats go to the
// plain overload, which wins over a template on an equal match.
template <typename FlagOrChoice>
std::string Written(FlagOrChoice value) {
    return std::to_string(static_cast<int>(value));
}

float NumberOr(std::string_view text, float fallback) {
    const std::optional<float> number = ParseFloat(text);
    // NaN and infinity are refused here, because NaN compares false with both limits and could
    // pass through a clamp.
    return number && std::isfinite(*number) ? *number : fallback;
}

int ChoiceOr(std::string_view text, int fallback) {
    // Text that is no number becomes -1, which fails the range test and so gives the fallback.
    const int choice = ParseInt(text).value_or(-1);
    return choice >= 0 && choice <= LastChoice ? choice : fallback;
}

float Read(std::string_view text, float standard, const Field& field) {
    return Clamp(NumberOr(text, standard), field.Lowest, field.Highest);
}

bool Read(std::string_view text, bool standard, const Field&) {
    // Only the opposite of the default is recognised, so malformed text leaves the default: "x"
    // gives true for ButtonLabels and false for InvertY.
    return standard ? text != "0" : text == "1";
}

template <NamedEnum Choice>
Choice Read(std::string_view text, Choice standard, const Field&) {
    return static_cast<Choice>(ChoiceOr(text, static_cast<int>(standard)));
}

void ReadKey(HudPrefs& prefs, std::string_view actionId, std::string_view value) {
    // Unreadable text becomes 0, below the lowest accepted code, so no record is made and KeyOr
    // gives its fallback.
    const int code = ParseInt(value).value_or(0);
    if (!actionId.empty() && code >= 1 && code <= MaxKeyCode) prefs.Keys[std::string(actionId)] = code;
}

// Expects the two offsets, the scale and the opacity; further parts are ignored. "10,-5,2,0.05"
// gives 10, -5, scale 1.6 and opacity 0.15, while a negative opacity becomes -1.
void ReadButton(HudPrefs& prefs, std::string_view id, std::string_view value) {
    const std::vector<std::string_view> parts = Utf8::Split(value, ',');
    if (id.empty() || parts.size() < 4) return;
    const float opacity = NumberOr(parts[3], -1.0f);
    const HudButtonPref button{
        .X = Clamp(NumberOr(parts[0], 0.0f), -HudPrefs::MaxOffset, HudPrefs::MaxOffset),
        .Y = Clamp(NumberOr(parts[1], 0.0f), -HudPrefs::MaxOffset, HudPrefs::MaxOffset),
        .Scale = Clamp(NumberOr(parts[2], 1.0f), HudPrefs::MinScale, HudPrefs::MaxScale),
        .Opacity = opacity < 0.0f ? -1.0f : Clamp(opacity, HudPrefs::MinOpacity, HudPrefs::MaxOpacity)};
    // Parse takes a non-empty Buttons as a sign of stored placements, so a default record must not
    // be added.
    if (!button.IsDefault()) prefs.Edit(id) = button;
}

void ReadEntry(HudPrefs& prefs, std::string_view key, std::string_view value) {
    // Fallbacks come from fresh defaults, not from prefs, so a malformed repeat of a table key
    // puts the default back.
    static const HudPrefs standard;
    for (const Field& field : Fields) {
        if (key != field.Key) continue;
        std::visit([&](auto member) { prefs.*member = Read(value, standard.*member, field); }, field.Member);
    }
    if (key == "mm") prefs.MiniMap = ChoiceOr(value, -1);
    if (key == "mms") prefs.MiniMapScale = Clamp(NumberOr(value, 1.0f), HudPrefs::MinMiniMap, HudPrefs::MaxMiniMap);
    if (key.starts_with(KeyPrefix)) ReadKey(prefs, key.substr(KeyPrefix.size()), value);
    if (key.starts_with(ButtonPrefix)) ReadButton(prefs, key.substr(ButtonPrefix.size()), value);
}

}  // namespace

// Writes the table's fields every time, but MiniMap, MiniMapScale and control records only when
// they differ from their defaults, which Parse leaves in place for absent entries. Both maps are
// sorted, so equal preferences give equal text.
std::string HudPrefs::Serialize() const {
    std::string text = fmt::format("v={}", Version);
    for (const Field& field : Fields) {
        text += fmt::format(";{}={}", field.Key,
                            std::visit([this](auto member) { return Written(this->*member); }, field.Member));
    }
    text += fmt::format(";lay={}", LayoutStyle);
    if (MiniMap >= 0) text += fmt::format(";mm={}", MiniMap);
    if (std::abs(MiniMapScale - 1.0f) > MiniMapScaleTolerance) text += ";mms=" + Written(MiniMapScale);
    for (const auto& [actionId, code] : Keys) text += fmt::format(";{}{}={}", KeyPrefix, actionId, code);
    for (const auto& [id, button] : Buttons) {
        if (button.IsDefault()) continue;
        text += fmt::format(";{}{}={},{},{},{}", ButtonPrefix, id, Written(button.X), Written(button.Y),
                            Written(button.Scale), Written(button.Opacity));
    }
    return text;
}

// The layout is settled after the loop because "lay" may follow the control records. Without
// "lay", an entry "b.x=10,0,1,-1" leads to layout 1 and "bo=0.5" alone to layout 2; "lay=9" is
// clamped to 2.
HudPrefs HudPrefs::Parse(std::string_view text) {
    HudPrefs prefs;
    std::optional<int> layout;
    for (const std::string_view entry : Utf8::Split(text, ';')) {
        const size_t equals = entry.find('=');
        if (equals == entry.npos) continue;
        const std::string_view key = Utf8::Trim(entry.substr(0, equals));
        const std::string_view value = Utf8::Trim(entry.substr(equals + 1));
        if (key == "lay" && ParseInt(value)) layout = ParseInt(value);
        ReadEntry(prefs, key, value);
    }
    // Placements stored before there was a choice of layouts were made for the classic one.
    prefs.LayoutStyle =
        Clamp(layout.value_or(prefs.Buttons.empty() ? LatestLayout : ClassicLayout), ClassicLayout, LatestLayout);
    return prefs;
}

}  // namespace OstrelKethra::Client
