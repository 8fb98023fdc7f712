// The records of other people and their machines: players, the warehouse's guards and auto-turrets.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"
#include "shared/defenders/GuardRules.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Shared {

// A plain record: a view may make one of its own to drive an avatar with.
struct RemotePlayer {
    struct Sample {
        double Time = 0.0;
        Vec3 Pos;
        float Yaw = 0.0f, Pitch = 0.0f;
        std::uint8_t Flags = 0;  // SnapFlags.
    };

    int Id = 0;
    std::string Name{};
    bool Bot = false;
    ItemId Held = ItemId::None;
    std::array<ItemId, 5> Wear{};
    int GearVersion = 0;  // Rises whenever `Wear` is sent.

    bool Visible = false;
    double LastSeen = 0.0;
    std::vector<Sample> Samples{};

    // This frame's pose. The yaw is not wrapped.
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    float Yaw = 0.0f, Pitch = 0.0f;
    bool Crouched = false, Dead = false, Swimming = false, Underwater = false;
    bool Knocked = false, Aiming = false, Wounded = false;
    float KnockDirX = 0.0f, KnockDirZ = 0.0f;

    // The way it moves as drawn this frame, in m/s, where that is not along the line between its samples: while its
    // way keeps its angle to its view as that turns. Anywhere else, and for a view's own record, its motion is read off
    // the positions that it is driven through.
    std::optional<Vec3> Motion{};
    // The newest sample that the drawn moment has left behind: the way the body came to the two it is drawn between.
    Sample Passed{.Time = -std::numeric_limits<double>::infinity()};

    Vec3 Position() const { return {X, Y, Z}; }
};

using RemotePlayerPtr = std::shared_ptr<RemotePlayer>;

struct RemoteGuard {
    int Id = 0;
    RemotePlayerPtr Body{};  // Its id is the guard's source of effects; of the flags it shows only Crouched and Dead.
    GuardState State = GuardState::Patrol;
    float Health = 1.0f;  // 0..1.
    bool Hurt = false, Aiming = false;
};

struct RemoteTurret {
    int Id = 0;  // Of its structure.
    std::uint8_t Flags = 0;
    double LastSeen = 0.0;

    // As drawn: it eases from the first aim at the first time to the second at the second.
    float Yaw = 0.0f, Pitch = 0.0f;
    float Yaw0 = 0.0f, Pitch0 = 0.0f, Yaw1 = 0.0f, Pitch1 = 0.0f;
    double T0 = 0.0, T1 = -1.0;

    bool HasTarget() const { return (Flags & TurretRules::NetTarget) != 0; }
    bool Warning() const { return (Flags & TurretRules::NetWarn) != 0; }
    bool NoAmmo() const { return (Flags & TurretRules::NetNoAmmo) != 0; }
};

}  // namespace OstrelKethra::Shared
