/*
 * Keeps the chosen server as an index and turns it into an address on request. Load restores the
 * choice from the preferences and falls back on the last address played on. Save stores the
 * entry's name rather than its index, so reordering the entries does not change a stored choice.
 */
#include "settings/ServerList.h"

#include <algorithm>

#include "base/Utf8.h"
#include "platform/system/Preferences.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::ServerList {
namespace {

constexpr Entry Entries[] = {
    {"Tarsel · админ", OSTREL_OFFICIAL_HOST ":7777"},
    {"Локальный", Loopback},
};

// Searches by name or by address, whichever member is passed. Without a match Selected stays as it
// was, and Load relies on that.
bool SelectWhere(std::string_view Entry::*field, std::string_view value) {
    const Entry* entry = std::ranges::find(Entries, value, field);
    if (entry == std::end(Entries)) return false;
    Selected = static_cast<int>(entry - Entries);
    return true;
}

}  // namespace

std::span<const Entry> Known() {
    return Entries;
}
bool IsCustom() {
    return Selected >= std::ssize(Entries);
}
void SelectCustom() {
    Selected = std::ssize(Entries);
}
std::string Address() {
    return IsCustom() ? Custom : std::string(Entries[Selected].Address);
}

void Load(std::string_view savedAddress) {
    const std::string_view saved = Utf8::Trim(savedAddress);
    const std::string choice = Preferences::GetString(ChoiceKey);
    Custom = Preferences::GetString(CustomKey);
    if (choice == CustomName) {
        if (Custom.empty()) Custom = saved;
        return SelectCustom();
    }
    if (SelectWhere(&Entry::Name, choice)) return;
    Selected = 0;
    // An empty or loopback address stays on the first entry. One that matches no entry replaces
    // the custom address read above.
    if (saved.empty() || saved == Loopback || SelectWhere(&Entry::Address, saved)) return;
    Custom = saved;
    SelectCustom();
}

void Save() {
    Preferences::SetString(ChoiceKey, IsCustom() ? CustomName : Entries[Selected].Name);
    Preferences::SetString(CustomKey, Custom);
}

}  // namespace OstrelKethra::Client::ServerList
