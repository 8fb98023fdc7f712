// The main menu's choice of server: one of the built-in entries, or an address of the player's own.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace OstrelKethra::Client::ServerList {

struct Entry {
    std::string_view Name;
    std::string_view Address;  // A host, or host:port.
};

inline constexpr std::string_view CustomName = "Свой адрес…";
inline constexpr std::string_view ChoiceKey = "ostrel.server";
inline constexpr std::string_view CustomKey = "ostrel.customAddress";
inline constexpr std::string_view Loopback = "127.0.0.1";

// The official server first; its host is the build setting OSTREL_OFFICIAL_HOST.
std::span<const Entry> Known();

inline int Selected = 0;  // An index into Known(); one past its end is the custom address.
inline std::string Custom;

bool IsCustom();
void SelectCustom();
std::string Address();

// `savedAddress` is the address last played on, which decides when no choice is stored.
void Load(std::string_view savedAddress);
// The caller flushes the preference store.
void Save();

}  // namespace OstrelKethra::Client::ServerList
