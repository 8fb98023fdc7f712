// What players may write: clan names and tags, chat lines and the obscenity filter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OstrelKethra::Shared::SocialText {

// Drops leading spaces and turns every run of spaces into one.
std::string Collapse(std::string_view text);

// The text as it is stored, or nothing when it is not allowed.
std::optional<std::string> CleanClanName(std::string_view raw);
std::optional<std::string> CleanTag(std::string_view raw);

// One line of visible characters, single-spaced, free of markup and no longer than the chat allows.
std::string CleanChat(std::string_view raw);

// Swaps angle brackets for their look-alikes, so that a rich-text label shows the text as it was written.
std::string DefuseMarkup(std::string_view text);

// Masks obscene words with asterisks, also those spelt with look-alike letters of the other alphabet.
std::string Filter(std::string_view text);

// Whether `stem` stands at `at` in a text whose look-alike letters are all Cyrillic.
bool Matches(std::u32string_view folded, std::size_t at, std::u32string_view stem);

// The Latin twin of a Cyrillic look-alike; any other character as it is.
char32_t FoldBack(char32_t character);

}  // namespace OstrelKethra::Shared::SocialText
