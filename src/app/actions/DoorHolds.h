// The two things done to a door by holding: unlocking it with a code, and opening the lock menu of one's own.
#pragma once

#include <optional>

namespace OstrelKethra::Client {

class AimTargets;
class Notices;
class PlayState;

class DoorHolds {
public:
    // `keypad` when the keypad's button holds it, rather than the use key.
    void DoorHoldStart(int door, int code, bool keypad);
    void DoorHoldRelease();
    bool DoorHolding() const { return _unlock.has_value(); }
    float DoorHoldProgress() const;

    void OpenDoorMenu();
    bool ManageHolding() const { return _manageStart && !_manageFired; }
    float ManageHoldProgress() const;

protected:
    DoorHolds(const PlayState& play, Notices& notices, const AimTargets& aim)
        : _play(play), _notices(notices), _aim(aim) {}

    void UpdateDoorHold();
    void UpdateManageHold();
    void ForgetHolds();

private:
    struct Unlock {
        int Door = 0;
        int Code = 0;
        bool OnKeypad = false;
        float Start = 0.0f;
    };

    int HeldDoor() const;

    const PlayState& _play;
    Notices& _notices;
    const AimTargets& _aim;
    std::optional<Unlock> _unlock;
    std::optional<float> _manageStart;
    bool _manageFired = false;
};

}  // namespace OstrelKethra::Client
