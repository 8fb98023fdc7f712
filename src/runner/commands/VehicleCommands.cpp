#include "runner/commands/VehicleCommands.h"

#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {

VehicleCommands::VehicleCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("vehicle spawn",
              [this](const ScriptLine& line) { _stage.Player().SendSpawnVehicle(VehicleKindOf(line.Word(2))); });
    table.Add("vehicle exit", [this](const ScriptLine&) { _stage.Player().SendExitVehicle(); });
    table.Add("vehicle enter", this, &VehicleCommands::Enter);
    table.Add("vehicle", [](const ScriptLine&) {});
}

void VehicleCommands::Enter(const ScriptLine& line) {
    const auto wanted = [&line](const ClientVehicle& vehicle) {
        return !line.Has(2) || vehicle.Kind == VehicleKindOf(line.Word(2));
    };
    const ClientVehicle* nearest = Find::Nth(Find::Vehicles(_stage.Player(), _stage.Feet(), wanted));
    if (!nearest) return _stage.Log("no vehicle to enter");
    _stage.Player().SendEnterVehicle(nearest->Id);
}

}  // namespace OstrelKethra::Client
