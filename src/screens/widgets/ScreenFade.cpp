#include "screens/widgets/ScreenFade.h"

#include "base/Math.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FadeSeconds = 0.16f;
constexpr float ReplayAfterSeconds = 0.25f;
constexpr float SlideUnits = 14.0f;

}  // namespace

void ScreenFade::Begin(std::string_view key, float unit) {
    const float now = Time::UnscaledNow();
    const int frame = Time::FrameCount();
    // A long frame, such as one that is read back, is no gap: the screen was drawn in the one before.
    const bool unseen = frame > _lastSeenFrame + 1 && now - _lastSeenAt > ReplayAfterSeconds;
    if (key != _key || unseen) {
        _key = key;
        // A frame stays on the screen while the next is drawn, so the first is drawn as the fade will stand by then,
        // as far as the frame before foretells: it is never blank, and on a slow machine the screen shows whole at
        // once.
        _startedAt = now - Min(Time::UnscaledDeltaTime(), FadeSeconds);
    }
    _lastSeenAt = now;
    _lastSeenFrame = frame;
    _savedTint = Gui::Tint();
    _savedMatrix = Gui::Matrix();

    const float remaining = Square(1.0f - Clamp01((now - _startedAt) / FadeSeconds));
    if (remaining == 0.0f) return;
    Gui::SetTint(_savedTint.ScaledAlpha(1.0f - remaining));
    Gui::SetMatrix(GuiMatrix::Translation({0.0f, remaining * SlideUnits * unit}) * _savedMatrix);
}

void ScreenFade::End() const {
    Gui::SetTint(_savedTint);
    Gui::SetMatrix(_savedMatrix);
}

}  // namespace OstrelKethra::Client
