/*
 * Handles the words that spawn animals, show their hit boxes, force a clip, aim at an animal and
 * count carcasses. AimAt turns the view once and leaves a KeepAim callback on the stage, through
 * which KeepOn turns it again as the animal moves.
 */
#include "runner/commands/AnimalCommands.h"

#include <algorithm>

#include "creatures/animals/AnimalHitDebug.h"
#include "creatures/animals/AnimalView.h"
#include "net/client/GameClient.h"
#include "runner/stage/AnimalAim.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {
namespace {

constexpr float CarcassReach = 30.0f;

}  // namespace

AnimalCommands::AnimalCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("spawnanimal",
              [this](const ScriptLine& line) { _stage.Player().SendAdminAnimal(line.Member<AnimalKind>(1)); });
    // The word alone switches the boxes on; a flag after it decides otherwise.
    table.Add("hitboxes", [](const ScriptLine& line) { AnimalHitDebug::On = !line.Has(1) || line.Flag(1); });
    table.Add("aclip", [this](const ScriptLine& line) {
        AnimalView::ForceClip = line.Is(1, "off") ? "" : line.Name(1);
        _stage.Log("aclip {}", AnimalView::ForceClip);
    });
    table.Add("aimanimal", [this](const ScriptLine& line) { AimAt(line.Name(1, "any"), line.Name(2, "body")); });
    table.Add("carcasses", [this](const ScriptLine& line) { CountCarcasses(line.Name(1, "any")); });
}

void AnimalCommands::AimAt(const std::string& kind, const std::string& part) const {
    const Vector3 eye = _stage.Eye();
    const RemoteAnimal* animal = NearestLivingAnimal(_stage.Player(), eye, kind);
    if (!animal) return _stage.Log("aimanimal: no animal");
    // Any word but "head" and "leg" aims at the body.
    const AnimalHitPart aimed = part == "head"  ? AnimalHitPart::Head
                                : part == "leg" ? AnimalHitPart::Leg
                                                : AnimalHitPart::Body;
    const Vector3 point = PartOnGround(_stage.Player(), *animal, aimed);
    _stage.LookFrom(eye, point);
    // Keeps the id and not the pointer, because the animal may be gone from the client when the
    // callback runs; KeepOn looks it up again.
    _stage.KeepAim = [this, id = animal->Id, aimed] { KeepOn(id, aimed); };
    _stage.Log("aimanimal {} {} {} at {} m, hp {}", NameOf(animal->Kind), animal->Id, part,
               Fixed((point - eye).Length(), 1), Fixed(animal->Health, 2));
}

void AnimalCommands::KeepOn(int id, AnimalHitPart part) const {
    const RemoteAnimal* animal = _stage.Player().FindAnimal(id);
    // For an animal that is gone, hidden or dead the view stays where it was.
    if (animal && animal->Visible && !animal->Dead())
        _stage.LookFrom(_stage.Eye(), PartOnGround(_stage.Player(), *animal, part));
}

void AnimalCommands::CountCarcasses(const std::string& kind) const {
    const Vector3 feet = _stage.Feet();
    const auto count = std::ranges::count_if(_stage.Player().Animals, [&](const auto& entry) {
        const RemoteAnimal& animal = *entry.second;
        // "any" matches each kind, another word must equal the kind's name exactly, and a carcass
        // at just 30 m still counts.
        return animal.Visible && animal.Dead() && (kind == "any" || NameOf(animal.Kind) == kind) &&
               Vector3::Distance(PositionOf(animal), feet) <= CarcassReach;
    });
    _stage.Log("carcasses {}: {}", kind, count);
}

}  // namespace OstrelKethra::Client
