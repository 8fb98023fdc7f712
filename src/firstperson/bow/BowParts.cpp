/*
 * Finds the parts of a held bow by name and poses or reads them. The nock part is the key: its
 * parent counts as the bow's root, which Pose and ArrowWay then take. A missing node gives null,
 * zero or false.
 */
#include "firstperson/bow/BowParts.h"

#include "shared/combat/WeaponAnchors.h"
#include "weapons/bows/Bow.h"

namespace OstrelKethra::Client::BowParts {

namespace Anchors = Shared::WeaponAnchors;

Fingers Fingers::Of(const Animator* bones, bool left) {
    if (!bones) return {};
    using enum HumanBone;
    return left ? Fingers{Bone(*bones, LeftIndexDistal, LeftIndexIntermediate),
                          Bone(*bones, LeftMiddleDistal, LeftMiddleIntermediate)}
                : Fingers{Bone(*bones, RightIndexDistal, RightIndexIntermediate),
                          Bone(*bones, RightMiddleDistal, RightMiddleIntermediate)};
}

Node* Fingers::Bone(const Animator& bones, HumanBone bone, HumanBone fallback) {
    Node* found = bones.Bone(bone);
    // Null when the rig lacks both bones, which is why callers check Valid before Point.
    return found ? found : bones.Bone(fallback);
}

Node* RootOf(Node* held) {
    Node* nock = held ? WeaponModels::FindPart(held, Anchors::StringNock) : nullptr;
    return nock ? nock->Parent() : nullptr;
}

float Pose(Node* root, const Vector3* fingers, bool nocked) {
    if (!root) return 0.0f;
    // The string is posed in the root's own frame, so the world point is converted first.
    const Vector3 nock = fingers ? root->InverseTransformPoint(*fingers) : WeaponModels::BowNock(0.0f);
    WeaponModels::PoseBowTo(root, nock, nocked);
    return WeaponModels::BowDrawOf(nock);
}

bool ArrowWay(Node* root, Vector3& tail, Vector3& way) {
    // Cleared first, so both outputs are zero when the result is false.
    tail = way = Vector3::Zero;
    Node* nock = root ? root->Find(Anchors::StringNock) : nullptr;
    Node* arrow = root ? root->Find(ArrowPart) : nullptr;
    if (!nock || !arrow || !arrow->ActiveSelf()) return false;
    tail = nock->Position();
    way = arrow->Forward();
    return true;
}

}  // namespace OstrelKethra::Client::BowParts
