// Photographs a model, under lights of its own, into a square picture with a clear background, an outline and a shadow.
#pragma once

#include <memory>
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

// The same picture a shot at a time, for taking it over several frames: each shot puts the model up and takes it down
// again, and `Finish` (which needs no scene) makes the picture of the two. A shot is read into `film`, `ShotSide`
// pixels a side, reusing its memory; false, with `film` and `studio` untouched, when the key has no model.
enum class Backdrop { Black, White };
int ShotSide(int size);

class Stage;

// A studio kept from shot to shot: its lights, its camera and the target that it draws into are made at its first shot
// of a size, and again at the first shot after the scene has taken them down; they stand in the scene only while a
// shot is taken. The target's buffers go after each shot: its samples and depth are 4.5 MiB at a desktop's side, held
// for the half minute that the icons asked for ahead take where frames are long, and made again at the next shot. Main
// thread only.
class Studio {
public:
    Studio();
    Studio(Studio&&) noexcept;
    Studio& operator=(Studio&&) noexcept;
    ~Studio();

    // What its shots are drawn into; null before the first.
    RenderTexture* Target() const;

private:
    friend bool Shoot(std::string_view key, int size, Backdrop backdrop, Pixels& film, Studio& studio);
    std::unique_ptr<Stage> _stage;
};

bool Shoot(std::string_view key, int size, Backdrop backdrop, Pixels& film, Studio& studio);

// Readies the driver for rendering the key's picture, a share at a time (see RenderPipeline::Rehearsal), so that the
// studio's first picture does not hold a frame. True once done, and at once when the key has no model.
bool Rehearse(std::string_view key, int size, RenderPipeline::Rehearsal& rehearsal, double until);

}  // namespace OstrelKethra::Client::IconStudio
