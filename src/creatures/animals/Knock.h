// An animal run over by a vehicle lies, gets up and limps for a while. Times are seconds on the game clock.
#pragma once

#include <optional>

#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct RemoteAnimal;
}

namespace OstrelKethra::Client {

struct Knock {
    float At = 0.0f;
    float Lie = 0.0f;
    float Up = 0.0f;
    float Limp = 0.0f;
    float Side = 1.0f;  // +1 when it was pushed over to its right, else -1.

    float Severity() const;  // 0..1.
    float Duration() const { return Lie + Up + Limp; }
};

// Where an animal is in its knock-down at one moment.
struct KnockState {
    // `record` is null when the server announced none. A dead animal is past all this.
    static KnockState Of(const RemoteAnimal& animal, const Knock* record, float now);

    std::optional<Knock> Record;  // Only while it drives the body.
    float Elapsed = 0.0f;         // Since the record's start.
    bool Knocked = false;
    bool Rising = false;
    float Limp = 0.0f;  // 0..1.

    bool Down() const { return Record && Elapsed < Record->Lie; }
    bool Risen() const { return Record && Elapsed >= Record->Lie + Record->Up; }
};

// One moment of getting up. All but the wobble are 0..1.
struct RisePose {
    float Side = 0.0f;      // How far it still lies on its flank.
    float FrontLow = 0.0f;  // How far the chest, and the haunch, are still on the ground.
    float HindLow = 0.0f;
    float Stumble = 0.0f;
    float Wobble = 0.0f;
};

RisePose Rise(const Knock& knock, float elapsed);

}  // namespace OstrelKethra::Client
