// The own character as the inventory's character panel shows it: the panel says each pass where the picture goes and
// turns it by dragging; once a frame this renders it there, lets a released drag coast to a stop, and puts it away as
// soon as the panel has stopped drawing it.
#pragma once

#include <memory>

#include "platform/render/Fwd.h"
#include "screens/HudPart.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class AvatarPreview;

class LookPreview : public HudPart {
public:
    explicit LookPreview(const HudContext& context);
    ~LookPreview();

    // Late in every frame.
    void TickPreview(float dt);
    // What the character holds in the picture.
    ItemId HeldForPreview() const;

    // Null while there is no picture.
    const RenderTexture* Picture() const;
    void Turn(float degrees);

    // Written by the panel on every pass that lays the picture out.
    Rect Area;
    int Frame = -1000;
    float Spin = 0.0f;  // Degrees a second of the last drag, for coasting.
    bool Dragging = false;

private:
    std::unique_ptr<AvatarPreview> _preview;  // Made on first need.
};

}  // namespace OstrelKethra::Client
