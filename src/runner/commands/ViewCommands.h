// The word that turns the camera slowly round every monument and the base, from inside and outside, and reports the
// worst frame of each place.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "runner/script/CommandTable.h"
#include "runner/stage/WorstView.h"

namespace OstrelKethra::Client {

class ViewCommands final : public CommandFamily {
public:
    ViewCommands(Stage& stage, CommandTable& table);

private:
    struct Eye {
        std::string_view View;
        Vector3 Position;
    };
    struct Place {
        std::string Name;
        Vector3 Centre;
        std::vector<Eye> Eyes;
    };

    Routine Sweep(const ScriptLine& line);
    Routine Arrive(Vector3 centre, float& seconds);
    Routine Turn(Eye eye, int framesPerTurn, WorstView& worst);
    std::vector<Place> Places() const;
    // Inside at the centre, and outside beyond the middle of each side of the rectangle.
    Place Around(std::string name, Vector3 centre, float halfX, float halfZ) const;
    float EyeHeightAt(float x, float z) const;
};

}  // namespace OstrelKethra::Client
