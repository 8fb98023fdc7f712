// One contact sheet of the studio: captures of 240 by 360 pixels laid out at most five to a row from the top left, on
// dark grey, with a yellow grid between the cells. A sheet of fewer frames is only as wide as they are.
#pragma once

#include <span>

#include "platform/math/Color.h"
#include "platform/system/Screenshot.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class StudioSheet {
public:
    static constexpr int CellWidth = 240, CellHeight = 360, Columns = 5;

    explicit StudioSheet(int frames);

    int Rows() const { return _rows; }
    int ColumnsUsed() const { return _columns; }
    // `shot` is one capture, bottom row first.
    void Paste(int frame, std::span<const Color32> shot);
    void DrawGrid();
    const Screenshot& Image() const { return _image; }

private:
    void Put(int x, int yFromTop, Color32 colour);

    int _columns;
    int _rows;
    Screenshot _image;
};

}  // namespace OstrelKethra::Client
