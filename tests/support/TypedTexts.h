// Every kind of text that a player may type or paste into a field, for the sweeps of text fields and of what they send.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OstrelKethra::Testing {

struct TypedText {
    std::string_view Name;
    std::string Text;
};

inline std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

inline const std::vector<TypedText>& TypedTexts() {
    static const std::vector<TypedText> texts = {
        {"very long", Repeated("Длинный text ", 30)},
        {"empty", ""},
        {"only spaces", "       "},
        {"Cyrillic and Latin", "Привет, world! Ёлка и tree"},
        {"emoji", "Go 😀🎮🦊 в бой 🐻🐺🦌🐗🐰🐔"},
        {"emoji sequences", "👍🏽 👨‍👩‍👧‍👦 🇷🇺🇬🇧 🏳️‍🌈 ✌️ 1️⃣"},
        {"combining marks", "е\u0308ж и\u0306од a\u0301\u0302\u0323 n\u0303o\u0308 Z\u0351\u0352\u0353\u0354"},
        {"control characters", "a\x01z\x7f!\u0085\u200bq\u202e\u00adw\x1b[31m"},
        {"several lines", "первая строка\nвторая\r\nthird\tline\n\n"},
        {"broken bytes", "ok\xff\xfe\xc3 \xe2\x82 end"},
        {"markup", "<color=#ff0000>красный</color> <b>жирный</b>"},
    };
    return texts;
}

}  // namespace OstrelKethra::Testing
