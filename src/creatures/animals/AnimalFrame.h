// What one animal's body is animated from in one step.
#pragma once

#include "creatures/animals/Knock.h"
#include "net/client/remote/RemoteAnimals.h"
#include "platform/math/Vector3.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

struct AnimalFrame {
    const RemoteAnimal& Animal;
    const GameClient& World;
    const HeightField& Field;
    KnockState Knock;
    Vector3 Eye;
    float Dt = 0.0f;
    float Now = 0.0f;  // On the game clock.

    float GroundAt(Vector3 point) const { return Field.Sample(point.X, point.Z); }

    // Of the ground that a body lying at this point rests on.
    Vector3 GroundNormalAt(Vector3 point) const {
        constexpr float Reach = 0.6f;
        const auto fall = [&](Vector3 along) {
            return GroundAt(point - along * Reach) - GroundAt(point + along * Reach);
        };
        return Vector3(fall(Vector3::Right), 2.0f * Reach, fall(Vector3::Forward)).Normalized();
    }
};

}  // namespace OstrelKethra::Client
