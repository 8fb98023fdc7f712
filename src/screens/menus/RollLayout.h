// The credits laid out for one column width: each line's style and its place in the roll.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/GuiStyle.h"
#include "screens/menus/Credits.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class RollLayout {
public:
    struct Line {
        Credits::Kind Kind = Credits::Kind::Space;
        std::string Text;
        float Y = 0.0f;  // From the top of the roll.
        float Height = 0.0f;
    };

    // Does nothing when the three are what they were.
    void Fit(float width, float unit, float maxLogoHeight);

    const GuiStyle& RollStyle(Credits::Kind kind) const;

    std::vector<Line> Lines;
    GuiStyle Hint;

private:
    void MakeStyles();
    float HeightOf(const Line& line) const;

    float _width = 0.0f, _unit = 0.0f, _maxLogoHeight = 0.0f;
    GuiStyle _head, _note, _name, _credit, _licence;
};

}  // namespace OstrelKethra::Client
