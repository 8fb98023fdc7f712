/*
 * Looks for word stems in the lower-cased message. A bad stem settles the tone, good stems are
 * tried only after that, and a text with neither is Info.
 */
#include "screens/widgets/ToastTone.h"

#include <algorithm>

#include "base/Utf8.h"

namespace OstrelKethra::Client {
namespace {

// Stems must be in lower case here, or they would never match the lowered text.
constexpr std::string_view BadWords[] = {"нельзя", "не ",    "нет ",    "нет:",   "заполнен", "запрещ", "недостат",
                                         "нужн",   "занят",  "слишком", "мешает", "далеко",   "сломан", "ошибк",
                                         "неверн", "закрыт", "чужой",   "чужая",  "чужое",    "гниёт",  "не хватает"};
constexpr std::string_view GoodWords[] = {"изучен",   "готов",      "создан", "получен",  "сохран",  "улучшен",
                                          "построен", "установлен", "открыт", "добавлен", "починен", "код задан"};

}  // namespace

ToastTone ToneOf(std::string_view message) {
    const std::string text = Utf8::ToLower(message);
    const auto contains = [&](std::string_view stem) { return text.find(stem) != text.npos; };
    const auto isBad = [&](std::string_view stem) { return text.starts_with(Utf8::TrimEnd(stem)) || contains(stem); };
    // Bad goes first because a refusal can hold a good stem: "не готов" contains "готов" too.
    if (std::ranges::any_of(BadWords, isBad)) return ToastTone::Bad;
    return std::ranges::any_of(GoodWords, contains) ? ToastTone::Good : ToastTone::Info;
}

}  // namespace OstrelKethra::Client
