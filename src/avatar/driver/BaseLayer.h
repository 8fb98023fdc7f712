// What the body as a whole does on the base layer: ground locomotion, one-shots (stops, starts, looks, landings,
// staggers, pick-ups, get-ups), jumps and falls, swimming, knock-downs and deaths with room to fall.
#pragma once

#include <string_view>

#include "net/client/remote/RemotePlayer.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class BaseLayer {
public:
    // Diagnostic switches shared by every avatar.
    static inline bool ArmedClips = true;        // Rifle, pistol, grenade, drink and loot-kneel clips.
    static constexpr float GetUpSeconds = 1.6f;  // Of a get-up that nothing cuts short.

    explicit BaseLayer(PlayerAvatar& avatar) : _avatar(avatar) {}

    int Base = -1;  // The state last started; -1 for none.
    int Shot = 0;   // The running one-shot; 0 for none.
    float ShotLeft = 0.0f, ShotLen = 0.0f, ShotMinTime = 0.0f;
    bool ShotStill = false;  // Moving may cut it.
    bool Dead = false;
    float DeadTime = 0.0f;  // Since the death or the knock-down.
    int Death = 0;
    bool Knocked = false;
    bool KnockForward = false;
    float KnockYaw = 0.0f;
    Vector3 FallDir = Vector3::Forward;
    bool InAir = false;
    float AirTime = 0.0f, MinVy = 0.0f, Rising = 0.0f, Settled = 0.0f, Falling = 0.0f;
    float LandDip = 0.0f;  // 0..1, spent by the spine's landing crouch.
    float PrevStill = 0.0f;
    float IdleLookIn = 0.0f;  // Still time at which the next idle look starts.
    int Loco = 0;             // This avatar's own locomotion variant.
    bool Afresh = false;      // The next state starts at once, with nothing of what played before.

    void Start(int locoVariant, float phase);
    void CrossBase(int state, float fade);
    void PlayBase(int state, float fade, float speed, float duration, float start, bool cutOnMove,
                  float minTime = 0.0f);
    void UpdateBase(const RemotePlayer& body, float dt, float speed, bool knocked);
    // The state to rest in on the ground.
    int GroundState() const;
    bool RifleClips() const;
    bool PistolClips() const;
    bool OneShotRunning() const { return Shot != 0; }
    bool GettingUp() const;
    // 0..1 through the running gait cycle, or -1 during a fade and outside the gaits.
    float GaitPhase() const;
    // Forgets what played, so that the next drive starts clean.
    void Reset();
    void ScheduleIdleLook(float afterStill) { IdleLookIn = afterStill; }

    // Whether the body counts as airborne this frame. Rising and sinking count only off the ground: a body walking
    // up or down a hillside that the motor walks stays on its feet.
    bool Airborne(float dt);
    // Whether the driven feet stand on their support; false outside a world.
    bool OnGround() const;
    int PickDeath(bool crouched);
    bool Room(Vector3 direction, float length) const;

private:
    bool Has(int state) const;
    void UpdateDead(const RemotePlayer& body, float dt);
    void UpdateKnocked(float dt);
    void GetUp();
    void UpdateAir(float dt);
    void Land(float speed);
    bool KeepOneShot(float speed, float dt);
    bool StartGroundOneShot(float speed);

    PlayerAvatar& _avatar;
};

}  // namespace OstrelKethra::Client
