#include "avatar/body/AvatarBody.h"

#include <bit>
#include <cstring>
#include <map>

#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SkinReach = 0.06f;         // Metres outside a capsule within which the skin is asked.
constexpr float NearestSkin = 0.005625f;   // Square metres: 7.5 cm.
constexpr float SkinSearchReach = 0.075f;  // Its root.
constexpr float NeighbourSlack = 0.015f;
constexpr int PushIterations = 8;
constexpr int AlongIterations = 10;
constexpr float AlongFacing = 0.3f;
constexpr float AlongStep = 0.06f;
constexpr float BoundSlack = 0.0001f;  // Metres a bound keeps in hand against rounding, so that it never skips a hit.

constexpr std::size_t CandidateBatch = 64;  // Skin points within reach gathered before the nearest are taken.

// Four floats in one register, for the tests that most patches and groups fail: each lane does what the scalar test
// does, to the bit.
constexpr std::size_t LaneCount = 4;
using Lanes = float __attribute__((vector_size(LaneCount * sizeof(float))));

// Left without initialisers: a search's batch of them is filled before it is read, and sparing the fill matters.
struct Candidate {
    int Point;
    float DistanceSq;
};

// The three nearest points offered, nearest first; of two as near, the one offered first.
struct NearestThree {
    std::array<int, 3> Point{-1, -1, -1};
    std::array<float, 3> DistanceSq{NearestSkin, NearestSkin, NearestSkin};

    void Offer(Candidate candidate) {
        std::size_t slot = 2;
        while (slot > 0 && candidate.DistanceSq < DistanceSq[slot - 1]) {
            Point[slot] = Point[slot - 1];
            DistanceSq[slot] = DistanceSq[slot - 1];
            --slot;
        }
        Point[slot] = candidate.Point;
        DistanceSq[slot] = candidate.DistanceSq;
    }
};

// By character model, for the program's life: the capsules and the bound skin that its avatars share.
struct ModelFit {
    std::vector<BodyFit::CapsuleEntry> Caps;
    std::shared_ptr<const AvatarBody::BoundSkin> Skin;
};

std::map<const Node*, ModelFit> _fits;

// The floor of the coordinate in cells, without a call to the library for each point.
int CellOf(float coordinate) {
    const float cells = coordinate / AvatarBody::SkinCell;
    const int whole = static_cast<int>(cells);
    return cells < static_cast<float>(whole) ? whole - 1 : whole;
}

}  // namespace

AvatarBody::AvatarBody(const Platform::Animator& anim, const Node* model, float headRadius) {
    const auto measure = [&] {
        BodyFit measured = BodyFit::Measure(anim, headRadius);
        return ModelFit{std::move(measured.Caps), BindSkin(measured, anim)};
    };
    ModelFit own;
    const ModelFit* fit = &own;
    if (model) {
        auto found = _fits.find(model);
        if (found == _fits.end()) found = _fits.emplace(model, measure()).first;
        fit = &found->second;
    } else {
        own = measure();
    }
    for (const BodyFit::CapsuleEntry& entry : fit->Caps) {
        Node* a = anim.Bone(entry.BoneA);
        Node* b = anim.Bone(entry.BoneB);
        if (!a || !b) continue;
        const bool trunk = entry.Part == 0 && (entry.BoneA == HumanBone::Hips || entry.BoneA == HumanBone::Spine);
        if (Caps.size() == MostCapsules) break;
        if (trunk) _trunk.push_back(static_cast<int>(Caps.size()));
        Caps.push_back({a, b, entry.BoneA, entry.BoneB, entry.EndA, entry.EndB, entry.Radius, entry.Part, trunk});
    }
    TakeSkin(fit->Skin, anim);
    // The capsules' room is made with the body, so that its first hold, in whichever frame it comes, allocates
    // nothing.
    RefreshCapsules();
}

