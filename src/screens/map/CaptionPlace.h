// Where the caption of a marker on the full map stands: below its point, where the map leaves room there, else beside
// or above its icon, wherever nothing already drawn lies beneath it.
#pragma once

#include <span>

#include "platform/math/Rect.h"

namespace OstrelKethra::Client {

using Platform::Rect;
using Platform::Vector2;

struct CaptionSpot {
    Vector2 At;          // The marker's point, in pixels.
    Rect Icon;           // The marker's icon, which the caption keeps clear of.
    Vector2 Size;        // Of the caption's text, in pixels.
    float Below = 0.0f;  // Pixels from the point down to the top of a caption that hangs below it.
    float Gap = 0.0f;    // Pixels kept between the icon and a caption beside it.
};

// The first of the places round the icon that overlaps nothing taken, or the one that overlaps least.
Rect PlaceCaption(const CaptionSpot& spot, std::span<const Rect> taken);

}  // namespace OstrelKethra::Client
