// What the arms and torso do over the locomotion: attacks, shots, throws and launches, reloads, hit reactions with
// the head jolt and staggers, and short use gestures. It drives the upper-body and flinch layers and keeps the
// timers that the pose pass and the arm solver read.
#pragma once

#include <optional>

#include "avatar/driver/BowDraw.h"
#include "hands/hold/HoldSpec.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/FxKind.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

enum class Gesture : int { None = 0, Eat = 1, Drink = 2, Heal = 3, Loot = 4, Build = 5 };

class UpperLayer {
public:
    static inline bool ReloadClips = false;  // Play the reload clips instead of the procedural reload.
    static inline bool DrinkClip = false;
    static constexpr float ThrustTime = 0.6f;
    static constexpr float BackhandStrike = 1.32f;  // Seconds into the backhand clip at which the blow lands.
    static constexpr float ThrowStart = 0.25f;      // Seconds into the throw clip at which a throw enters it.
    static constexpr float HitStop = 0.09f;

    explicit UpperLayer(PlayerAvatar& avatar) : _avatar(avatar) {}

    int Upper = 0;
    float UpperWeight = 0.0f;
    float ActionLeft = 0.0f, ActionLen = 0.0f;
    bool ArmsFree = false;
    float Release = 0.0f;  // How far the arms are handed to the clip.
    float ActSpeed = 1.0f;
    float HitStopLeft = 0.0f;
    float HitLeft = 0.0f;
    float Recoil = 0.0f;
    float ThrustLeft = 0.0f;
    int Punches = 0, Swings = 0;
    double ShotAt = -10.0;
    int ShotsSinceReload = 0;
    bool XbowSpent = false;
    float ReloadLeft = -1.0f, ReloadTime = 1.0f;
    const ReloadClip* ReloadClipNow = nullptr;  // Kept for the gun, never owned here.
    Vector3 HitFrom = Vector3::Forward;
    double HitAt = -10.0;
    bool HitHead = false;
    int HitsRecent = 0;
    float HeadJolt = 0.0f;
    Vector3 JoltAxis;
    float FlinchLeft = 0.0f;
    Gesture GestureNow = Gesture::None;
    float GestureT = 0.0f, GestureLen = 0.0f;

    BowDraw& Bow() { return _bow; }
    const BowDraw& Bow() const { return _bow; }

    void PlayUpper(int state, float start, float speed, float duration, bool armsFree, float fade);
    void UpdateUpper(float dt, bool dead);
    // The aim amount while a bow is held, else the one given.
    float UpdateBow(float dt, bool aiming, float aim);
    void UpdateFlinch(float dt);
    void StartGesture(Gesture gesture, float length);
    void UpdateGesture(float dt);
    // The driver's countdown; the clip is let go once the reload is over.
    void UpdateReload(float dt);
    void CancelReload();

    void OnAttack(int swingIndex = -1);
    void OnStrikeContact();
    void OnShot();
    void CountShot() { ++ShotsSinceReload; }
    void OnLaunch();
    void OnReload();
    void OnHit(Vector3 at, bool head, bool heavy);
    void OnUse(Shared::FxKind kind);

    bool ActionRunning() const { return ActionLeft > 0.0f; }
    // An action moves the arms while it runs, and until the arms that it freed from the hold have eased back onto it.
    bool ActionMovesArms() const { return ActionRunning() || Release > 0.0f; }
    bool Reloading() const { return ReloadLeft >= 0.0f; }
    // Makes the reload and rack clips of a gun that are otherwise made at its first reload or draw.
    static void KeepClipsReady(ItemId item);

private:
    bool Has(int layer, int state) const;
    bool Alive() const;
    void Punch();
    void Swing(int index);
    void Thrust();
    void Stagger(int state);
    void PlayThrow();

    PlayerAvatar& _avatar;
    BowDraw _bow;
};

}  // namespace OstrelKethra::Client
