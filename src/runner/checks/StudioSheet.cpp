/*
 * Builds one image out of equal cells, one for each frame, filled from left to right and from the
 * top row down. Pixel rows are stored from the bottom up, so both writing methods convert from
 * rows counted from the top.
 */
#include "runner/checks/StudioSheet.h"

#include <algorithm>

namespace OstrelKethra::Client {
namespace {

constexpr Color32 Backdrop{20, 20, 20};
constexpr Color32 GridLine{255, 235, 4};

}  // namespace

// Rounds the rows up, so one frame more than `Columns` starts a second row. Zero or fewer frames
// still give one cell.
StudioSheet::StudioSheet(int frames)
    : _columns(std::clamp(frames, 1, Columns)), _rows((std::max(frames, 1) + Columns - 1) / Columns) {
    _image.Width = CellWidth * _columns;
    _image.Height = CellHeight * _rows;
    _image.Pixels.assign(static_cast<std::size_t>(_image.Width) * static_cast<std::size_t>(_image.Height), Backdrop);
}

// Does no range check; callers stay within the image.
void StudioSheet::Put(int x, int yFromTop, Color32 colour) {
    const int pixel = (_image.Height - 1 - yFromTop) * _image.Width + x;
    _image.Pixels[static_cast<std::size_t>(pixel)] = colour;
}

void StudioSheet::Paste(int frame, std::span<const Color32> shot) {
    constexpr int CellPixels = CellWidth * CellHeight;
    // A short picture or a frame beyond the grid is dropped, leaving the backdrop.
    if (shot.size() < static_cast<std::size_t>(CellPixels)) return;
    if (frame < 0 || frame >= _rows * _columns) return;
    const int left = frame % _columns * CellWidth;
    const int bottom = (_rows - 1 - frame / _columns) * CellHeight;  // Rows of the image count from its bottom.
    for (int row = 0; row < CellHeight; ++row) {
        const int source = row * CellWidth, target = (bottom + row) * _image.Width + left;
        const auto from = shot.begin() + static_cast<std::ptrdiff_t>(source);
        std::copy(from, from + CellWidth, _image.Pixels.begin() + static_cast<std::ptrdiff_t>(target));
    }
}

// Lines overwrite picture pixels, so this belongs after the last `Paste`.
void StudioSheet::DrawGrid() {
    for (int column = 1; column < _columns; ++column) {
        for (int y = 0; y < _image.Height; ++y) Put(column * CellWidth, y, GridLine);
    }
    for (int row = 1; row < _rows; ++row) {
        for (int x = 0; x < _image.Width; ++x) Put(x, row * CellHeight, GridLine);
    }
}

}  // namespace OstrelKethra::Client
