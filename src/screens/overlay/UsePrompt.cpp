#include "screens/overlay/UsePrompt.h"

#include "app/GameRoot.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/widgets/HudIcons.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color CapFace{0.95f, 0.95f, 0.92f, 0.95f};
constexpr Color UseInk{0.1f, 0.08f, 0.05f, 1.0f};

}  // namespace

float UsePrompt::KeyCap(float x, float y, float height, std::string_view key) const {
    const float u = _ui.U;
    const float width = Max(height, TextW(_ui.Styles.KeyCap, key) + 14.0f * u);
    const Rect cap{x, y, width, height};
    Paint::Round(cap, CapFace, 7.0f * u);
    Paint::Round({x, y + height - 4.0f * u, width, 4.0f * u}, Color::Black.WithAlpha(0.22f), 3.0f * u);
    Gui::Label(cap, key, _ui.Styles.KeyCap);
    return width;
}

bool UsePrompt::DrawPrompt(float cx, float cy) {
    const HudTarget& target = _state.Target;
    if (!target.Aimed || target.Kind == TargetKind::None || target.Kind == TargetKind::Vehicle) {
        _state.PromptRect = Hidden;
        return false;
    }
    const float u = _ui.U;
    const bool tappable = Settings::TouchMode() && PromptRules::PromptTappable(target.Use, true, true);
    const float rowHeight = (tappable ? 60.0f : 50.0f) * u, side = (tappable ? 52.0f : 46.0f) * u, g = 8.0f * u;
    const GuiStyle& verbStyle = _ui.Styles.PromptVerb;
    const GuiStyle& nameStyle = _ui.Styles.PromptName;
    const float textWidth = Max(TextW(verbStyle, target.Verb), TextW(nameStyle, target.Name));
    const float capWidth =
        target.Key.empty() ? 0.0f : g + Max(30.0f * u, TextW(_ui.Styles.KeyCap, target.Key) + 14.0f * u);
    const float iconWidth = target.Icon.Ok() ? side + g : 0.0f;
    const float buttonWidth = tappable ? g + 0.62f * rowHeight : 0.0f;
    const float w = buttonWidth + 1.5f * g + textWidth + capWidth + g + iconWidth;
    const float h = rowHeight + (target.Hp01 >= 0.0f ? 6.0f * u : 0.0f);
    Rect card{cx - w * 0.5f, cy + 34.0f * u, w, h};

    const bool pressed = tappable && _controls.Set && _controls.Set->Prompt->Held;
    _state.PromptRect = tappable ? card.Grown(6.0f * u) : Hidden;
    if (pressed) card = card.Inset(2.0f * u);
    _ui.Panel(card, 0.9f);
    if (tappable) {
        if (pressed) Paint::Round(card, Color::White.WithAlpha(0.16f), 16.0f * u);
        Paint::Ring(card, Palette::Accent.WithAlpha(pressed ? 0.95f : 0.6f), Max(1.5f, 2.0f * u), 16.0f * u);
    }

    float x = card.X + g;
    if (target.Icon.Ok()) {
        Icons::Draw({x, card.Y + (rowHeight - side) * 0.5f + 1.0f, side, side}, target.Icon);
        x += side + g;
    }
    if (!target.Key.empty()) x += g + KeyCap(x, card.Y + (rowHeight - 30.0f * u) * 0.5f, 30.0f * u, target.Key);
    Paint::Shadowed({x, card.Y + 4.0f * u, textWidth + 4.0f, 0.55f * rowHeight}, target.Verb, verbStyle);
    Gui::Label({x, card.Y + 0.52f * rowHeight, textWidth + 4.0f, 0.42f * rowHeight}, target.Name, nameStyle);

    if (tappable) {
        const float b = 0.62f * rowHeight;
        const Rect button{card.XMax() - g - b, card.Y + (rowHeight - b) * 0.5f, b, b};
        Paint::Round(button, Palette::Accent.WithAlpha(pressed ? 0.95f : 0.75f), b);
        HudIcons::Draw(Rect::Centered(button.Center(), 0.6f * b, 0.6f * b), HudIcon::Use, UseInk, 0.5f);
    }
    if (target.Hp01 >= 0.0f) {
        const float health = Clamp01(target.Hp01);
        Paint::ProgressBar({card.X + 10.0f * u, card.YMax() - 8.0f * u, card.Width - 20.0f * u, 4.0f * u}, health,
                           Palette::BadCol + (Palette::GoodCol - Palette::BadCol) * health);
    }
    return true;
}

}  // namespace OstrelKethra::Client
