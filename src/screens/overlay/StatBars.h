// The survival box: health, food and, once it has a value, water. Each row eases toward the real value, leaves a pale
// ghost after a loss, flashes on gains and losses, and pulses red when low.
#pragma once

#include <array>
#include <string_view>

#include "screens/HudPart.h"
#include "screens/widgets/Glyphs.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

struct StatAnim {
    float Shown = -1.0f;  // 0..100; below 0 while the stat has no value.
    float Ghost = -1.0f;
    float GhostHold = 0.0f;                    // Seconds before the ghost follows.
    float GainFlash = 0.0f, LossFlash = 0.0f;  // 0..1.
};

enum StatRow { StatHealth, StatFood, StatWater, StatCount };

class StatBars : public HudPart {
public:
    // A script's fixed thirst; below 0 it is off.
    static inline float ThirstOverride = -1.0f;

    using HudPart::HudPart;

    static float StatValue(int row, const GameClient& client);
    static float ThirstOf(const GameClient* client);
    // ⌈value⌉ within 0..100, from a table made once.
    static std::string_view PercentText(float value);

    void UpdateStats(float dt);
    void DrawStats() const;
    void DrawStat(int row, Glyph glyph, Color base, const Rect& rect) const;
    void Reset();

    const std::array<StatAnim, StatCount>& Stats() const { return _stats; }

private:
    std::array<StatAnim, StatCount> _stats{};
};

}  // namespace OstrelKethra::Client
