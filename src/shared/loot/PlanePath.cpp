/*
 * Turns a flight path into a heading angle and into eight floats on the wire. One array of member
 * pointers drives both Write and Read, so the two cannot differ in their order of fields.
 */
#include "shared/loot/PlanePath.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float PlanePath::*WireOrder[] = {&PlanePath::X0,     &PlanePath::Z0,       &PlanePath::DirX,
                                           &PlanePath::DirZ,   &PlanePath::Altitude, &PlanePath::Speed,
                                           &PlanePath::DropAt, &PlanePath::Duration};

}  // namespace

float PlanePath::Yaw() const {
    // With X as the first argument, 0 degrees faces +Z and 90 faces +X.
    return std::atan2(DirX, DirZ) * 180.0f / Pi;
}

void PlanePath::Write(ByteWriter& writer) const {
    for (const auto field : WireOrder) writer.PutF32(this->*field);
}

PlanePath PlanePath::Read(ByteReader& reader) {
    PlanePath path;
    for (const auto field : WireOrder) path.*field = reader.GetF32();
    return path;
}

}  // namespace OstrelKethra::Shared
