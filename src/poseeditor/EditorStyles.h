// The text and button styles of the hand-pose editor's screen, made once from the interface's skin.
#pragma once

#include "platform/gui/GuiStyle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct EditorStyles {
    GuiStyle _label, _small, _shadow, _title;
    GuiStyle _btn, _row, _rich, _toggle;

    // Does nothing once they are made.
    void Build();

private:
    bool _built = false;
};

}  // namespace OstrelKethra::Client
