// The names over other players within sight, and the markers of team mates out of view. Names come from the server
// with their angle brackets already replaced, so they cannot change the colour or size of the tag.
#pragma once

#include <map>
#include <string>

#include "screens/HudPart.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Client {

class NameTags : public HudPart {
public:
    using HudPart::HudPart;

    void DrawNameTags();
    void Reset() { _sight.clear(); }

    // Whether the line from `from` to `to` is blocked; the answer for an id is kept for a fifth of a second.
    bool Occluded(int id, Vec3 from, Vec3 to, float now);

private:
    struct Sight {
        bool Blocked = false;
        float At = -10.0f;
    };

    void DrawMates(Vec3 eye, float now);

    std::map<int, Sight> _sight;
    std::string _text;
};

}  // namespace OstrelKethra::Client
