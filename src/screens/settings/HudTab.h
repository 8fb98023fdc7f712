// The settings of the HUD's look, with a preview and the way into the layout editor.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class ControlPainter;
class LayoutEditor;
class SettingsColumn;

class HudTab : public HudPart {
public:
    HudTab(const HudContext& context, LayoutEditor& editor, const ControlPainter& painter)
        : HudPart(context), _editor(editor), _painter(painter) {}

    // Returns the tab's foot.
    float Draw(const Rect& body);

private:
    void DrawPreview(const Rect& box) const;
    void DrawBeside(SettingsColumn& column);
    void DrawEditorButtons(SettingsColumn& column);

    LayoutEditor& _editor;
    const ControlPainter& _painter;
};

}  // namespace OstrelKethra::Client
