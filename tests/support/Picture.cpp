/*
 * Samples pixels read back from the renderer and lays labelled pictures out on one sheet. Compose
 * sizes every cell by the largest image, pastes each picture at the bottom left of its cell and
 * puts a strip from LabelPicture above it. Pixel rows run from the bottom up throughout, so the
 * first row of cells gets the highest offset.
 */
#include "support/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/gui/text/TextImage.h"
#include "platform/render/Png.h"

namespace OstrelKethra::Testing {

using namespace Platform;

namespace {

constexpr int LabelSize = 14;
constexpr int SmallestLabelSize = 10;  // A long label is drawn smaller, down to this, before it is cut.
constexpr int LabelStrip = 20;
constexpr int Gutter = 2;
constexpr Color32 SheetColor{22, 24, 28};

const char* PictureFolder() {
    return std::getenv("OSTREL_PICTURES");
}

// Does no clipping: the image must fit into the sheet at this offset. Compose sees to that by its
// cell size and by the width it gives to labels.
void Paste(Picture& sheet, const Picture& image, int left, int bottom) {
    for (int y = 0; y < image.Height; ++y) {
        std::copy_n(&image.Pixels[y * image.Width], image.Width, &sheet.Pixels[(bottom + y) * sheet.Width + left]);
    }
}

// Tries 14, then 13 down to 10, and stops at the first size that fits. The text at 10 is returned
// even when it is still too wide, and LabelPicture then cuts it.
TextImage LabelText(std::string_view label, int width) {
    TextImage text = RasteriseText(label, LabelSize, false, 0.0f);
    for (int size = LabelSize - 1; text.Width > width && size >= SmallestLabelSize; --size) {
        text = RasteriseText(label, size, false, 0.0f);
    }
    return text;
}

Picture LabelPicture(std::string_view label, int width) {
    const TextImage text = LabelText(label, width);
    Picture strip{width, LabelStrip, std::vector(width * LabelStrip, SheetColor)};
    for (int y = 0; y < Min(text.Height, LabelStrip); ++y) {
        for (int x = 0; x < Min(text.Width, width); ++x) {
            strip.Pixels[y * width + x] =
                Color::Lerp(SheetColor, Color::White, text.Coverage[y * text.Width + x] / 255.0f);
        }
    }
    return strip;
}

}  // namespace

bool PicturesWanted() {
    return PictureFolder() != nullptr;
}

// A share of 1 would land one past the end, hence the clamp: at a width of 320, 0.5 reads column
// 160, and 1.0 gives 320, which becomes 319.
Color Picture::Sample(float across, float up) const {
    return At(Clamp(ToInt(across * Width), 0, Width - 1), Clamp(ToInt(up * Height), 0, Height - 1));
}

// Needs at least one pixel, since at(0) throws on an empty picture. With 100 pixels of which 75
// equal the first, the result is 0.25.
float Picture::Coverage() const {
    return 1.0f - static_cast<float>(std::ranges::count(Pixels, Pixels.at(0))) / Pixels.size();
}

void Picture::Save(std::string_view name) const {
    if (PicturesWanted()) WritePng(fmt::format("{}/{}.png", PictureFolder(), name), Pixels, Width, Height);
}

Picture ContactSheet::Compose() const {
    int imageWidth = 1;
    int imageHeight = 1;
    for (const Cell& cell : _cells) {
        imageWidth = Max(imageWidth, cell.Image.Width);
        imageHeight = Max(imageHeight, cell.Image.Height);
    }
    const int count = static_cast<int>(_cells.size());
    // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. An empty sheet still gets one
    // row.
    const int rows = Max((count + _columns - 1) / _columns, 1);
    const int cellWidth = imageWidth + Gutter;
    const int cellHeight = imageHeight + LabelStrip;

    Picture sheet{_columns * cellWidth, rows * cellHeight};
    sheet.Pixels.assign(sheet.Width * sheet.Height, SheetColor);
    for (int i = 0; i < count; ++i) {
        const int left = i % _columns * cellWidth;
        const int bottom = (rows - 1 - i / _columns) * cellHeight;
        Paste(sheet, _cells[i].Image, left, bottom);
        if (_cells[i].Label.empty()) continue;
        const int labelWidth = LabelSpan(i) * cellWidth - Gutter;
        Paste(sheet, LabelPicture(_cells[i].Label, labelWidth), left, bottom + imageHeight);
    }
    return sheet;
}

int ContactSheet::LabelSpan(int index) const {
    // A label runs on over the unlabelled cells after it in its row, so a row's one label is not cut to a cell.
    int span = 1;
    // Stops at the row's end, at the last cell or at the next label. In 4 columns, a label at
    // index 1 with 2 and 3 unlabelled spans 3 cells, as 1 + 3 starts a new row.
    while ((index + span) % _columns != 0 && index + span < static_cast<int>(_cells.size()) &&
           _cells[index + span].Label.empty()) {
        ++span;
    }
    return span;
}

}  // namespace OstrelKethra::Testing
