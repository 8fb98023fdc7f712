// The panels of the hand-pose editor: the item list, the properties of the selection, the buttons under the picture and
// the question asked before leaving with unsaved changes. They change the pose only through the editor.
#pragma once

#include <string_view>

#include "hands/poses/HandPoses.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "poseeditor/EditorStyles.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class HandPoseEditor;

class EditorPanels {
public:
    EditorPanels(HandPoseEditor& editor, const EditorStyles& styles);

    void DrawList(const Rect& area);
    void DrawProps(const Rect& area);
    void DrawBottom(const Rect& area);
    void DrawAskClose(float width, float height);

private:
    // The properties panel is laid out row by row down its column `_p`; `_y` is the top of the next row.
    void Row(float height);
    void ModeRow();
    void SelectionRows();
    void SelectedPartRows();
    void PosRow(std::string_view title, Vector3& value);
    void EulerRows(std::string_view title, Vector3& euler);
    void FingerBlock(std::string_view title, HandPoses::HandShape& hand);
    void FingerSlider(HandPoses::HandShape& hand, int finger, std::string_view name);
    void AllFingersSlider(HandPoses::HandShape& hand);
    bool LitButton(const Rect& rect, bool lit, std::string_view text, bool enabled = true) const;

    HandPoseEditor& _editor;
    const EditorStyles& _styles;
    Vector2 _listScroll, _panelScroll;
    float _y = 0.0f;
    Rect _p;
    float _contentH = 900.0f;
};

}  // namespace OstrelKethra::Client
