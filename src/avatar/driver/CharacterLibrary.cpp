/*
 * Resolves which character entry a player or bot is drawn with. Lookups by name and the fallbacks
 * all run through one scan that skips entries without a prefab. The chosen look is read from the
 * preferences on first use and cached; changing or forcing a look raises the version counter.
 */
#include "avatar/driver/CharacterLibrary.h"

#include <optional>

#include "meshes/art/LoadedOnce.h"
#include "platform/system/Preferences.h"

namespace OstrelKethra::Client {
namespace {

LoadedOnce<CharacterLibrary> library(CharacterLibrary::ResourceName);
std::optional<std::string> storedLook;  // Empty stands for the default look.

bool AnyEntry(const CharacterEntry&) {
    return true;
}

}  // namespace

const CharacterLibrary* CharacterLibrary::Instance() {
    return library.Get();
}

const CharacterLibrary* CharacterLibrary::ValidInstance() {
    const CharacterLibrary* found = Instance();
    return found && found->Valid() ? found : nullptr;
}

void CharacterLibrary::ForgetInstance() {
    library.Forget();
    storedLook.reset();
}

std::string_view CharacterLibrary::PlayerLook() {
    if (!storedLook) storedLook = Preferences::GetString(LookPref);
    // The view may point into the cached string, so it must not be kept across a change of look or
    // `ForgetInstance`.
    return storedLook->empty() ? DefaultPlayerLook : *storedLook;
}

void CharacterLibrary::SetPlayerLook(std::string_view look) {
    // The copy is made before the assignment, so `look` may itself be a view from `PlayerLook`.
    storedLook = std::string(look == DefaultPlayerLook ? "" : look);
    Preferences::SetString(LookPref, *storedLook);
    Preferences::Flush();
    ++LookVersion;
}

void CharacterLibrary::ForceNow(std::string_view name) {
    ForceName = name;
    ++LookVersion;
}

template <typename Predicate>
const CharacterEntry* CharacterLibrary::FirstUsable(Predicate wanted) const {
    for (const CharacterEntry& entry : Characters) {
        if (Usable(&entry) && wanted(entry)) return &entry;
    }
    return nullptr;
}

bool CharacterLibrary::Valid() const {
    return Controller && FirstUsable(AnyEntry);
}

const CharacterEntry* CharacterLibrary::Find(std::string_view name) const {
    // Lets callers pass an unset `ForceName`, which then falls through to their next choice.
    if (name.empty()) return nullptr;
    return FirstUsable([name](const CharacterEntry& entry) { return entry.Name == name; });
}

const CharacterEntry* CharacterLibrary::ForPlayer(int /*playerId*/) const {
    if (!Valid()) return nullptr;
    // With "Own3" chosen but unusable, "Own1" is tried, then the first usable entry not marked
    // `Npc`.
    for (const std::string_view name : {std::string_view(ForceName), PlayerLook(), DefaultPlayerLook}) {
        if (const CharacterEntry* named = Find(name)) return named;
    }
    const CharacterEntry* player = FirstUsable([](const CharacterEntry& entry) { return !entry.Npc; });
    // Not null here, since `Valid` has found a usable entry.
    return player ? player : FirstUsable(AnyEntry);
}

const CharacterEntry* CharacterLibrary::ForBot(int playerId) const {
    if (!Valid()) return nullptr;
    for (const std::string_view name : {std::string_view(ForceName), BotLook}) {
        if (const CharacterEntry* named = Find(name)) return named;
    }
    // Without a usable `BotLook` entry, bots share the local player's look.
    return ForPlayer(playerId);
}

}  // namespace OstrelKethra::Client
