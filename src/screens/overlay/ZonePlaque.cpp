/*
 * Shows one pill at the top of the screen, either a timed banner or the standing state of the zone
 * the player is in. UpdatePlaque compares the client's counters and zone with those it last saw
 * and raises a banner on a change. DrawPrivilegePlaque then picks what to show, a running banner
 * first, and Plaque paints it. Update has to come before drawing for a change to show at once.
 */
#include "screens/overlay/ZonePlaque.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "shared/core/Upkeep.h"

namespace OstrelKethra::Client {
namespace {

constexpr double LongProtection = 21600.0;  // Six hours.
constexpr Color DarkPill{0.05f, 0.06f, 0.07f, 0.72f};

}  // namespace

Color ZonePlaque::ToneCol(PlaqueTone tone) {
    switch (tone) {
        case PlaqueTone::Good: return Palette::PlaqueGood;
        case PlaqueTone::Warn: return Palette::PlaqueWarn;
        default: return Palette::PlaqueBad;
    }
}

void ZonePlaque::Banner(std::string_view text, PlaqueTone tone, Glyph glyph, float seconds) {
    const float now = Time::UnscaledNow();
    // A banner that replaces a running one keeps its start, so it does not fade in again: one
    // raised at 10 s for 5 s and replaced at 12 s for 3 s still counts from 10 and ends at 15.
    if (now >= _bannerUntil) _bannerStart = now;
    _bannerText = text;
    _bannerTone = tone;
    _bannerGlyph = glyph;
    _bannerUntil = now + seconds;
}

// Negative seconds mean there is no time to state, zero means no protection, and a positive value
// is the time left.
void ZonePlaque::BannerOnEntry(double seconds) {
    if (seconds < 0.0) return Banner("Зона вашего шкафа", PlaqueTone::Good, Glyph::House, BannerSeconds);
    if (seconds == 0.0)
        return Banner("Не защищено: положите ресурсы в шкаф", PlaqueTone::Warn, Glyph::Crack, BannerSeconds);
    Banner("Защищено " + Upkeep::FormatTime(seconds, false), PlaqueTone::Good, Glyph::House, BannerSeconds);
}

// The first call only records what it finds, so counts and a zone from before it raise no banner.
// After that at most one banner is raised per call, in the order of the branches: a placed
// cupboard wins over a refused build, and that over entering one's own zone.
void ZonePlaque::UpdatePlaque() {
    const GameClient& client = *_root.Client;
    if (!_plaqueInit) {
        _plaqueInit = true;
        _seenPlaced = client.CupboardPlacedCount;
    } else if (client.CupboardPlacedCount != _seenPlaced) {
        _seenPlaced = client.CupboardPlacedCount;
        Banner("Шкаф установлен: вы авторизованы", PlaqueTone::Good, Glyph::Lock, 5.0f);
    } else if (client.BuildBlockedCount != _seenBlocked) {
        Banner("Строительство запрещено", PlaqueTone::Bad, Glyph::NoBuild, 3.0f);
    } else if (client.PrivilegeZone == Privilege::ZoneOwn && _lastZone != Privilege::ZoneOwn) {
        BannerOnEntry(client.ZoneProtectedSeconds());
    }
    // Recorded whichever branch ran, so an event that lost to another is dropped and does not
    // raise a late banner on the next call.
    _seenBlocked = client.BuildBlockedCount;
    _lastZone = client.PrivilegeZone;
}

void ZonePlaque::DrawPrivilegePlaque(float cx) {
    const GameClient& client = *_root.Client;
    if (client.InVehicle()) return;
    const float u = _ui.U, y0 = _ui.Top + 8.0f * u;
    const float now = Time::UnscaledNow();
    if (now < _bannerUntil) {
        // The smaller of the two ramps is the opacity: it rises over BannerFade, holds at 1 and
        // falls over the last BannerFade. The slide down from 10 units above follows the first
        // ramp alone.
        const float in = (now - _bannerStart) / BannerFade, out = (_bannerUntil - now) / BannerFade;
        const float y = y0 - 10.0f * u * (1.0f - Clamp01(in));
        return Plaque(cx, y, _bannerText, ToneCol(_bannerTone), _bannerGlyph, 36.0f * u, Clamp01(Min(in, out)), true);
    }
    // From here the order is the priority: decay hides the foreign zone's warning, and both hide
    // the time left.
    if (client.DecayNear)
        return Plaque(cx, y0, "Здание гниёт", Palette::PlaqueWarn, Glyph::Crack, 30.0f * u, 1.0f, true);
    if (_root.BuildMode() && client.PrivilegeZone == Privilege::ZoneForeign)
        return Plaque(cx, y0, "Строительство запрещено", Palette::PlaqueBad, Glyph::NoBuild, 30.0f * u, 1.0f, true);
    if (client.PrivilegeZone != Privilege::ZoneOwn) return;
    const double left = client.ZoneProtectedSeconds();
    // Negative, shown as ∞, and anything over 21600 s are good; 21600 itself down to just above
    // zero warns; exactly zero is bad.
    const Color colour = left < 0.0 || left > LongProtection ? Palette::PlaqueGood
                         : left > 0.0                        ? Palette::PlaqueWarn
                                                             : Palette::PlaqueBad;
    _text = left < 0.0 ? "∞" : Upkeep::FormatTime(left, true);
    Plaque(cx, y0, _text, colour, Glyph::Lock, 30.0f * u, 1.0f, false);
}

void ZonePlaque::Plaque(float cx, float y, std::string_view text, Color colour, Glyph glyph, float height, float alpha,
                        bool filled) const {
    const float u = _ui.U;
    const GuiStyle& style = _ui.Styles.Badge;
    const float textWidth = TextW(style, text);
    // At scale 1, a height of 36 and 100 of text give a width of 158: the glyph's square takes the
    // first 36, and the label runs from 42 to 154.
    const float w = textWidth + height + 22.0f * u, x = cx - w * 0.5f, radius = height * 0.5f;
    const Rect pill{x, y, w, height};
    const Gui::StateScope restore;
    Gui::SetTint(Color::White.WithAlpha(alpha));
    Paint::Round({x - u, y + 2.0f * u, w + 2.0f * u, height}, Color::Black.WithAlpha(0.28f), radius);
    const float ring = Max(1.0f, 1.2f * u);
    if (filled) {
        Paint::Round(pill, colour, radius);
        Paint::Ring(pill, Color::White.WithAlpha(0.22f), ring, radius);
    } else {
        Paint::Round(pill, DarkPill, radius);
        // As wide as it is high with a radius of half that, so the coloured head is a circle
        // behind the glyph.
        Paint::Round(pill.WithWidth(height), colour, radius);
        Paint::Ring(pill, colour.WithAlpha(0.55f), ring, radius);
    }
    DrawGlyph({x + 0.2f * height, y + 0.2f * height, 0.6f * height, 0.6f * height}, glyph,
              Color::White.WithAlpha(0.95f));
    // A copy, because the alignment and colour set here must not reach the shared badge style.
    GuiStyle label = style;
    label.Alignment = GuiAlign::MiddleLeft;
    label.TextColor = Color::White;
    Gui::Label({x + height + 6.0f * u, y, textWidth + 12.0f * u, height}, text, label);
}

}  // namespace OstrelKethra::Client
