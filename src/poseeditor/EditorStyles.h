// The text and button styles of the hand-pose editor's screen, made once from the interface's skin.
#pragma once

#include "platform/gui/GuiStyle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct EditorStyles {
    GuiStyle Label, Small, Shadow, Title;
    GuiStyle Button, Row, Rich, Toggle;

    // Does nothing once they are made.
    void Build();

private:
    bool _built = false;
};

}  // namespace OstrelKethra::Client
