// A detached copy of a hand's fingers as plain matrices. It is taken on the main thread, and can then be posed and
// measured on any other while the real hand moves on. The rig must outlive it.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "hands/rig/HandRig.h"

namespace OstrelKethra::Client {

class HandPose {
public:
    explicit HandPose(const HandRig& rig) : _rig(&rig) {}
    // The same pose on another copy of its rig, which must outlive this one instead.
    HandPose(const HandRig& copyOfRig, const HandPose& pose) : HandPose(pose) { _rig = &copyOfRig; }

    const HandRig& Rig() const { return *_rig; }

    // The bind pose, at the place where the hand is now.
    void Snapshot() { SnapshotAt(_rig->Hand->LocalToWorld()); }
    void SnapshotAt(const Matrix4& handToWorld);
    // The fingers as they are now.
    void Capture();

    // Degrees. The rest of the finger follows.
    void Set(int joint, float flex, float side);
    // All three joints of a finger; only its knuckle spreads.
    void SetFinger(int finger, const std::array<float, Phalanx::Count>& flex, float side);

    const Matrix4& World(int boneId) const { return _world[boneId]; }
    Vector3 A(int joint) const { return _world[joint].Position(); }
    Vector3 B(int joint) const { return _world[joint].MultiplyPoint(_rig->End[joint]); }
    float Radius(int joint) const { return _rig->PadRadius[joint] * ScaleOf(joint); }
    float GirthW(int joint) const { return _rig->Girth[joint] * ScaleOf(joint); }
    Vector3 PadDir(int joint) const { return _world[joint].MultiplyVector(_rig->Pad[joint]).Normalized(); }
    Vector3 PositionOf(const SkinPoint& point) const;
    // The least of a distance over some of the hand's skin. The distance must grow no faster than
    // PatchedSkin::SteepestDistance: a patch that cannot come nearer than the nearest point found so far is passed
    // over.
    template <typename Distance>
    float Nearest(const PatchedSkin& skin, const Distance& distance) const;
    // Gives the calling thread's search room for that skin, so that its first search there allocates nothing.
    static void ReserveFor(const PatchedSkin& skin);

private:
    // Reused by each thread, so that a search allocates nothing once the largest skin has been seen.
    struct SearchRoom {
        std::vector<Vector3> Positions;
        std::vector<std::pair<float, std::uint32_t>> PatchesByBound;
    };
    static SearchRoom& ThisThreadsRoom();

    float ScaleOf(int joint) const { return _world[joint].Axis(0).Length(); }
    void SetLocal(int joint, Quaternion rotation);
    void PlaceHand(const Matrix4& handToWorld);
    void Chain(int fromJoint);

    const HandRig* _rig;
    PerJoint<Matrix4> _local;
    std::array<Matrix4, HandJoints::Count + 1> _world;  // The hand's comes last.
    std::array<Matrix4, Finger::Count> _knuckleParents;
};

template <typename Distance>
float HandPose::Nearest(const PatchedSkin& skin, const Distance& distance) const {
    SearchRoom& room = ThisThreadsRoom();
    std::vector<Vector3>& positions = room.Positions;
    std::vector<std::pair<float, std::uint32_t>>& patchesByBound = room.PatchesByBound;
    positions.resize(skin.Points.size());
    for (std::size_t i = 0; i < skin.Points.size(); ++i) positions[i] = PositionOf(skin.Points[i]);

    float nearest = MaxFloat;
    patchesByBound.clear();
    for (std::uint32_t patch = 0; patch < skin.Patches.size(); ++patch) {
        const auto [first, count] = skin.Patches[patch];
        const Vector3 leader = positions[first];
        float reach = 0.0f;
        for (std::uint32_t i = first + 1; i < first + count; ++i)
            reach = Max(reach, Vector3::DistanceSq(positions[i], leader));
        const float leaderDistance = distance(leader);
        nearest = Min(nearest, leaderDistance);
        if (count > 1)
            patchesByBound.emplace_back(leaderDistance - PatchedSkin::SteepestDistance * std::sqrt(reach), patch);
    }
    std::ranges::sort(patchesByBound);
    for (const auto& [bound, patch] : patchesByBound) {
        if (bound >= nearest) break;
        const auto [first, count] = skin.Patches[patch];
        for (std::uint32_t i = first + 1; i < first + count; ++i) nearest = Min(nearest, distance(positions[i]));
    }
    return nearest;
}

}  // namespace OstrelKethra::Client