std::shared_ptr<const AvatarBody::BoundSkin> AvatarBody::BindSkin(const BodyFit& fit, const Platform::Animator& anim) {
    auto skin = std::make_shared<BoundSkin>();
    std::map<HumanBone, int> indexOf;
    const auto resolve = [&](HumanBone bone) {
        if (const auto found = indexOf.find(bone); found != indexOf.end()) return found->second;
        if (!anim.Bone(bone)) return -1;
        skin->Bones.push_back(bone);
        return indexOf[bone] = static_cast<int>(skin->Bones.size()) - 1;
    };
    for (const BodySkinPoint& point : fit.Skin) {
        const int a = resolve(point.A);
        const int b = resolve(point.B);
        if (a < 0 || b < 0) continue;
        skin->Points.push_back(point);
        skin->Parts.push_back(static_cast<std::int8_t>(point.Part));
        skin->BoneA.push_back(a);
        skin->BoneB.push_back(b);
    }
    GatherByPatch(*skin);
    return skin;
}

// Renumbers the points so that each patch's lie side by side, in the order they came in: the points of one hash
// bucket mostly share a patch, so the skin search's walk through a bucket stays within a few cache lines.
void AvatarBody::GatherByPatch(BoundSkin& skin) {
    SkinPatches patches;
    patches.Build(skin.Points, skin.BoneA, skin.BoneB);
    std::vector<int> order;
    order.reserve(skin.Points.size());
    for (std::size_t patch = 0; patch < patches.Count(); ++patch) {
        for (const int point : patches.PointsOf(patch)) order.push_back(point);
    }
    const auto gather = [&order](auto& values) {
        const auto was = values;
        for (std::size_t i = 0; i < order.size(); ++i) values[i] = was[static_cast<std::size_t>(order[i])];
    };
    gather(skin.Points);
    gather(skin.Parts);
    gather(skin.BoneA);
    gather(skin.BoneB);
    skin.Patches.Build(skin.Points, skin.BoneA, skin.BoneB);
}

void AvatarBody::TakeSkin(std::shared_ptr<const BoundSkin> skin, const Platform::Animator& anim) {
    _skin = std::move(skin);
    for (const HumanBone bone : _skin->Bones) _bones.emplace_back(anim.Bone(bone));
    _m.resize(_bones.size());
    _moved.assign(_bones.size(), 1);
    _stretch.assign(_bones.size(), 1.0f);
    _patchBounds.resize(_skin->Patches.Count());
    _stale.assign(_skin->Patches.Count(), 0);
    _staleList.reserve(_skin->Patches.Count());
    for (std::vector<float>* axis : {&_staleBounds.X, &_staleBounds.Y, &_staleBounds.Z, &_staleBounds.Radius})
        axis->reserve(_skin->Patches.Count());
    _cell.assign(_skin->Points.size(), -1);
    _w.resize(_skin->Points.size());
    _head.fill(-1);
    _prev.assign(_skin->Points.size(), -1);
    for (std::vector<float>* axis : {&_groupX, &_groupY, &_groupZ, &_groupRadius})
        axis->reserve(PointGroups::MostGroups + LaneCount);
    _groupNear.reserve(PointGroups::MostGroups + LaneCount);
}

int AvatarBody::Hash(int x, int y, int z) {
    return static_cast<int>((HashPart(x, HashX) ^ HashPart(y, HashY) ^ HashPart(z, HashZ)) & (HashSize - 1));
}

void AvatarBody::RefreshCapsules() {
    ++_version;
    if (_capA.size() != Caps.size()) {
        _capA.resize(Caps.size());
        _capB.resize(Caps.size());
        _near.reserve(Caps.size());  // So that the first query of a new body allocates nothing in its frame.
    }
    for (std::size_t i = 0; i < Caps.size(); ++i) {
        _capA[i] = Caps[i].BoneA ? Caps[i].BoneA->TransformPoint(Caps[i].LocalA) : Vector3{};
        _capB[i] = Caps[i].BoneB ? Caps[i].BoneB->TransformPoint(Caps[i].LocalB) : Vector3{};
    }
    _trunkAxes.Take(_trunk, _capA, _capB);
}

