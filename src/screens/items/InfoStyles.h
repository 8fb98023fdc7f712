// The three text styles of the item card and its "¡" mark, sized for the interface unit.
#pragma once

#include "platform/gui/GuiStyle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Ui;

struct InfoStyles {
    GuiStyle Mark;   // Centred and bold.
    GuiStyle Body;   // Wrapped rich text.
    GuiStyle Title;  // Heading.

    // Makes them anew only when the unit has changed their size.
    void Ensure(const Ui& ui);

private:
    int _markSize = 0;
};

}  // namespace OstrelKethra::Client
