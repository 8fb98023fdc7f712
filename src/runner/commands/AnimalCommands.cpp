#include "runner/commands/AnimalCommands.h"

#include "base/Numbers.h"
#include "creatures/animals/AnimalHitDebug.h"
#include "creatures/animals/AnimalView.h"
#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"
#include "settings/Convert.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {

AnimalCommands::AnimalCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("spawnanimal",
              [this](const ScriptLine& line) { _stage.Player().SendAdminAnimal(line.Member<AnimalKind>(1)); });
    table.Add("hitboxes", [](const ScriptLine& line) { AnimalHitDebug::On = !line.Has(1) || line.Flag(1); });
    table.Add("aclip", [this](const ScriptLine& line) {
        AnimalView::ForceClip = line.Is(1, "off") ? "" : line.Name(1);
        _stage.Log("aclip {}", AnimalView::ForceClip);
    });
    table.Add("aimanimal", this, &AnimalCommands::AimAnimal);
}

// Turns the view to a part of the nearest animal, where it stands on the ground: "aimanimal [KIND/any]
// [head/leg/body]".
void AnimalCommands::AimAnimal(const ScriptLine& line) {
    const std::string kind = line.Name(1, "any");
    const std::string partWord = line.Name(2, "body");
    const GameClient& client = _stage.Player();
    const Vector3 eye = _stage.Eye();

    const RemoteAnimal* nearest = nullptr;
    float nearestSq = MaxFloat;
    for (const auto& [id, animal] : client.Animals) {
        if (!animal->Visible || animal->Dead() || (kind != "any" && NameOf(animal->Kind) != kind)) continue;
        const float distanceSq = (ToVector3(animal->Position()) - eye).LengthSq();
        if (distanceSq >= nearestSq) continue;
        nearest = animal.get();
        nearestSq = distanceSq;
    }
    if (!nearest) {
        _stage.Log("aimanimal: no animal");
        return;
    }

    const AnimalHitPart part = partWord == "head"  ? AnimalHitPart::Head
                               : partWord == "leg" ? AnimalHitPart::Leg
                                                   : AnimalHitPart::Body;
    const AnimalBody body{.Kind = nearest->Kind,
                          .Id = nearest->Id,
                          .Male = nearest->Male(),
                          .Pose = AnimalHits::PoseOf(nearest->Dead(), nearest->Knocked(), nearest->State),
                          .Root = nearest->Position(),
                          .Yaw = nearest->Yaw};
    const Vec3 centre = AnimalHits::PartCentre(body.Kind, body.Id, body.Male, body.Pose, part);
    const Vector3 point = ToVector3(AnimalHits::ToWorldOnGround(client.Field.get(), body, centre));
    _stage.LookFrom(eye, point);
    _stage.Log("aimanimal {} {} {} at {} m, hp {}", NameOf(nearest->Kind), nearest->Id, partWord,
               Fixed((point - eye).Length(), 1), Fixed(nearest->Health, 2));
}

}  // namespace OstrelKethra::Client