void AvatarBody::TrunkAxes::Take(std::span<const int> trunk, std::span<const Vector3> ends,
                                 std::span<const Vector3> otherEnds) {
    const std::size_t padded = (trunk.size() + LaneCount - 1) / LaneCount * LaneCount;
    for (std::vector<float>* values : {&X, &Y, &Z, &AlongX, &AlongY, &AlongZ, &LengthSq}) values->assign(padded, 1.0f);
    for (std::size_t i = 0; i < trunk.size(); ++i) {
        const auto capsule = static_cast<std::size_t>(trunk[i]);
        const Vector3 along = otherEnds[capsule] - ends[capsule];
        X[i] = ends[capsule].X;
        Y[i] = ends[capsule].Y;
        Z[i] = ends[capsule].Z;
        AlongX[i] = along.X;
        AlongY[i] = along.Y;
        AlongZ[i] = along.Z;
        LengthSq[i] = Max(along.LengthSq(), 1e-8f);
    }
}

// A refresh reads the bones and, for the patches whose bones moved, where they lie now; their points are placed
// only once a query comes near them.
void AvatarBody::Refresh() {
    RefreshCapsules();
    if (_skin->Points.empty()) return;
    bool anyMoved = !_placed;
    for (std::size_t j = 0; j < _bones.size(); ++j) {
        const Matrix4 now = _bones[j] ? _bones[j]->LocalToWorld() : _m[j];
        _moved[j] = !_placed || !(now == _m[j]);
        if (!_moved[j]) continue;
        anyMoved = true;
        _m[j] = now;
        _stretch[j] = SkinPatches::Stretch(now);
    }
    if (!anyMoved) return;
    for (std::size_t patch = 0; patch < _skin->Patches.Count(); ++patch) {
        if (_placed && !_skin->Patches.Moved(patch, _moved)) continue;
        _patchBounds[patch] = _skin->Patches.Bound(patch, _m, _stretch);
        if (_stale[patch]) continue;
        _stale[patch] = 1;
        _staleList.push_back(static_cast<int>(patch));
    }
    _placed = true;
    _staleBounds.Take(_staleList, _patchBounds);
}

void AvatarBody::StaleBounds::Take(std::span<const int> patches, std::span<const SkinPatches::Sphere> bounds) {
    for (std::vector<float>* axis : {&X, &Y, &Z, &Radius}) axis->resize(patches.size());
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const SkinPatches::Sphere& bound = bounds[static_cast<std::size_t>(patches[i])];
        X[i] = bound.Centre.X;
        Y[i] = bound.Centre.Y;
        Z[i] = bound.Centre.Z;
        Radius[i] = bound.Radius;
    }
}

void AvatarBody::StaleBounds::MoveLastTo(std::size_t slot) {
    for (std::vector<float>* axis : {&X, &Y, &Z, &Radius}) {
        (*axis)[slot] = axis->back();
        axis->pop_back();
    }
}

bool AvatarBody::NearBox::Reaches(const SkinPatches::Sphere& bound) const {
    const Vector3 nearest = Vector3::Min(Vector3::Max(bound.Centre, Low), High);
    const float reach = bound.Radius + SkinSearchReach + BoundSlack;
    return (bound.Centre - nearest).LengthSq() < reach * reach;
}

// Most stale patches lie far from any one query, so they are asked about four at a time first: each lane makes the
// same test as `PlaceNear` does of one patch, to the bit, and only a group in which some patch may be near is asked
// about again one by one.
bool AvatarBody::NoneOfFourNear(std::size_t first, Vector3 centre, float radius, const NearBox* box) const {
    const auto load = [first](const std::vector<float>& axis) {
        Lanes lanes;
        std::memcpy(&lanes, &axis[first], sizeof(lanes));
        return lanes;
    };
    const Lanes x = load(_staleBounds.X), y = load(_staleBounds.Y), z = load(_staleBounds.Z);
    const Lanes boundRadius = load(_staleBounds.Radius);
    const auto lengthSq = [](Lanes dx, Lanes dy, Lanes dz) { return dx * dx + dy * dy + dz * dz; };
    const Lanes reach = boundRadius + radius + SkinSearchReach + BoundSlack;
    auto far = lengthSq(centre.X - x, centre.Y - y, centre.Z - z) >= reach * reach;
    const auto allFar = [&far] { return far[0] && far[1] && far[2] && far[3]; };
    if (box && !allFar()) {
        const auto nearest = [](Lanes at, float low, float high) {
            const Lanes above = at > low ? at : Lanes{} + low;
            return above < high ? above : Lanes{} + high;
        };
        const Lanes gap = lengthSq(x - nearest(x, box->Low.X, box->High.X), y - nearest(y, box->Low.Y, box->High.Y),
                                   z - nearest(z, box->Low.Z, box->High.Z));
        const Lanes boxReach = boundRadius + SkinSearchReach + BoundSlack;
        far |= !(gap < boxReach * boxReach);
    }
    return allFar();
}

