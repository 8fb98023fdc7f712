// The darkroom of the icon studio: from two shots of a model to the finished picture. Needs no scene.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::IconStudio {

using Pixels = std::vector<Color32>;  // A square, bottom row first.

// Takes the model's coverage from the difference of its shots over black and over white, each `shot` pixels a side,
// frames it in `size` pixels, and lays an outline and a drop shadow under it. The result has straight alpha.
Pixels Finish(const Pixels& black, const Pixels& white, int shot, int size);

}  // namespace OstrelKethra::Client::IconStudio
