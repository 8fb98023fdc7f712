// A body in a vehicle seat: the vehicle places it, it holds nothing, and its pose follows the seat's turning, surge
// and lean. Also the swimmer's lift to the water line and its bob, which the own camera uses too.
#pragma once

#include "avatar/driver/SwimSettle.h"
#include "net/client/remote/RemotePlayer.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class SeatedDrive {
public:
    static constexpr float SwimShoulders = -0.05f;  // Metres below the water line.
    static constexpr float SwimIncline = 24.0f;     // Degrees of the torso above horizontal, swimming along.

    explicit SeatedDrive(PlayerAvatar& avatar) : _avatar(avatar) {}

    Handle<Node> Seat;
    int SeatIndex = 0;
    float SeatYawRate = 0.0f;  // Degrees per second.
    float SeatLean = 0.0f;     // Degrees.
    float SeatSurge = 0.0f;    // m/s².
    float SwimInc = 0.0f;
    float SwimLift = 0.0f;

    bool Seated() const { return Seat.Get() != nullptr; }
    void Drive(const RemotePlayer& body, Node& seat, int seatIndex, float dt, Vector3 camera, bool mobile);
    void Leave();
    void Sit() const;
    // Lifts a swimmer so that its shoulders float at the water line, tilting a moving one toward its incline.
    void SwimLine(float weight, Vector3 forward, Vector3 right);
    // Metres of a swimmer's bob: idle sines that turn into the stroke's rhythm as it moves 0..1.
    static float SwimBob(float time, int id, float move);
    float HeadOverWater() const;

private:
    void TrackSeat(Node& seat, float dt);

    PlayerAvatar& _avatar;
    Quaternion _seatPrev;
    Vector3 _seatPrevPos;
    Vector3 _seatVel;
    SwimSettle _swimSettle;
};

}  // namespace OstrelKethra::Client