void AvatarBody::PlaceNear(Vector3 centre, float radius, const NearBox* box) {
    for (std::size_t i = 0; i < _staleList.size();) {
        if (i + LaneCount <= _staleList.size() && NoneOfFourNear(i, centre, radius, box)) {
            i += LaneCount;
            continue;
        }
        const auto patch = static_cast<std::size_t>(_staleList[i]);
        const SkinPatches::Sphere& bound = _patchBounds[patch];
        const float reach = bound.Radius + radius + SkinSearchReach + BoundSlack;
        if ((centre - bound.Centre).LengthSq() >= reach * reach || (box && !box->Reaches(bound))) {
            ++i;
            continue;
        }
        PlacePatch(patch);
        _staleList[i] = _staleList.back();
        _staleList.pop_back();
        _staleBounds.MoveLastTo(i);
    }
}

// A patch's points share their bones, so the bones are read once for all of them.
void AvatarBody::PlacePatch(std::size_t patch) {
    ++_version;
    _stale[patch] = 0;
    const std::span<const int> points = _skin->Patches.PointsOf(patch);
    if (points.empty()) return;
    const auto first = static_cast<std::size_t>(points.front());
    const Matrix4& boneA = _m[static_cast<std::size_t>(_skin->BoneA[first])];
    const Matrix4& boneB = _m[static_cast<std::size_t>(_skin->BoneB[first])];
    for (const int point : points) {
        const auto j = static_cast<std::size_t>(point);
        const Vector3 at = PlaceOn(_skin->Points[j], boneA, boneB);
        _w[j].At = at;
        const int cell = Hash(CellOf(at.X), CellOf(at.Y), CellOf(at.Z));
        if (cell == _cell[j]) continue;
        Unlink(j);
        Link(j, cell);
    }
}

void AvatarBody::Link(std::size_t point, int cell) {
    const auto bucket = static_cast<std::size_t>(cell);
    _cell[point] = cell;
    _prev[point] = -1;
    _w[point].Next = _head[bucket];
    if (_w[point].Next >= 0) _prev[static_cast<std::size_t>(_w[point].Next)] = static_cast<int>(point);
    _head[bucket] = static_cast<int>(point);
}

void AvatarBody::Unlink(std::size_t point) {
    if (_cell[point] < 0) return;
    const int before = _prev[point];
    const int after = _w[point].Next;
    if (before >= 0)
        _w[static_cast<std::size_t>(before)].Next = after;
    else
        _head[static_cast<std::size_t>(_cell[point])] = after;
    if (after >= 0) _prev[static_cast<std::size_t>(after)] = before;
}

Vector3 AvatarBody::PlaceOn(const BodySkinPoint& point, const Matrix4& boneA, const Matrix4& boneB) {
    const float w = point.WA;
    if (w >= 1.0f) return boneA.MultiplyPoint(point.PA);  // Most points follow one bone: spare the blend.
    return boneA.MultiplyPoint(point.PA) * w + boneB.MultiplyPoint(point.PB) * (1.0f - w);
}

// Worked out only for the few points that a search settles on. A placed point's bones have not moved since it was
// placed, so this is the normal as of its placing.
Vector3 AvatarBody::NormalOf(std::size_t j) const {
    const BodySkinPoint& point = _skin->Points[j];
    const Matrix4& ma = _m[static_cast<std::size_t>(_skin->BoneA[j])];
    const Matrix4& mb = _m[static_cast<std::size_t>(_skin->BoneB[j])];
    const float w = point.WA;
    const Vector3 normal = w >= 1.0f ? ma.MultiplyVector(point.NA)
                                     : ma.MultiplyVector(point.NA) * w + mb.MultiplyVector(point.NB) * (1.0f - w);
    return normal.Length() > 0.00001f ? normal / normal.Length() : Vector3{};
}

