/*
 * Draws the screen from the clock and the current layout, keeping nothing of its own between
 * frames. The logo is placed first; the message, the strip and the cancel button are set by
 * offsets below it, so they move with it.
 */
#include "screens/menus/LoadingScreen.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/menus/Logo.h"

namespace OstrelKethra::Client {
namespace {

// As shares of the track.
constexpr float SegmentLength = 0.3f;
constexpr float SegmentSpeed = 0.55f;

Rect LogoRect(const Ui& ui) {
    const Rect safe = ui.SafeRect();
    const float aspect = Branding::LogoAspect();
    // The width limit is turned into a height by the aspect, so the proportions hold. With U 1, an
    // aspect of 2 and a safe area of 1920 by 1080, 760 / 2 = 380 is under the cap of 540, and the
    // logo is 760 by 380.
    const float height = Min(Min(0.62f * safe.Width, 760.0f * ui.U) / aspect, safe.Height * 0.5f);
    const float width = height * aspect;
    return {safe.CenterX() - width * 0.5f, safe.Y + 0.38f * (safe.Height - height), width, height};
}

// Nothing tells how far the loading has come, so a segment just keeps sliding through.
void DrawProgressStrip(const Rect& track) {
    // The range is the track plus one segment, 1.3 in all. At 0 the segment ends at the track's
    // left edge and at 1.3 it starts at the right one, so the jump back happens out of sight.
    const float head = Repeat(SegmentSpeed * Time::UnscaledNow(), 1.0f + SegmentLength);
    const Rect segment = track.Moved(track.Width * (head - SegmentLength), 0.0f).WithWidth(track.Width * SegmentLength);
    Paint::Fill(track, Color::White.WithAlpha(0.08f));
    Paint::Fill(Rect::Intersection(segment, track), {0.86f, 0.12f, 0.1f, 0.95f});
}

}  // namespace

void LoadingScreen::Draw() {
    const float u = _ui.U;
    Paint::Backdrop({0.03f, 0.03f, 0.035f});
    const Rect logo = LogoRect(_ui);
    DrawLogo(_ui, logo);

    const auto below = [&](float top, float width, float height) {
        return Rect(logo.CenterX() - width * 0.5f, logo.YMax() + top * u, width, height * u);
    };
    const float width = Min(520.0f * u, _ui.SafeRect().Width - 40.0f * u);
    const bool connecting = _root.Client->State == ClientState::Connecting && !_root.MenuMessage.empty();
    Paint::Shadowed(below(34.0f, width, 40.0f), connecting ? std::string_view(_root.MenuMessage) : "Загрузка мира…",
                    _ui.Styles.Center);
    DrawProgressStrip(below(84.0f, width, 6.0f));
    if (_ui.Btn(below(124.0f, Min(260.0f * u, width), 60.0f), "Отмена", {.Style = &_ui.Styles.BtnSmall}))
        _root.Disconnect();
}

}  // namespace OstrelKethra::Client
