// The pill at the top centre that tells of the building zone: a short banner when a cupboard was placed, building was
// refused or the own zone was entered, else a standing plaque for decay, a barred build zone or the protection left.
#pragma once

#include <string>

#include "screens/HudPart.h"
#include "screens/widgets/Glyphs.h"

namespace OstrelKethra::Client {

enum class PlaqueTone { Good, Warn, Bad };

class ZonePlaque : public HudPart {
public:
    static constexpr float BannerSeconds = 4.0f;
    static constexpr float BannerFade = 0.35f;

    using HudPart::HudPart;

    static Color ToneCol(PlaqueTone tone);

    // Forgets the counters, so that the next client's first repaint only records them.
    void Reset() {
        _plaqueInit = false;
        _bannerUntil = 0.0f;
    }
    void UpdatePlaque();
    void Banner(std::string_view text, PlaqueTone tone, Glyph glyph, float seconds);
    void DrawPrivilegePlaque(float cx);
    void Plaque(float cx, float y, std::string_view text, Color colour, Glyph glyph, float height, float alpha,
                bool filled) const;

private:
    void BannerOnEntry(double seconds);

    std::string _bannerText;
    PlaqueTone _bannerTone = PlaqueTone::Good;
    Glyph _bannerGlyph = Glyph::Lock;
    float _bannerUntil = 0.0f, _bannerStart = 0.0f;
    bool _plaqueInit = false;
    int _seenPlaced = 0, _seenBlocked = 0;
    std::uint8_t _lastZone = 0;
    std::string _text;
};

}  // namespace OstrelKethra::Client