float AvatarBody::Depth(Vector3 p, int skipPart, Vector3& normal) {
    if (_capA.size() != Caps.size()) Refresh();
    PlaceNear(p, 0.0f);
    CapsuleSet counted = 0;
    for (std::size_t i = 0; i < Caps.size(); ++i) {
        if (Counts(Caps[i].Part, skipPart)) counted |= CapsuleSet{1} << i;
    }
    return DepthAmong(p, skipPart, counted, normal);
}

// As Depth, over the given capsules only, in their order.
float AvatarBody::DepthAmong(Vector3 p, int skipPart, CapsuleSet capsules, Vector3& normal) const {
    normal = {};
    float result = 0.0f;
    float nearest = -MaxFloat;
    for (; capsules != 0; capsules &= capsules - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(capsules));
        const Vector3 c = Closest(_capA[i], _capB[i], p);
        const float d = (p - c).Length();
        const float pen = Caps[i].Radius - d;
        nearest = Max(nearest, pen);
        if (pen > result) {
            result = pen;
            normal = d > 0.00001f ? (p - c) / d : Vector3::Up;
        }
    }
    if (UseSkin && !_skin->Points.empty() && nearest > -SkinReach) {
        Vector3 skinNormal;
        const float skin = PlacedSkinDepth(p, skipPart, skinNormal);
        if (skin > result) {
            normal = skinNormal;
            return skin;
        }
    }
    return result;
}

float AvatarBody::DeepestOf(const Node& item, const HeldPoints& held, int skipPart, Vector3& where, Vector3& normal) {
    where = normal = {};
    const std::span<const Vector3> points = held.Points;
    if (points.empty()) return 0.0f;
    if (_capA.size() != Caps.size()) Refresh();
    const Vector3 centre = item.TransformPoint(held.Groups.BoundCentre());
    const Vector3 scale = item.LossyScale();
    const float largest = Max(Max(std::abs(scale.X), std::abs(scale.Y)), std::abs(scale.Z));
    const float radius = held.Groups.BoundRadius() * largest;
    KeepNear(centre, radius, skipPart);
    if (_near.empty()) return 0.0f;
    MarkNearGroups(
        held.Groups, [&](Vector3 local) { return item.TransformPoint(local); }, largest);
    PlaceNear(centre, radius, &_nearBox);
    float deepest = 0.0f;
    for (std::size_t j = 0; j < points.size(); ++j) {
        const CapsuleSet near = NearCapsules(held.Groups, j);
        if (near == 0) continue;
        const Vector3 point = item.TransformPoint(points[j]);
        Vector3 out;
        const float depth = DepthAmong(point, skipPart, near, out);
        if (depth <= deepest) continue;
        deepest = depth;
        where = point;
        normal = out;
    }
    return deepest;
}

// The capsules that some point within `radius` of `centre` could touch, or come near enough to ask the skin about.
void AvatarBody::KeepNear(Vector3 centre, float radius, int skipPart) {
    _near.clear();
    for (std::size_t i = 0; i < Caps.size(); ++i) {
        if (!Counts(Caps[i].Part, skipPart)) continue;
        const float gap = Vector3::Distance(centre, Closest(_capA[i], _capB[i], centre)) - radius;
        if (gap < Caps[i].Radius + SkinReach) _near.push_back(static_cast<int>(i));
    }
}

template <typename Place>
void AvatarBody::MarkNearGroups(const PointGroups& groups, Place place, float scale) {
    const std::size_t count = groups.Count();
    const std::size_t padded = (count + LaneCount - 1) / LaneCount * LaneCount;
    _groupNear.assign(padded, 0);
    for (std::vector<float>* axis : {&_groupX, &_groupY, &_groupZ, &_groupRadius}) axis->assign(padded, 0.0f);
    for (std::size_t group = 0; group < count; ++group) {
        const Vector3 centre = place(groups.Centre(group));
        _groupX[group] = centre.X;
        _groupY[group] = centre.Y;
        _groupZ[group] = centre.Z;
        _groupRadius[group] = groups.Radius(group) * scale;
    }
    for (const int at : _near) MarkGroupsNear(static_cast<std::size_t>(at), padded);
    _nearBox = {Vector3::One * MaxFloat, Vector3::One * -MaxFloat};
    for (std::size_t group = 0; group < count; ++group) {
        if (_groupNear[group] == 0) continue;
        const Vector3 centre{_groupX[group], _groupY[group], _groupZ[group]};
        const float radius = _groupRadius[group];
        _nearBox.Low = Vector3::Min(_nearBox.Low, centre - Vector3::One * radius);
        _nearBox.High = Vector3::Max(_nearBox.High, centre + Vector3::One * radius);
    }
}

