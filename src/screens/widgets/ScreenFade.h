// Fades and slides a screen in when it opens.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/GuiMatrix.h"
#include "platform/math/Color.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ScreenFade {
public:
    // A pair round the screen's drawing in every pass. The fade plays when the key changes or after a gap in drawing.
    void Begin(std::string_view key, float unit);
    void End() const;

private:
    std::string _key;
    float _startedAt = 0.0f;
    float _lastSeenAt = -10.0f;
    int _lastSeenFrame = -10;
    Color _savedTint;
    GuiMatrix _savedMatrix;
};

}  // namespace OstrelKethra::Client
