// The collision proxy of one body, for keeping the held item and the arms out of it: a few bone-carried capsules
// (the trunk as two side-by-side pairs, head, thighs, shoulders, upper arms), refined near the body by skin points
// kept in a hash of 5 cm cells. Positions are in the world as of the last refresh; metres throughout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "avatar/body/BodyFit.h"
#include "avatar/body/HeldPoints.h"
#include "avatar/body/SkinPatches.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Client {

class AvatarBody {
public:
    // A query's `skipPart`: 0 nothing, 1 the left upper arm, 2 the right, 3 both. Part 0 is never skipped.
    static inline bool UseSkin = true;
    static constexpr float SkinCell = 0.05f;
    static constexpr int HashSize = 4096;
    static constexpr float ForearmRoot = 0.04f;  // Arm radii for a 1.8 m body.
    static constexpr float ForearmTip = 0.028f;
    static constexpr float HandHalf = 0.024f;
    static constexpr std::size_t MostCapsules = 32;  // A measured body has eleven.

    struct Capsule {
        Handle<Node> BoneA, BoneB;
        HumanBone IdA = HumanBone::Hips, IdB = HumanBone::Hips;
        Vector3 LocalA, LocalB;
        float Radius = 0.0f;
        int Part = 0;
        bool Trunk = false;  // One of the four trunk capsules.
    };

    // The skin points as they bind to the bones of one model: the same for every avatar of that model, which all
    // read one copy.
    struct BoundSkin {
        std::vector<HumanBone> Bones;  // The proxy's bone list, in the order that the points first name them.
        std::vector<BodySkinPoint> Points;
        std::vector<std::int8_t> Parts;  // Each point's body part, apart from the rest, for the skin search.
        std::vector<int> BoneA, BoneB;   // Into Bones.
        SkinPatches Patches;
    };

    // `model` keys the measured shape, so that every avatar of one model shares it; it may be null.
    AvatarBody(const Platform::Animator& anim, const Node* model, float headRadius);

    std::vector<Capsule> Caps;

    void Refresh();
    void RefreshCapsules();
    // Metres inside the body, 0 outside, with the way out.
    float Depth(Vector3 p, int skipPart, Vector3& normal);
    float SkinDepth(Vector3 p, int skipPart, Vector3& normal);
    Vector3 PushOut(Vector3 origin, Quaternion rot, const HeldPoints& points, int skipPart, float margin, bool refresh);
    // As PushOut, sliding along `way` while the contact faces it.
    Vector3 PushAlong(Vector3 origin, Quaternion rot, const HeldPoints& points, int skipPart, Vector3 way, float margin,
                      bool refresh);
    float Deepest(Vector3 origin, Quaternion rot, std::span<const Vector3> points, int skipPart);
    // The deepest of an item's points in the body, as it is placed now, with where that point is and its way out.
    float DeepestOf(const Node& item, const HeldPoints& points, int skipPart, Vector3& where, Vector3& normal);
    // Signed distance from the nearest trunk capsule's surface, negative inside.
    float TrunkGap(Vector3 p, Vector3& normal);
    // The deepest intrusion of an arm into the trunk; `where` is -1 none, 0 upper arm, 1 forearm, 2 hand. Once one
    // deeper than `enough` is found, it is given without looking further.
    float ArmInTrunk(Vector3 shoulder, Vector3 elbow, Vector3 wrist, Vector3 knuckles, float scale, Vector3& normal,
                     int& where, float enough = MaxFloat);
    std::string DebugNear(Vector3 p, float radius);

    // A held model's sample points in the holder's space, cached by key for the program; null for a model without
    // meshes. The first call for a model makes them: the model's builder calls it. The cache may forget them at any
    // time, so a caller keeps the share it is handed for as long as it reads them.
    static SharedHeldPoints HeldPointsOf(Node* holder, std::int64_t key);
    // The same for a model of a kind whose every model has the same points, such as those built for one item: they
    // are measured for the first of the kind and shared by the rest.
    static SharedHeldPoints HeldPointsOf(Node* holder, std::int64_t key, std::int64_t model);
    // Forgets the points shared by kind, for when models of a kind may be built otherwise from now on. Those of each
    // model already built stay.
    static void ForgetHeldModelKinds();
    // The point of the segment from a to b nearest p. Inline: the body queries call it for every point and capsule.
    static Vector3 Closest(Vector3 a, Vector3 b, Vector3 p) {
        const Vector3 along = b - a;
        const float t = Clamp01(Vector3::Dot(along, p - a) / Max(along.LengthSq(), 1e-8f));
        return a + along * t;
    }
    static int Hash(int x, int y, int z);
    static constexpr std::uint32_t HashX = 1117, HashY = 159, HashZ = 4023;
    static std::uint32_t HashPart(int cell, std::uint32_t factor) { return static_cast<std::uint32_t>(cell) * factor; }

    // The world ends of a capsule as of the last refresh.
    Vector3 EndA(std::size_t capsule) const { return capsule < _capA.size() ? _capA[capsule] : Vector3{}; }
    Vector3 EndB(std::size_t capsule) const { return capsule < _capB.size() ? _capB[capsule] : Vector3{}; }

private:
    using CapsuleSet = std::uint32_t;  // One bit for each capsule, by its index.

