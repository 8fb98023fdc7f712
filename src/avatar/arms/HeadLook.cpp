/*
 * Poses chest, neck and head in that order, since turning a bone carries those after it along.
 * Each step therefore measures afresh where the face points and turns its bone by a share of what
 * is left. The bones are held by reference and must outlive the object.
 */
#include "avatar/arms/HeadLook.h"

#include <cmath>

namespace OstrelKethra::Client {
namespace {

constexpr float NeckShareSpread = 0.5f;
constexpr float NeckShare = 0.45f;

void TurnBy(Node& bone, Quaternion turn) {
    bone.SetRotation(turn * bone.Rotation());
}

}  // namespace

Vector3 HeadLook::Face() const {
    const Node* head = _bones.Head;
    return head ? head->Rotation() * _bones.FaceLocal : Vector3::Forward;
}

Vector3 HeadLook::WithinChest(Vector3 wanted) const {
    const Node* torso = _bones.Torso;
    if (!torso) return wanted;
    const Vector3 f = torso->Rotation() * _bones.TorsoFwdLocal;
    const Vector3 u0 = torso->Rotation() * _bones.TorsoUpLocal;
    // Axes square to the chest's forward, so that yaw and pitch can be limited separately: a level
    // look 90 degrees aside comes back at 70.
    const Vector3 r = Vector3::Cross(u0, f).Normalized();
    const Vector3 u = Vector3::Cross(f, r).Normalized();
    const float along = Vector3::Dot(wanted, f);
    const float across = Vector3::Dot(wanted, r);
    const float yaw = Clamp(Atan2Deg(across, along), -LookYaw, LookYaw);
    const float pitch =
        Clamp(Atan2Deg(Vector3::Dot(wanted, u), std::sqrt(along * along + across * across)), -LookDown, LookUp);
    return (f * (CosDeg(pitch) * CosDeg(yaw)) + r * (CosDeg(pitch) * SinDeg(yaw)) + u * SinDeg(pitch)).Normalized();
}

void HeadLook::TurnToward(Node& bone, Vector3 look, float share) const {
    TurnBy(bone, Quaternion::Slerp(Quaternion::Identity, Quaternion::FromTo(Face(), look), share));
}

// The signed angle that brings the head's up to world up about the look, within the limit; 0 looking straight up.
float HeadLook::RollOff(Vector3 look) const {
    const Vector3 up = Vector3::ProjectOnPlane(Vector3::Up, look);
    const Vector3 head = Vector3::ProjectOnPlane(_bones.Head->Rotation() * _bones.HeadUpLocal, look);
    if (up.LengthSq() <= 1e-4f) return 0.0f;
    return Clamp(Vector3::SignedAngle(head, up, look), -MostRoll, MostRoll);
}

Vector3 HeadLook::Look(Vector3 wanted, bool spread) const {
    Node* head = _bones.Head;
    if (!head || wanted.LengthSq() < 1e-6f) return Face();
    // Limited against the chest before the chest itself turns below.
    const Vector3 look = WithinChest(wanted.Normalized());

    Node* neck = _bones.Neck;
    // With the look 50 degrees off, chest, neck and head turn 10, 20 and 20; unshared, neck and
    // head turn 22.5 and 27.5.
    if (spread && _bones.Torso) TurnToward(*_bones.Torso, look, ChestShare);
    if (neck) TurnToward(*neck, look, spread ? NeckShareSpread : NeckShare);
    TurnToward(*head, look, 1.0f);

    if (Vector3::ProjectOnPlane(Vector3::Up, look).LengthSq() <= 1e-4f) return look;
    float roll = RollOff(look);
    if (spread && neck) {
        TurnBy(*neck, Quaternion::AngleAxis(roll / 2.0f, look));
        // The neck's half of the roll can carry the face off the look, so the head is aimed again
        // and the remaining roll measured anew.
        TurnBy(*head, Quaternion::FromTo(Face(), look));
        roll = RollOff(look);
    }
    TurnBy(*head, Quaternion::AngleAxis(roll, look));
    return look;
}

}  // namespace OstrelKethra::Client
