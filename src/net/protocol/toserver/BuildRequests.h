// What a client sends to build, and to work doors, cupboards and turrets.
#pragma once

#include "net/protocol/Operations.h"
#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared::ToServer {

struct Build {
    static constexpr C2S Type = C2S::Build;
    StructureKind Kind = StructureKind::None;
    Vec3 Point{};  // Where the player aims.
    std::uint8_t Facing = 0;

    void Transfer(Wire& wire) { wire(Kind, Point, Facing); }
};

// The server finds the piece along the look.
struct Hammer {
    static constexpr C2S Type = C2S::Hammer;
    HammerOp Op = HammerOp::Repair;
    BuildGrade Grade = BuildGrade::Straw;  // The target of an upgrade.
    float Yaw = 0.0f, Pitch = 0.0f;

    void Transfer(Wire& wire) { wire(Op, Grade, Yaw, Pitch); }
};

struct DoorHold {
    static constexpr C2S Type = C2S::DoorHold;
    int Door = 0;
    DoorHoldPhase Phase = DoorHoldPhase::Start;
    std::int16_t Code = -1;  // -1 when none was entered.

    void Transfer(Wire& wire) { wire(Door, Phase, Code); }
};

struct DoorCode {
    static constexpr C2S Type = C2S::DoorCode;
    int Door = 0;
    std::int16_t Code = -1;  // -1 removes the code.

    void Transfer(Wire& wire) { wire(Door, Code); }
};

struct CupboardOp {
    static constexpr C2S Type = C2S::CupboardOp;
    int Cupboard = 0;
    Shared::CupboardOp Op = Shared::CupboardOp::Authorize;

    void Transfer(Wire& wire) { wire(Cupboard, Op); }
};

struct TurretOp {
    static constexpr C2S Type = C2S::TurretOp;
    int Turret = 0;
    Shared::TurretOp Op = Shared::TurretOp::Power;
    bool On = false;

    void Transfer(Wire& wire) { wire(Turret, Op, On); }
};

}  // namespace OstrelKethra::Shared::ToServer
