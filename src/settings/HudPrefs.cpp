/*
 * Works out what one control or action should use: the player's own record if there is one, else
 * the common setting or the caller's fallback. Records live in the Buttons and Keys maps, and
 * opacity, scale and placement share Find as their lookup. Apply joins offset and scale into the
 * final rectangle.
 */
#include "settings/HudPrefs.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ScaleTolerance = 0.001f;

// A control at least as long as the screen keeps its start, since the upper bound would not be
// above zero. Start 1900 with length 100 on a screen of 1920 gives 1820.
float KeepOnScreen(float start, float length, float screenLength) {
    return screenLength > length ? Clamp(start, 0.0f, screenLength - length) : start;
}

}  // namespace

bool HudButtonPref::IsDefault() const {
    return X == 0.0f && Y == 0.0f && std::abs(Scale - 1.0f) < ScaleTolerance && Opacity < 0.0f;
}

const HudButtonPref* HudPrefs::Find(std::string_view id) const {
    const auto found = Buttons.find(id);
    return found == Buttons.end() ? nullptr : &found->second;
}

// The reference dies when ResetButton or ResetLayout erases the record.
HudButtonPref& HudPrefs::Edit(std::string_view id) {
    return Buttons[std::string(id)];
}

void HudPrefs::ResetButton(std::string_view id) {
    Buttons.erase(std::string(id));
}

void HudPrefs::ResetLayout() {
    Buttons.clear();
    LayoutStyle = LatestLayout;
}

float HudPrefs::OpacityOf(std::string_view id) const {
    const HudButtonPref* own = Find(id);
    return own && own->Opacity >= 0.0f ? own->Opacity : ButtonOpacity;
}

float HudPrefs::ScaleOf(std::string_view id) const {
    const HudButtonPref* own = Find(id);
    // The bounds are squared because two factors within 0.6 to 1.6 multiply to 0.36 to 2.56.
    return Clamp(ButtonScale * (own ? own->Scale : 1.0f), Square(MinScale), Square(MaxScale));
}

void HudPrefs::Apply(std::string_view id, Rect& rect, float unit, Vector2 screenSize) const {
    if (const HudButtonPref* own = Find(id)) rect = rect.Moved(own->X * unit, own->Y * unit);
    // Scaling comes before the screen limits, which need the final size: 100 wide at 1800, scaled
    // by 1.5, becomes 150 at 1775, then moves to 1770 on a 1920 screen.
    rect = rect.ScaledAboutCenter(ScaleOf(id));
    rect.X = KeepOnScreen(rect.X, rect.Width, screenSize.X);
    rect.Y = KeepOnScreen(rect.Y, rect.Height, screenSize.Y);
}

MoveScheme HudPrefs::SchemeFor(bool inVehicle, bool isCopter) const {
    if (!inVehicle) return Foot;
    return isCopter ? Copter : Car;
}

MiniMapMode HudPrefs::MiniMapFor(bool onPhone) const {
    if (MiniMap >= 0) return static_cast<MiniMapMode>(MiniMap);
    return onPhone ? MiniMapMode::Off : MiniMapMode::NorthUp;
}

int HudPrefs::KeyOr(std::string_view actionId, int fallback) const {
    const auto found = Keys.find(actionId);
    return found == Keys.end() ? fallback : found->second;
}

std::string_view HudPrefs::SchemeName(MoveScheme scheme) {
    switch (scheme) {
        case MoveScheme::FloatingStick: return "Стик под пальцем";
        case MoveScheme::FixedStick: return "Стик на месте";
        default: return "Кнопки";
    }
}

std::string_view HudPrefs::MicName(MicMode mode) {
    switch (mode) {
        case MicMode::PushToTalk: return "Удерживать";
        case MicMode::Toggle: return "Вкл / выкл касанием";
        default: return "Всегда включён";
    }
}

}  // namespace OstrelKethra::Client
