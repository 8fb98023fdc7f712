/*
 * Eases the player's health, food and water towards their real values and draws them as bars.
 * UpdateStats feeds each row through Step, which keeps the shown value, a trailing ghost and the
 * flashes; DrawStats only reads that state. Values run from 0 to 100, and a negative one means the
 * row has nothing to show.
 */
#include "screens/overlay/StatBars.h"

#include <array>
#include <cmath>
#include <string>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "shared/core/Survival.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EaseRate = 9.0f;        // Per second.
constexpr float FlashThreshold = 0.5f;  // Points of change that flash the row.
constexpr float GhostHoldSeconds = 0.6f, GhostSpeed = 35.0f;
constexpr float GainDecay = 2.5f, LossDecay = 3.0f;
constexpr float LowValue = 0.3f, CriticalValue = 0.15f;
constexpr float PulseRate = 7.0f;

constexpr Color LowTint{1.0f, 0.22f, 0.18f};
constexpr Color GhostCol{1.0f, 0.92f, 0.85f, 0.55f};
constexpr Color LossRing{1.0f, 0.5f, 0.4f};

Color Whiter(Color colour, float amount) {
    return colour + (Color::White - colour) * Clamp01(amount);
}

// A negative value hides the row; the first real value after that is taken over at once, with no
// easing or flash.
void Step(StatAnim& stat, float value, float dt) {
    if (value < 0.0f) {
        stat.Shown = -1.0f;
        return;
    }
    if (stat.Shown < 0.0f) {
        stat.Shown = stat.Ghost = value;
        return;
    }
    if (value > stat.Shown + FlashThreshold) stat.GainFlash = 1.0f;
    // Compared with the shown value, so flash and hold start over on each step until the bar is
    // within half a point. After a drop from 80 to 60 that takes about 0.4 s, and only then does
    // the ghost's 0.6 s wait run down.
    if (value < stat.Shown - FlashThreshold) {
        stat.LossFlash = 1.0f;
        stat.GhostHold = GhostHoldSeconds;
    }
    // Exponential easing gives the same curve at any frame rate: about 14 % of the gap per step at
    // 60 frames a second. It never quite arrives, hence the snap below.
    stat.Shown += Clamp01(1.0f - std::exp(-EaseRate * dt)) * (value - stat.Shown);
    if (std::abs(stat.Shown - value) <= 0.05f) stat.Shown = value;
    // The ghost is never below the bar: a gain lifts it at once, while after a loss it waits and
    // then sinks by 35 points a second.
    if (stat.Ghost < stat.Shown) {
        stat.Ghost = stat.Shown;
    } else {
        stat.GhostHold -= dt;
        if (stat.GhostHold <= 0.0f) stat.Ghost = Max(stat.Shown, stat.Ghost - GhostSpeed * dt);
    }
    stat.GainFlash = Max(0.0f, stat.GainFlash - GainDecay * dt);
    stat.LossFlash = Max(0.0f, stat.LossFlash - LossDecay * dt);
}

}  // namespace

// An override of 0 or more wins even without a client; with neither, -1 hides the row.
float StatBars::ThirstOf(const GameClient* client) {
    if (ThirstOverride >= 0.0f) return ThirstOverride;
    return client ? client->Thirst / Survival::MaxThirst * 100.0f : -1.0f;
}

float StatBars::StatValue(int row, const GameClient& client) {
    switch (row) {
        case StatHealth: return client.Hp / GameConfig::MaxHp * 100.0f;
        case StatFood: return client.Hunger / Survival::MaxHunger * 100.0f;
        default: return ThirstOf(&client);
    }
}

// The texts are built once, so drawing makes no strings and the returned view stays valid.
// Rounding up shows 0.2 as 1, so 0 appears only when nothing is left. The inner clamp keeps the
// cast to int in range.
std::string_view StatBars::PercentText(float value) {
    static const std::array<std::string, 101> percent = [] {
        std::array<std::string, 101> texts;
        for (int i = 0; i <= 100; ++i) texts[i] = std::to_string(i);
        return texts;
    }();
    return percent[Clamp(static_cast<int>(std::ceil(Clamp(value, -1.0f, 101.0f))), 0, 100)];
}

void StatBars::UpdateStats(float dt) {
    if (!_root.Client) return;
    for (int row = 0; row < StatCount; ++row) Step(_stats[row], StatValue(row, *_root.Client), dt);
    _state.WaterRowShown = _stats[StatWater].Shown >= 0.0f;
}

