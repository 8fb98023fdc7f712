// The answer of a build check: where the piece would go, and why it may not.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "shared/core/Vec3.h"
#include "shared/world/building/GridCell.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

struct Structure;

// clang-format off
OSTREL_ENUM(BuildResult, std::uint8_t,
    Ok, NoFoundation, Occupied, BadGround, NoSupport, NoDoorway, TooFar, Blocked, Overlap, TooHigh, Unstable,
    TooSteep, TooDeep, NeedShore, GroundHigh, NoWindow, NoWallBelow);
// clang-format on

// The fields mean what those of `Structure` do.
struct Placement {
    StructureKind Kind = StructureKind::None;
    int Cx = 0;
    int Cz = 0;
    std::uint8_t Edge = 0;
    std::uint8_t Level = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    int Stability = 0;
    std::uint8_t Note = 0;  // Why a foundation is not level with its neighbours.
    std::uint8_t Lock = 0;

    Vec3 Position() const { return {X, Y, Z}; }
    PlanVec Plan() const { return {X, Z}; }
    GridCell Cell() const { return {Cx, Cz}; }

    void MoveTo(GridCell cell, PlanVec point);
    // To the centre of the cell.
    void MoveTo(GridCell cell) { MoveTo(cell, cell.Centre()); }

    // A straw piece standing here, with no id, owner or hit points yet.
    Structure ToStructure() const;
};

namespace Build {

inline constexpr std::uint8_t NoteNone = 0;
inline constexpr std::uint8_t NoteGroundHigh = 1;
inline constexpr std::uint8_t NoteLegsShort = 2;

std::string_view ResultText(BuildResult result);
std::string_view NoteText(std::uint8_t note);

}  // namespace Build
}  // namespace OstrelKethra::Shared