    static bool Counts(int part, int skipPart) { return part == 0 || (skipPart != 3 && skipPart != part); }
    static std::shared_ptr<const BoundSkin> BindSkin(const BodyFit& fit, const Platform::Animator& anim);
    static void GatherByPatch(BoundSkin& skin);
    void TakeSkin(std::shared_ptr<const BoundSkin> skin, const Platform::Animator& anim);
    // Where the bones, as placed, put a skin point; `boneB` counts only for a point between two bones.
    static Vector3 PlaceOn(const BodySkinPoint& point, const Matrix4& boneA, const Matrix4& boneB);
    Vector3 NormalOf(std::size_t point) const;
    // As SkinDepth, once the patches near p are placed.
    float PlacedSkinDepth(Vector3 p, int skipPart, Vector3& normal) const;
    // A box round the groups of an item's points that lie near the body.
    struct NearBox {
        Vector3 Low, High;
        // Whether a point within the bound may lie within reach of the skin search from some point in the box.
        bool Reaches(const SkinPatches::Sphere& bound) const;
    };
    // Places every patch not placed since its bones moved that may hold a point within reach of the skin search
    // from some point within `radius` of `centre`, and of `box` when one is given.
    void PlaceNear(Vector3 centre, float radius, const NearBox* box = nullptr);
    bool NoneOfFourNear(std::size_t first, Vector3 centre, float radius, const NearBox* box) const;
    void PlacePatch(std::size_t patch);
    void Link(std::size_t point, int cell);
    void Unlink(std::size_t point);
    float DepthAmong(Vector3 p, int skipPart, CapsuleSet capsules, Vector3& normal) const;
    void KeepNear(Vector3 centre, float radius, int skipPart);
    // Finds for each of `groups` the capsules kept by KeepNear that some point of the group may lie in or near enough
    // to ask the skin about; `place` maps an item point to the world. Every other capsule lies too far from each point
    // of the group to bear on its depth.
    template <typename Place>
    void MarkNearGroups(const PointGroups& groups, Place place, float scale);
    void MarkGroupsNear(std::size_t capsule, std::size_t padded);
    CapsuleSet NearCapsules(const PointGroups& groups, std::size_t point) const {
        return _groupNear[static_cast<std::size_t>(groups.GroupOf(point))];
    }
    template <typename Step>
    Vector3 Push(Vector3 origin, Quaternion rot, const HeldPoints& points, int skipPart, float margin, int iterations,
                 Step step);

    std::shared_ptr<const BoundSkin> _skin;
    std::vector<Handle<Node>> _bones;  // The avatar's own, by the skin's list.
    std::vector<Matrix4> _m;           // Each bone's placement at the last refresh...
    std::vector<char> _moved;          // ...whether that refresh moved it...
    std::vector<float> _stretch;       // ...and how much it lengthens a vector at most.
    bool _placed = false;              // The bones have been read once.
    // A refresh only finds where each patch lies; a query places the patches near it that are stale, those whose
    // points have not been placed since their bones moved. The skin search passes over the points of stale patches.
    std::vector<SkinPatches::Sphere> _patchBounds;
    std::vector<char> _stale;
    std::vector<int> _staleList;
    // The bounds of the stale patches in the list's order, by axis, so that a query can load four at once.
    struct StaleBounds {
        std::vector<float> X, Y, Z, Radius;

        void Take(std::span<const int> patches, std::span<const SkinPatches::Sphere> bounds);
        // The last moves into the slot, as in the list.
        void MoveLastTo(std::size_t slot);
    };
    StaleBounds _staleBounds;
    // Where each point was placed last, and the next point of its hash bucket: side by side, since the skin search
    // walks them together.
    struct Placed {
        Vector3 At;
        int Next = -1;
    };
    std::vector<Placed> _w;
    std::vector<int> _cell;  // Each point's hash cell, -1 before it is first placed.
    std::array<int, HashSize> _head{};
    std::vector<int> _prev;
    std::vector<Vector3> _capA, _capB;
    std::vector<int> _near;   // The capsules a query looks at.
    std::vector<int> _trunk;  // The trunk capsules, which the arm tests ask over and over...
    // ...their ends and axes as of the last refresh, by component, with room for four at a time.
    struct TrunkAxes {
        std::vector<float> X, Y, Z, AlongX, AlongY, AlongZ, LengthSq;

        void Take(std::span<const int> trunk, std::span<const Vector3> ends, std::span<const Vector3> otherEnds);
    };
    TrunkAxes _trunkAxes;
    std::vector<CapsuleSet> _groupNear;  // By group of the item asked about, with room for four at a time...
    std::vector<float> _groupX, _groupY, _groupZ, _groupRadius;  // ...where the groups lie for the query...
    NearBox _nearBox;                                            // ...and the box round those near the body.
    // Counts every change to what a query sees: a refresh of the capsules, a patch placed.
    std::uint64_t _version = 0;
    // Where a push last came to rest, finding nothing left to push out of. A push asked again from there, with
    // nothing changed since, ends where it starts; the hold's passes often ask that.
    struct Settled {
        Vector3 Origin;
        Quaternion Rot;
        const HeldPoints* Points = nullptr;
        int SkipPart = 0;
        float Margin = 0.0f;
        bool Skin = false;
        std::uint64_t Version = ~std::uint64_t{0};
        bool operator==(const Settled&) const = default;
    };
    Settled _settled;
};

}  // namespace OstrelKethra::Client