void StatBars::Reset() {
    _stats = {};
    _state.WaterRowShown = false;
}

void StatBars::DrawStats() const {
    const Rect box = _state.StatusRect(_ui);
    const float u = _ui.U;
    _ui.Panel(box, 0.85f);
    const Rect row{box.X + 9.0f * u, box.Y + 9.0f * u, box.Width - 18.0f * u, 30.0f * u};
    DrawStat(StatHealth, Glyph::Heart, Palette::HealthCol, row);
    DrawStat(StatFood, Glyph::Food, Palette::FoodCol, row.Moved(0.0f, 35.0f * u));
    if (_stats[StatWater].Shown >= 0.0f)
        DrawStat(StatWater, Glyph::Water, Palette::WaterCol, row.Moved(0.0f, 70.0f * u));
}

void StatBars::DrawStat(int row, Glyph glyph, Color base, const Rect& rect) const {
    const StatAnim& stat = _stats[row];
    if (stat.Shown < 0.0f) return;
    const float u = _ui.U;
    const float value = stat.Shown / 100.0f;
    const float t = Time::UnscaledNow();
    // Blends from the row's own colour at 0.3 to full red at 0.1, with 0.2 halfway, so there is no
    // jump at the threshold.
    const Color colour = value < LowValue ? LowTint + (base - LowTint) * Clamp01((value - 0.1f) / 0.2f) : base;
    // Unscaled time keeps the pulse going when game time is slowed or stopped.
    const float pulse = value < CriticalValue ? 0.5f + 0.5f * std::sin(PulseRate * t) : 0.0f;
    const float h = rect.Height;

    const float cell = 0.92f * h;
    // The icon swells about its centre by up to 30 %; the bar is placed from the fixed cell and
    // doesn't move.
    const float side = cell * (1.0f + 0.18f * pulse + 0.12f * stat.GainFlash);
    const Rect icon{rect.X + (cell - side) * 0.5f, rect.Y + (h - side) * 0.5f, side, side};
    if (value < CriticalValue) Paint::Round(icon.Grown(2.0f * u), colour.WithAlpha(0.25f * pulse), side);
    DrawGlyph(icon, glyph, Whiter(colour, 0.25f * stat.GainFlash));

    const float barHeight = RoundHalfEven(0.42f * h);
    // The 44 units kept free on the right hold a gap of 4 and the number's 40.
    const Rect bar{rect.X + cell + 8.0f * u, rect.Y + (h - barHeight) * 0.5f, rect.Width - cell - 8.0f * u - 44.0f * u,
                   barHeight};
    const float radius = barHeight * 0.5f;
    Paint::Round(bar, Color::Black.WithAlpha(0.5f), radius);
    // Painted before the fill, so only the part just lost shows beyond it.
    if (stat.Ghost > stat.Shown + 0.2f)
        Paint::Round(bar.WithWidth(Max(barHeight, bar.Width * stat.Ghost / 100.0f)), GhostCol, radius);
    if (value > 0.004f) {
        // Never narrower than the bar is high, so the rounded ends keep their shape at low values.
        const float fill = Max(barHeight, value * bar.Width);
        Paint::Round(bar.WithWidth(fill), Whiter(colour, 0.25f * pulse + 0.35f * stat.GainFlash), radius);
        Paint::Round({bar.X + 0.3f * barHeight, bar.Y + 1.5f * u, Max(0.0f, fill - 0.6f * barHeight),
                      Max(1.0f, 0.28f * barHeight)},
                     Color::White.WithAlpha(0.22f), 0.2f * barHeight);
    }
    if (stat.LossFlash > 0.0f)
        Paint::Ring(bar.Grown(1.0f), LossRing.WithAlpha(0.8f * stat.LossFlash), Max(1.0f, 1.5f * u), radius + 1.0f);

    const float q = Clamp01(0.4f * pulse);
    // A copy, so the colour change below doesn't reach the shared style.
    GuiStyle number = _ui.Styles.StatNum;
    number.TextColor = value >= LowValue ? Color::White : Color(1.0f, 0.5f + 0.5f * q, 0.45f + 0.55f * q);
    Paint::Shadowed({bar.XMax() + 4.0f * u, rect.Y, 40.0f * u, h}, PercentText(stat.Shown), number);
}

}  // namespace OstrelKethra::Client
