/*
 * Tries eight places around a marker's icon in order of preference and returns the first that
 * covers nothing, or else the one that covers least.
 */
#include "screens/map/CaptionPlace.h"

#include <array>

namespace OstrelKethra::Client {
namespace {

// Adds up the overlap with each rectangle, so an area that two of them share counts twice.
float Covered(const Rect& caption, std::span<const Rect> taken) {
    float area = 0.0f;
    for (const Rect& other : taken) {
        const Rect both = Rect::Intersection(caption, other);
        area += both.Width * both.Height;
    }
    return area;
}

// In the order they are preferred: below and above the icon first, then beside it, then half off to either side.
std::array<Rect, 8> Places(const CaptionSpot& spot) {
    const auto [width, height] = spot.Size;
    const Rect& icon = spot.Icon;
    const Rect below{spot.At.X - width / 2.0f, spot.At.Y + spot.Below, width, height};
    const Rect above{spot.At.X - width / 2.0f, icon.Y - height, width, height};
    const float besideY = icon.CenterY() - height / 2.0f;
    // These shifts put the caption's left or right edge on the icon's centre. With both centres at
    // 100 and a width of 40, below spans 80 to 120; moved by 20 it spans 100 to 140, and by -20 it
    // spans 60 to 100.
    const float halfRight = icon.CenterX() - below.X, halfLeft = icon.CenterX() - below.XMax();
    return {below,
            above,
            {icon.XMax() + spot.Gap, besideY, width, height},
            {icon.X - spot.Gap - width, besideY, width, height},
            below.Moved(halfRight, 0.0f),
            below.Moved(halfLeft, 0.0f),
            above.Moved(halfRight, 0.0f),
            above.Moved(halfLeft, 0.0f)};
}

}  // namespace

Rect PlaceCaption(const CaptionSpot& spot, std::span<const Rect> taken) {
    Rect best{};
    float least = -1.0f;
    for (const Rect& place : Places(spot)) {
        const float covered = Covered(place, taken);
        if (covered <= 0.0f) return place;
        // A negative least means that no place has been kept yet. The strict comparison leaves a
        // tie to the earlier, preferred place.
        if (least < 0.0f || covered < least) {
            best = place;
            least = covered;
        }
    }
    return best;
}

}  // namespace OstrelKethra::Client