// Four groups at a time, each lane asking what `Closest` and the distance to it would of one group, to the bit.
void AvatarBody::MarkGroupsNear(std::size_t capsule, std::size_t padded) {
    const Vector3 a = _capA[capsule];
    const Vector3 along = _capB[capsule] - a;
    const float lengthSq = Max(along.LengthSq(), 1e-8f);
    const float reach = Caps[capsule].Radius + SkinReach;
    const CapsuleSet bit = CapsuleSet{1} << capsule;
    const auto load = [](const std::vector<float>& axis, std::size_t first) {
        Lanes lanes;
        std::memcpy(&lanes, &axis[first], sizeof(lanes));
        return lanes;
    };
    for (std::size_t first = 0; first < padded; first += LaneCount) {
        const Lanes x = load(_groupX, first), y = load(_groupY, first), z = load(_groupZ, first);
        const Lanes share = (along.X * (x - a.X) + along.Y * (y - a.Y) + along.Z * (z - a.Z)) / lengthSq;
        const Lanes t = share < 0.0f ? Lanes{} : share > 1.0f ? Lanes{} + 1.0f : share;
        const Lanes dx = x - (a.X + along.X * t), dy = y - (a.Y + along.Y * t), dz = z - (a.Z + along.Z * t);
        const Lanes within = reach + load(_groupRadius, first);
        const auto near = dx * dx + dy * dy + dz * dz < within * within;
        for (std::size_t lane = 0; lane < LaneCount; ++lane)
            _groupNear[first + lane] |= bit & static_cast<CapsuleSet>(near[lane]);
    }
}

float AvatarBody::SkinDepth(Vector3 p, int skipPart, Vector3& normal) {
    if (_capA.size() != Caps.size()) Refresh();
    PlaceNear(p, 0.0f);
    return PlacedSkinDepth(p, skipPart, normal);
}

float AvatarBody::PlacedSkinDepth(Vector3 p, int skipPart, Vector3& normal) const {
    normal = {};
    if (_skin->Points.empty()) return 0.0f;
    const int bx = CellOf(p.X), by = CellOf(p.Y), bz = CellOf(p.Z);
    // The three cells across each axis, hashed along it once: Hash mixes the axes by exclusive or.
    std::array<std::uint32_t, 3> hx{}, hy{}, hz{};
    for (int i = 0; i < 3; ++i) {
        hx[static_cast<std::size_t>(i)] = HashPart(bx + i - 1, HashX);
        hy[static_cast<std::size_t>(i)] = HashPart(by + i - 1, HashY);
        hz[static_cast<std::size_t>(i)] = HashPart(bz + i - 1, HashZ);
    }
    // The walk only gathers the points within reach, without a branch on each: most are not, and which is cannot be
    // foreseen. It follows all the buckets' chains at once, a step of each in turn, so that the next point of one
    // chain is on its way while the others are looked at. Of two points as near, the one met first is taken.
    NearestThree found;
    std::array<Candidate, CandidateBatch> batch;
    std::size_t count = 0;
    const auto offer = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            const Candidate& candidate = batch[i];
            const auto at = static_cast<std::size_t>(candidate.Point);
            if (candidate.DistanceSq >= found.DistanceSq[2] || !Counts(_skin->Parts[at], skipPart) ||
                _stale[static_cast<std::size_t>(_skin->Patches.PatchOf(at))])
                continue;
            found.Offer(candidate);
        }
        count = 0;
    };
    std::array<int, 27> chains;  // Filled before read.
    std::size_t walking = 0;
    for (const std::uint32_t x : hx) {
        for (const std::uint32_t y : hy) {
            for (const std::uint32_t z : hz) {
                const int first = _head[(x ^ y ^ z) & (HashSize - 1)];
                chains[walking] = first;
                walking += first >= 0 ? 1 : 0;
            }
        }
    }
    while (walking > 0) {
        for (std::size_t chain = 0; chain < walking;) {
            const Placed& placed = _w[static_cast<std::size_t>(chains[chain])];
            const float d = (placed.At - p).LengthSq();
            batch[count] = {chains[chain], d};
            count += d < NearestSkin ? 1 : 0;
            if (count == batch.size()) offer();
            if (placed.Next >= 0) {
                chains[chain++] = placed.Next;
            } else {
                chains[chain] = chains[--walking];
            }
        }
    }
    offer();
    const int nearest = found.Point[0], second = found.Point[1], third = found.Point[2];
    const float dNearest = found.DistanceSq[0], dSecond = found.DistanceSq[1], dThird = found.DistanceSq[2];
    if (nearest < 0) return 0.0f;
    const auto under = [&](int t) {
        const std::size_t at = static_cast<std::size_t>(t);
        return -Vector3::Dot(p - _w[at].At, NormalOf(at));
    };
    float depth = under(nearest);
    const float limit = std::sqrt(dNearest) + NeighbourSlack;
    if (second >= 0 && std::sqrt(dSecond) < limit) depth = Min(depth, under(second));
    if (third >= 0 && std::sqrt(dThird) < limit) depth = Min(depth, under(third));
    if (depth <= 0.0f) return 0.0f;
    normal = NormalOf(static_cast<std::size_t>(nearest));
    return depth;
}

