// Labels over the pictures of a contact sheet.
#include <gtest/gtest.h>

#include <string>

#include "support/Picture.h"

namespace OstrelKethra::Testing {
namespace {

constexpr int Side = 10;
constexpr int Columns = 3;

// Whether any label ink lies over the picture in COLUMN, in the strip above the one row of pictures.
bool InkOverColumn(const Picture& sheet, int column) {
    const int cellWidth = sheet.Width / Columns;
    const Platform::Color32 background = sheet.Pixels.back();
    for (int y = Side; y < sheet.Height; ++y) {
        for (int x = column * cellWidth; x < column * cellWidth + Side; ++x) {
            if (sheet.Pixels[y * sheet.Width + x] != background) return true;
        }
    }
    return false;
}

Picture SheetOf(const std::string& first, const std::string& second) {
    ContactSheet sheet(Columns);
    for (const std::string& label : {first, second, std::string()}) {
        sheet.Add(label, {Side, Side, std::vector(Side * Side, Platform::Color32{200, 40, 40})});
    }
    return sheet.Compose();
}

// A row's one label runs on over the unlabelled pictures after it, and stops at the next label.
TEST(ContactSheet, ALabelRunsOnOverUnlabelledPicturesUpToTheNextLabel) {
    const Picture alone = SheetOf("walking up the slope", "");
    EXPECT_TRUE(InkOverColumn(alone, 1));
    EXPECT_TRUE(InkOverColumn(alone, 2));

    const Picture followed = SheetOf("walking up the slope", "i");
    EXPECT_TRUE(InkOverColumn(followed, 0));
    EXPECT_TRUE(InkOverColumn(followed, 1));  // The second label's own ink.
    EXPECT_FALSE(InkOverColumn(followed, 2));
}

}  // namespace
}  // namespace OstrelKethra::Testing
