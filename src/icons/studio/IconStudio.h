// Photographs a model, under lights of its own, into a square picture with a clear background, an outline and a shadow.
#pragma once

#include <optional>
#include <string_view>

#include "icons/studio/IconImage.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::IconStudio {

inline constexpr int Layer = 30;  // Nothing else may use it.

// Nothing when the key has no model.
std::optional<Pixels> Render(std::string_view key, int size);

// Leaves the subject far below the world, on the studio's layer. Nothing when it has no enabled mesh renderer.
std::optional<Pixels> Render(Node& subject, int size);

// The same picture a shot at a time, for taking it over several frames: each shot puts the model and the studio up
// and takes them down again, and `Finish` (which needs no scene) makes the picture of the two. A shot is drawn into
// `target`, which is made when it is missing or of another side and is kept for the next shot (a multisampled target
// takes the driver several milliseconds to set up), and read into `film`, `ShotSide` pixels a side, reusing its
// memory; false, with `film` and `target` untouched, when the key has no model.
enum class Backdrop { Black, White };
int ShotSide(int size);
bool Shoot(std::string_view key, int size, Backdrop backdrop, Pixels& film, RenderTexturePtr& target);

// Readies the driver for rendering the key's picture, a share at a time (see RenderPipeline::Rehearsal), so that the
// studio's first picture does not hold a frame. True once done, and at once when the key has no model.
bool Rehearse(std::string_view key, int size, RenderPipeline::Rehearsal& rehearsal, double until);

}  // namespace OstrelKethra::Client::IconStudio
