// The bone rows of one view's skins, shared between the skinned renderers of one body. A clothing shell or a piece of
// gear is bent by the body's own bones with the body's bind poses, so its rows would repeat the body's to the bit; it
// gets the body's window of rows instead, and its skin matrices are not worked out again.
#pragma once

#include <array>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {

class SkinnedMeshRenderer;

class SharedBones {
public:
    struct Window {
        int First = 0;  // In the view's object rows.
        bool Mirrored = false;
    };

    // Forgets every skin, for a new view.
    void Clear();
    // A window already written for the same matrices and parameters as these would be.
    std::optional<Window> Find(const SkinnedMeshRenderer& renderer, int boneCount, Vector2 parameters) const;
    void Remember(const SkinnedMeshRenderer& renderer, int boneCount, Vector2 parameters, Window window);

private:
    static constexpr std::size_t Slots = 256;  // A power of two; more bodies than this only share less.

    struct Entry {
        const SkinnedMeshRenderer* Renderer = nullptr;  // Null while free in this view.
        int BoneCount = 0;
        Vector2 Parameters;
        Window Rows;
    };

    static std::size_t SlotOf(const SkinnedMeshRenderer& renderer);

    std::array<Entry, Slots> _entries;
};

}  // namespace OstrelKethra::Platform
