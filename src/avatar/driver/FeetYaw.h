// Where the feet point: the model faces the feet yaw while its parent faces the aim. Standing, the feet lag the aim
// and catch up with a turn in place; moving, the hips follow the way of travel; knocked down, the body turns to
// fall along the push. Yaws are world yaws in degrees.
#pragma once

#include "avatar/driver/HipCarry.h"
#include "hands/hold/HoldSpec.h"
#include "net/client/remote/RemotePlayer.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class FeetYaw {
public:
    static inline bool HipsToMove = true;  // The hips follow the way of travel.
    static inline bool Stance = true;      // An aimed gun stands the body sideways to the aim.
    static constexpr float HipYawMax = 65.0f;
    static constexpr float HipYawMaxAimed = 50.0f;
    static constexpr float BackBand = 8.0f;  // Straight back within it turns the hips not at all.
    static constexpr float StanceLong = 40.0f;
    static constexpr float StancePistol = 12.0f;

    explicit FeetYaw(PlayerAvatar& avatar) : _avatar(avatar) {}

    float Yaw = 0.0f;
    bool Set = false;
    float TurnFrom = 0.0f, TurnTo = 0.0f, TurnT = -1.0f, TurnDur = 0.0f, TurnStance = 0.0f;

    void UpdateFeetYaw(const RemotePlayer& body, float aimYaw, float speed, float dt, bool knocked);
    bool Turning() const { return TurnT >= 0.0f; }
    // Walking on just after a flick of the view: the eased velocity still lags the way the body goes.
    bool Flicking() const { return _carry.Flicking(); }
    // Flicked, or the view of late turning on beyond the way of travel: another's flick drawn over two of the
    // server's intervals shows as a flick only a few frames in, while the eased velocity already lags the view.
    bool ViewLeadsTravel() const { return !_carry.Steady(); }
    // Whether the body walked aside of its hips, as a sidestep, on the frame before that flick: the keys that move
    // it are the view's, so the flick leaves a walk ahead a walk ahead and a sidestep a sidestep.
    bool SidestepBeforeFlick() const;
    // False where the keys have just changed the way of travel to one that does not lie aside of where the hips stand
    // to it: the eased velocity swings round through the ways between, and the hips after it, so that for a moment a
    // walk that goes back or ahead reads as aside of the hips.
    bool SidestepByKeys() const { return _sidestepByKeys; }
    // The keys have changed the way of travel, and the eased velocity is still coming round to it.
    bool KeysTurning() const { return _keysTurning; }
    // The same, or the hips still swinging round after the velocity to where they stand to the new way: they ease
    // toward it, and lag the velocity as it lags the keys.
    bool HipsComingRound() const { return _keysTurning || _hipsComingRound; }
    void StopTurn() { TurnT = -1.0f; }
    void Reset() { Set = false; }

    // How far the hips turn toward a way of travel `rel` degrees off the aim.
    static float HipYaw(float rel, bool aimed);

private:
    void Moving(float aimYaw, float speed, float dt);
    // Degrees off the aim that the hips turn to for a way of travel `rel` degrees off it at `speed`.
    float HipsFor(float rel, float speed) const;
    // Follows a change of the way of travel by the keys until the eased velocity, whose way is now `travel`, has come
    // round to it.
    void FollowKeys(float aimYaw, float travel);
    // Degrees that the hips' angle to the aim, `offset`, moves by toward `hips` in `dt` seconds.
    float HipsEased(float offset, float hips, float dt) const;
    void Standing(float aimYaw, float dt);
    void StartTurn(float aimYaw, float stance, float difference);
    void Knocked(const RemotePlayer& body, float dt);
    float StanceOffset() const;
    // The way of travel that the hips keep to just after a flick, the velocity's now being `travel` at `speed`.
    float TravelAfterFlick(float aimYaw, float travel, float speed) const;
    // 0 while the body still moves as fast as before the flick, rising to 1 as it slows to `HalfSpeed` of that.
    float RunDown(float speed) const;

    PlayerAvatar& _avatar;
    HipCarry _carry;
    // Of the hips from the way of travel, and of that way from the aim, while the view last kept with it.
    float _hipsOffTravel = 0.0f, _travelOffAim = 0.0f;
    float _steadySpeed = 0.0f;  // m/s, at that time.
    bool _keysTurning = false, _sidestepByKeys = true, _hipsComingRound = false;
};

}  // namespace OstrelKethra::Client
