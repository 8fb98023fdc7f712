#include "platform/render/pipeline/SharedBones.h"

#include <cstring>
#include <functional>

#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Platform {
namespace {

// Its matrices are worked out for this view, and every one of the first `count` bones is there, so that no skin
// matrix falls back to the renderer's own node, which differs from one renderer to the next.
bool CanShare(const SkinnedMeshRenderer& renderer, int count) {
    if (!renderer.RecalculatePerRender) return false;
    if (count > std::ssize(renderer.Bones) || count > std::ssize(renderer.GetMesh()->Data().BindPoses)) return false;
    for (int bone = 0; bone < count; ++bone) {
        if (!renderer.Bones[bone]) return false;
    }
    return true;
}

// Whether the two give the same skin matrices for their first `count` bones: the same nodes, and bind poses equal to
// the bit.
bool SameSkin(const SkinnedMeshRenderer& a, const SkinnedMeshRenderer& b, int count) {
    for (int bone = 0; bone < count; ++bone) {
        if (a.Bones[bone].Get() != b.Bones[bone].Get()) return false;
    }
    const auto& bindsA = a.GetMesh()->Data().BindPoses;
    const auto& bindsB = b.GetMesh()->Data().BindPoses;
    return bindsA.data() == bindsB.data() ||
           std::memcmp(bindsA.data(), bindsB.data(), sizeof(bindsA[0]) * static_cast<std::size_t>(count)) == 0;
}

}  // namespace

void SharedBones::Clear() {
    for (Entry& entry : _entries) entry.Renderer = nullptr;
}

// By the node of the first bone, which all the renderers of one body share.
std::size_t SharedBones::SlotOf(const SkinnedMeshRenderer& renderer) {
    return std::hash<const void*>()(renderer.Bones.empty() ? nullptr : renderer.Bones[0].Get()) % Slots;
}

std::optional<SharedBones::Window> SharedBones::Find(const SkinnedMeshRenderer& renderer, int boneCount,
                                                     Vector2 parameters) const {
    const Entry& entry = _entries[SlotOf(renderer)];
    if (!entry.Renderer || entry.BoneCount != boneCount || !(entry.Parameters == parameters)) return std::nullopt;
    if (!CanShare(renderer, boneCount) || !SameSkin(*entry.Renderer, renderer, boneCount)) return std::nullopt;
    return entry.Rows;
}

void SharedBones::Remember(const SkinnedMeshRenderer& renderer, int boneCount, Vector2 parameters, Window window) {
    if (!CanShare(renderer, boneCount)) return;
    _entries[SlotOf(renderer)] = {&renderer, boneCount, parameters, window};
}

}  // namespace OstrelKethra::Platform