template <typename Step>
Vector3 AvatarBody::Push(Vector3 origin, Quaternion rot, const HeldPoints& held, int skipPart, float margin,
                         int iterations, Step step) {
    if (_capA.size() != Caps.size()) Refresh();
    const Settled asked{origin, rot, &held, skipPart, margin, UseSkin, _version};
    if (asked == _settled) return origin;
    const std::span<const Vector3> points = held.Points;
    const Vector3 centre = held.Groups.BoundCentre();
    const float radius = held.Groups.BoundRadius();
    for (int i = 0; i < iterations; ++i) {
        // A capsule far from every point can neither hold one nor bring the skin into question.
        KeepNear(origin + rot * centre, radius, skipPart);
        if (_near.empty()) {
            _settled = {origin, rot, &held, skipPart, margin, UseSkin, _version};
            break;
        }
        MarkNearGroups(
            held.Groups, [&](Vector3 q) { return origin + rot * q; }, 1.0f);
        PlaceNear(origin + rot * centre, radius, &_nearBox);
        float best = 0.0f;
        Vector3 bestNormal;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const CapsuleSet near = NearCapsules(held.Groups, j);
            if (near == 0) continue;
            Vector3 normal;
            const float d = DepthAmong(origin + rot * points[j], skipPart, near, normal);
            if (d > 0.0f && d + margin > best) {
                best = d + margin;
                bestNormal = normal;
            }
        }
        if (best <= 0.0f) {
            _settled = {origin, rot, &held, skipPart, margin, UseSkin, _version};
            break;
        }
        origin += step(best, bestNormal);
    }
    return origin;
}

Vector3 AvatarBody::PushOut(Vector3 origin, Quaternion rot, const HeldPoints& points, int skipPart, float margin,
                            bool refresh) {
    if (points.Points.empty() || Caps.empty()) return origin;
    if (refresh) Refresh();
    return Push(origin, rot, points, skipPart, margin, PushIterations,
                [](float best, Vector3 normal) { return normal * best; });
}

Vector3 AvatarBody::PushAlong(Vector3 origin, Quaternion rot, const HeldPoints& points, int skipPart, Vector3 way,
                              float margin, bool refresh) {
    if (points.Points.empty() || Caps.empty()) return origin;
    if (refresh) Refresh();
    const Vector3 dir = way.Length() > 0.00001f ? way / way.Length() : Vector3{};
    return Push(origin, rot, points, skipPart, margin, AlongIterations, [dir](float best, Vector3 normal) {
        const float facing = Vector3::Dot(dir, normal);
        return facing > AlongFacing ? dir * Min(best / facing, AlongStep) : normal * best;
    });
}

