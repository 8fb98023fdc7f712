// The colours of the code-built world. Slot rules recognise a surface by its exact colour, so a palette entry also
// decides which material the surface gets.
#pragma once

#include "platform/math/Color.h"
#include "settings/Namespaces.h"
#include "shared/world/building/BuildGrade.h"

namespace OstrelKethra::Client::Models {

inline constexpr Color32 Bark{92, 66, 44};
inline constexpr Color32 Pine{52, 92, 58};
inline constexpr Color32 PineDark{40, 76, 52};
inline constexpr Color32 StoneGrey{124, 124, 120};
inline constexpr Color32 Ore{158, 96, 62};
inline constexpr Color32 Leaf{70, 120, 60};
inline constexpr Color32 Berry{170, 40, 70};
inline constexpr Color32 Plank{146, 110, 74};
inline constexpr Color32 PlankDark{104, 76, 52};
inline constexpr Color32 Steel{150, 154, 160};
inline constexpr Color32 Iron{70, 72, 78};
inline constexpr Color32 SulfurYellow{206, 182, 64};
inline constexpr Color32 Soot{46, 44, 42};
inline constexpr Color32 Ember{255, 128, 36};
inline constexpr Color32 Keypad{30, 32, 35};
inline constexpr Color32 SheetMetal{118, 112, 104};
inline constexpr Color32 HeavySteel{92, 98, 104};
inline constexpr Color32 WetMark{31, 29, 27};
inline constexpr Color32 WetMarkStone{33, 33, 32};
inline constexpr Color32 Slat{126, 130, 134};
inline constexpr Color32 SlatDark{96, 100, 104};
inline constexpr Color32 Shutter{120, 90, 60};
inline constexpr Color32 Skin{214, 170, 130};
inline constexpr Color32 PureWhite{255, 255, 255};

// Whether two colours are the same surface; alpha does not count.
constexpr bool Same(Color32 a, Color32 b) {
    return a.R == b.R && a.G == b.G && a.B == b.B;
}

struct GradePalette {
    Color32 Main;  // Wall faces, decks, boards.
    Color32 Trim;  // Frames, studs, posts, edges.
};

constexpr GradePalette GradeColors(BuildGrade grade) {
    switch (grade) {
        case BuildGrade::Wood: return {Plank, PlankDark};
        case BuildGrade::Stone: return {{146, 144, 136}, {108, 106, 100}};
        case BuildGrade::Metal: return {{112, 118, 126}, Iron};
        case BuildGrade::Steel: return {{150, 158, 168}, Iron};
        default: return {{198, 172, 98}, {146, 118, 60}};
    }
}

}  // namespace OstrelKethra::Client::Models
