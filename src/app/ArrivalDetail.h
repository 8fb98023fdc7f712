// What a window's first world frame is drawn without, and is given back in the frames after it. The driver's first
// draws into a multisampled picture, and filling it, take longer than all the rest of that frame, and the building
// surfaces baked at their full side keep the worker pool busy for longer than the rest of the loading: on a software
// renderer each is most of a second while the player still looks at the loading screen. The shadow pass, drawn for
// the first time, is a quarter of that frame there, and filling at a desktop's render scale another. So the world is
// first drawn with one sample a pixel, at no more than half the screen's side, without shadows, with the grass only as
// far out as the low tier's, and with its building surfaces baked at a quarter of their full side; the frame after it
// has the tier's samples, scale, shadows and grass, and each surface is baked again at its side, and worn in place of
// the smaller one, once a piece comes near enough for the difference to show. The driver's compiler is kept ready
// through the loading, in which little compiles, so that the first frame's programs do not first make it ready again.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class StructureTable;
}

namespace OstrelKethra::Client {

class ArrivalDetail {
public:
    // As the player asks to join, before the art that every world is drawn with is begun.
    void Lower();
    // In the frame after the world is first drawn; or as the client goes, when no world was.
    void Restore();
    // Once a frame, with the world's camera and pieces once there are.
    void Update(const Camera* camera, const StructureTable* pieces);

    // The samples a pixel that the tier draws with, lowered or not.
    int TierSamples() const;

private:
    int _tierSamples = 0;  // While lowered; 0 otherwise.
    bool _sharpening = false;
};

}  // namespace OstrelKethra::Client