float AvatarBody::Deepest(Vector3 origin, Quaternion rot, std::span<const Vector3> points, int skipPart) {
    if (points.empty()) return 0.0f;
    Refresh();
    float deepest = 0.0f;
    for (const Vector3& q : points) {
        Vector3 normal;
        deepest = Max(deepest, Depth(origin + rot * q, skipPart, normal));
    }
    return deepest;
}

// Four trunk capsules at a time, each lane working out what `Closest` and the distance to it would, to the bit; the
// nearest is then taken in the capsules' order, the first of two as near.
float AvatarBody::TrunkGap(Vector3 p, Vector3& normal) {
    normal = {};
    if (_capA.size() != Caps.size()) RefreshCapsules();
    float result = MaxFloat;
    const TrunkAxes& axes = _trunkAxes;
    for (std::size_t first = 0; first < _trunk.size(); first += LaneCount) {
        const auto load = [first](const std::vector<float>& values) {
            Lanes lanes;
            std::memcpy(&lanes, &values[first], sizeof(lanes));
            return lanes;
        };
        const Lanes x = load(axes.X), y = load(axes.Y), z = load(axes.Z);
        const Lanes alongX = load(axes.AlongX), alongY = load(axes.AlongY), alongZ = load(axes.AlongZ);
        const Lanes share = (alongX * (p.X - x) + alongY * (p.Y - y) + alongZ * (p.Z - z)) / load(axes.LengthSq);
        const Lanes t = share < 0.0f ? Lanes{} : share > 1.0f ? Lanes{} + 1.0f : share;
        const Lanes dx = p.X - (x + alongX * t), dy = p.Y - (y + alongY * t), dz = p.Z - (z + alongZ * t);
        const Lanes lengthSq = dx * dx + dy * dy + dz * dz;
        for (std::size_t lane = 0; lane < LaneCount && first + lane < _trunk.size(); ++lane) {
            const float d = std::sqrt(lengthSq[lane]);
            const float gap = d - Caps[static_cast<std::size_t>(_trunk[first + lane])].Radius;
            if (!(gap < result)) continue;
            result = gap;
            normal = d > 0.00001f ? Vector3(dx[lane], dy[lane], dz[lane]) / d : Vector3::Forward;
        }
    }
    return result;
}

float AvatarBody::ArmInTrunk(Vector3 shoulder, Vector3 elbow, Vector3 wrist, Vector3 knuckles, float scale,
                             Vector3& normal, int& where, float enough) {
    struct Segment {
        Vector3 A, B;
        int Samples;
        float Start, RadiusA, RadiusB;
    };
    const std::array<Segment, 3> segments{{
        {shoulder, elbow, 3, 0.55f, ForearmRoot, ForearmRoot},
        {elbow, wrist, 6, 0.0f, ForearmRoot, ForearmTip},
        {wrist, knuckles, 3, 0.0f, HandHalf, HandHalf},
    }};
    float worst = 0.0f;
    normal = {};
    where = -1;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const Segment& segment = segments[s];
        // A segment whose sampled stretch lies wholly farther from the trunk than its own girth cannot be in it.
        const Vector3 from = segment.A + (segment.B - segment.A) * segment.Start;
        const Vector3 middle = (from + segment.B) * 0.5f;
        const float half = Vector3::Distance(from, segment.B) * 0.5f;
        Vector3 away;
        const float girth = Max(segment.RadiusA, segment.RadiusB) * scale;
        if (TrunkGap(middle, away) - half > girth + BoundSlack) continue;
        for (int i = 0; i <= segment.Samples; ++i) {
            const float e =
                Clamp01(segment.Start +
                        (1.0f - segment.Start) * Clamp01(static_cast<float>(i) / static_cast<float>(segment.Samples)));
            const float gap = TrunkGap(segment.A + (segment.B - segment.A) * e, away);
            const float pen = (segment.RadiusA + (segment.RadiusB - segment.RadiusA) * e) * scale - gap;
            if (pen > worst) {
                worst = pen;
                normal = away;
                where = static_cast<int>(s);
                if (worst > enough) return worst;
            }
        }
    }
    return worst;
}

}  // namespace OstrelKethra::Client
