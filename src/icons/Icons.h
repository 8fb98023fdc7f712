// The picture of every item and structure kind. One that the optional atlas lacks is queued on its first request, and
// is empty until Pump has rendered it. Pictures are kept for the life of the program. Main thread only.
//
// Rendering is paced, so a screen opened for the first time would show names for a second or two: the icons that the
// first screens will show can be asked for ahead, and are rendered a little each frame while no icon waits to be drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "platform/render/RenderPipeline.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::Icons {

struct Icon {
    const Texture* Tex = nullptr;
    Rect Uv;  // The picture's part of the texture, from the bottom left.

    bool Ok() const { return Tex != nullptr; }
};

// Set before the first request, it has every icon rendered even where there is an atlas.
inline bool IgnoreAtlas = false;

// The side of a rendered icon, in pixels.
int RuntimeSize();

Icon Item(ItemId id);
// A bow or crossbow, with or without its arrow.
Icon Item(ItemId id, bool loaded);
Icon Structure(StructureKind kind);
Icon Get(std::string_view key);

// Queues icons behind every one that is asked for to be drawn, and behind those asked for ahead before.
void RenderAhead(std::span<const std::string> keys);

// Renders at most one queued icon, or else takes a share of an icon asked for ahead unless the frame is `busy` with
// other work: a share holds a frame for as long as the driver takes to draw a shot. In a window, before the first
// queued icon is rendered, the driver is readied for it a share a call, so that the studio's first shot holds no frame
// long. Call it once a frame, outside the interface's passes.
void Pump(bool busy = false);
// Readies the driver for rendering the item's icon, a share in each call, unless it needs no rendering: so that the
// first icon rendered does not hold a frame. True once done.
bool Rehearse(ItemId id, RenderPipeline::Rehearsal& rehearsal, double until);
int PendingCount();
// Icons asked for ahead and not yet rendered.
int AheadCount();

// Draws into the largest square centred in `rect`. False while there is no picture.
bool Draw(const Rect& rect, const Icon& icon, float alpha = 1.0f);
bool Draw(const Rect& rect, ItemId id, float alpha = 1.0f);

// Drops every picture and the queue, for tests.
void Forget();

}  // namespace OstrelKethra::Client::Icons
