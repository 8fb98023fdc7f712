// Under the window of an oven, the recycler or the large smelter (or beside a furnace's, in a short panel): the button
// that lights or starts it, its state, and what it does with what is put in.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class OvenControls : public HudPart {
public:
    using HudPart::HudPart;

    static bool HasControls(const Structure* structure);

    // In units: how far down the controls of this machine reach from their top, and the width they keep whole in
    // beside a window rather than under it.
    static float Height(const Structure& machine);
    static constexpr float BesideWidth = 340.0f;

    void Draw(const Structure& machine, float x, float y, float w);

private:
    void DrawSmelter(const Structure& smelter, float x, float y, float w, float buttonWidth, float buttonHeight);
    void HintRow(float x, float y, float w, ItemId from, ItemId to, std::string_view text) const;
};

}  // namespace OstrelKethra::Client
