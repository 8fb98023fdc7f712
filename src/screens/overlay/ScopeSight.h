// The two sights that replace the reticle while a gun is aimed through them: the full-screen scope with its lens and
// cross-hair, and the red dot of a holographic sight.
#pragma once

#include "platform/render/Texture.h"
#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client::ScopeSight {

// How opaque the lens is at a distance from its centre, where 1 is the texture's edge.
float LensAlpha(float radius);
TexturePtr MakeScopeTexture(int side);

// Both in the repaint pass only.
void DrawScope(const Ui& ui, Vector2 centre);
// `aim` 0 at the hip to 1 fully aimed; the dot shows over the last fifth of it.
void DrawHoloDot(const Ui& ui, Vector2 centre, float aim);

}  // namespace OstrelKethra::Client::ScopeSight
