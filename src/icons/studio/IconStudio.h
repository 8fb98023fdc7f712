// Photographs a model, under lights of its own, into a square picture with a clear background, an outline and a shadow.
#pragma once

#include <optional>
#include <string_view>

#include "icons/studio/IconImage.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::IconStudio {

inline constexpr int Layer = 30;  // Nothing else may use it.

// Nothing when the key has no model.
std::optional<Pixels> Render(std::string_view key, int size);

// Leaves the subject far below the world, on the studio's layer. Nothing when it has no enabled mesh renderer.
std::optional<Pixels> Render(Node& subject, int size);

}  // namespace OstrelKethra::Client::IconStudio
