// The names over other players within sight, and the markers of team mates out of view. Names come from the server
// with their angle brackets already replaced, so they cannot change the colour or size of the tag.
#pragma once

#include <string>

#include "screens/HudPart.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Client {

class NameTags : public HudPart {
public:
    using HudPart::HudPart;

    void DrawNameTags();
    void Reset() { _state.TagSights.Forget(); }

private:
    void DrawMates(Vec3 eye, float now);

    std::string _text;
};

}  // namespace OstrelKethra::Client
