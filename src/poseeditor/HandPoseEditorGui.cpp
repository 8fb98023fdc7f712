// The hand-pose editor's screen: the picture, its handles and the panels around it, or the picture alone.
#include <fmt/format.h>

#include "platform/gui/Gui.h"
#include "platform/render/RenderTexture.h"
#include "poseeditor/EditorItems.h"
#include "poseeditor/HandPoseEditor.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color Backdrop{0.07f, 0.08f, 0.09f};

std::string_view ModeName(bool aim) {
    return aim ? "В прицеле" : "От бедра";
}

}  // namespace

void HandPoseEditor::OnGui() {
    _styles.Build();
    // Releasing any button ends both kinds of drag and closes the edit. It stands before the early
    // return, so a drag can't outlive its button and the next press starts a new undo step.
    if (Gui::Current().RawType == GuiEventType::MouseUp) _dragMove = _dragRotate = _editing = false;
    Gui::SetMatrix({});
    if (_cur == ItemId::Count) return;
    HandleKeys();

    const Rect picture = _layout.PicRect();
    if (!_full) {
        Gui::Fill({0.0f, 0.0f, _layout.Screen.X, _layout.Screen.Y}, Backdrop);
        if (Gui::IsRepaint() && _rt) Gui::DrawTexture(picture, *_rt);
    }
    GatherHandles();
    // Runs before the scale is set, because handles and mouse are in pixels, and before the
    // panels, which are therefore drawn over the handles.
    HandleGizmos();

    const float s = _layout.Scale;
    Gui::ScaleAround({s, s}, {});
    // Panels are laid out in unscaled units: 1920 pixels at scale 1.5 give a width of 1280.
    const float width = _layout.Screen.X / s;
    const float height = _layout.Screen.Y / s;
    if (_full) {
        if (Gui::Button({8.0f, 8.0f, 210.0f, 34.0f}, "Показать панели (Tab)", _styles._btn)) _full = false;
        // An item that can't be aimed is named as held at the hip even while _aim stays set.
        Gui::Label({226.0f, 12.0f, 600.0f, 30.0f},
                   fmt::format("<b>{}</b> — {}", EditorItems::NameOf(_cur), ModeName(_aim && CanAimNow())),
                   _styles._shadow);
    } else {
        _panels.DrawList({0.0f, 0.0f, EditorScreen::PanelL, height});
        _panels.DrawProps({width - EditorScreen::PanelR, 0.0f, EditorScreen::PanelR, height});
        const float top = _layout.View.YMax() + 6.0f;
        _panels.DrawBottom(
            {EditorScreen::PanelL, top, width - EditorScreen::PanelL - EditorScreen::PanelR, height - top});
    }
    if (_askClose) _panels.DrawAskClose(width, height);
}

}  // namespace OstrelKethra::Client
