// Appends single records, for a server that streams a message out of its own tables.
#pragma once

#include "net/protocol/ToClient.h"

namespace OstrelKethra::Shared {

inline void WriteStructure(ByteWriter& writer, const Structure& structure, float editSecondsLeft) {
    WriteRecord(writer, ToClient::StructureRecord::Of(structure, editSecondsLeft));
}

inline void WriteStructureUpdate(ByteWriter& writer, const Structure& structure, float editSecondsLeft) {
    WriteRecord(writer, ToClient::StructureUpdate::Of(structure, editSecondsLeft));
}

inline void WriteAnimal(ByteWriter& writer, const ToClient::AnimalEntry& entry) {
    WriteRecord(writer, entry);
}
inline void WriteVehicleEntry(ByteWriter& writer, const ToClient::VehicleEntry& entry) {
    WriteRecord(writer, entry);
}

namespace GuardRules {
inline void Write(ByteWriter& writer, const ToClient::GuardEntry& entry) {
    WriteRecord(writer, entry);
}
}  // namespace GuardRules

namespace TurretRules {
inline void Write(ByteWriter& writer, const ToClient::TurretEntry& entry) {
    WriteRecord(writer, entry);
}
}  // namespace TurretRules

}  // namespace OstrelKethra::Shared
