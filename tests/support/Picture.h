// Pixels read back from the renderer, and sheets of them to look at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace OstrelKethra::Testing {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Platform::Color32> Pixels;  // sRGB, bottom row first.

    Platform::Color At(int x, int y) const { return Pixels.at(y * Width + x); }
    // By shares of the width and height, from the bottom left.
    Platform::Color Sample(float across, float up) const;
    // The share of the pixels that differ from the bottom-left one: how much of a plain background is covered.
    float Coverage() const;

    // Writes NAME.png into the folder that the environment's OSTREL_PICTURES names; nothing when that is not set.
    void Save(std::string_view name) const;
};

// Whether Save writes anything. A test that only makes pictures skips itself otherwise.
bool PicturesWanted();

// Labelled pictures in a grid, in reading order.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : _columns(columns) {}

    void Add(std::string label, Picture picture) { _cells.push_back({std::move(label), std::move(picture)}); }
    Picture Compose() const;
    void Save(std::string_view name) const { Compose().Save(name); }

private:
    struct Cell {
        std::string Label;
        Picture Image;
    };

    // How many cells wide the label of the cell at INDEX may be drawn.
    int LabelSpan(int index) const;

    int _columns;
    std::vector<Cell> _cells;
};

}  // namespace OstrelKethra::Testing
