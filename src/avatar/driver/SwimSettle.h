// How a swimmer's body settles into the swim line. The trunk tips toward its incline and the hips rise to hold the
// shoulders at the water at a pace in degrees and metres a second, alike at any frame rate down to about 40 frames a
// second. A longer frame moves them only as far as a frame of that length would, and they catch up over the frames
// after it: a hitch under load does not pop the body, and at a low frame rate the swim takes longer to start.
#pragma once

#include "base/Math.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class SwimSettle {
public:
    // Begins a frame at game time `now`. A body that the swim line did not hold just before starts from where it
    // stands without it, and moves by what a frame of `dt` allows.
    void Begin(double now, float dt);
    // Degrees of the trunk above horizontal on their way to `wanted`; `unheld` is the trunk as posed before the swim
    // line tips it.
    float Tip(float wanted, float unheld);
    // Metres that the hips, now `hipsHeight` high in the world, are moved up on the way to a lift of `wanted`. What
    // is settled is where the hips end up, so that a step of the root that the lift makes up for is settled too; an
    // unheld body, or one moved further than a step, starts from where its hips are.
    float Lift(float wanted, float hipsHeight);

private:
    float _incline = 0.0f;
    float _hips = 0.0f;  // Metres above sea level.
    double _at = -static_cast<double>(Infinity);
    bool _held = false;
    float _seconds = 0.0f;  // Since the last frame that the swim line held.
};

}  // namespace OstrelKethra::Client
