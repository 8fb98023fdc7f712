/*
 * Gives script commands their hold on the running game: where the player stands and looks, and
 * what goes into the report. Positions and terrain are read through Player(), which throws once
 * the root is out of the game, so the methods built on it need no null checks of their own. Aiming
 * runs the other way, into the root's controls and the client together. DeepWater and LogPos also
 * report what they find.
 */
#include "runner/stage/Stage.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Node.h"
#include "runner/script/ScriptLine.h"
#include "screens/Hud.h"
#include "settings/Convert.h"
#include "settings/ScriptHooks.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/Swim.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// 360 / 72 puts the directions 5 degrees apart.
constexpr int SearchDirections = 72;
// The bound limits X and Z themselves; the reach limits the distance from the player.
constexpr float SearchStep = 2.0f, SearchReach = 400.0f, SearchBound = 395.0f;

}  // namespace

GameClient& Stage::Player() const {
    if (!Root.InGame()) throw ScriptError("the player is not in the world");
    return *Root.Client;
}

// Player() is called for its throw alone, before the view is dereferenced.
WorldView& Stage::View() const {
    Player();
    return *Root.View;
}

Hud& Stage::Hud() const {
    return *Root.GetNode()->GetComponent<Client::Hud>();
}
Vector3 Stage::Feet() const {
    return ToVector3(Player().RenderPos());
}
Vector3 Stage::Eye() const {
    return Feet() + Vector3::Up * View().EyeHeight();
}

// Only the yaw counts, with 0 passed for the pitch. The height is the terrain's at the new point,
// so the player's own height drops out.
Vector3 Stage::Ahead(float distance) const {
    const Vector3 point = Feet() + ToVector3(Aim::Direction(Player().Yaw, 0.0f)) * distance;
    return point.WithY(Player().Field->Sample(point.X, point.Z));
}

// The root hands the controls' look to the client only in its next frame, and a round fired in this one leaves along
// the client's.
void Stage::Look(float yaw, float pitch) const {
    Root.Controls.Yaw = yaw;
    Root.Controls.Pitch = pitch;
    if (Root.Client) Root.Client->SetAim(yaw, pitch);
}

// Pitch is negative upwards: a point 3 m higher and 3 m away in plan gives -45.
void Stage::LookFrom(Vector3 eye, Vector3 point) const {
    const Vector3 line = point - eye;
    Look(line.Yaw(), -Atan2Deg(line.Y, line.Flat().Length()));
}

// Walks outwards along each direction and keeps the closest sample that is deep enough. If there
// is none, the player's own place in plan is returned and the reported distance is still MaxFloat.
Vector3 Stage::DeepWater(float depth) const {
    Vector3 found = Feet().Flat();
    float nearest = MaxFloat;
    // A hit at the first step ends the search, since no sample can be nearer.
    for (int index = 0; index < SearchDirections && nearest > SearchStep; ++index) {
        const Vector3 direction =
            ToVector3(Aim::Direction(static_cast<float>(index) * 360.0f / SearchDirections, 0.0f));
        // Bounded by the best distance so far, so a later hit is nearer: after one at 40 m, the
        // other directions are tried only up to 38 m. A hit also ends its own direction.
        for (float distance = SearchStep; distance < Min(SearchReach, nearest); distance += SearchStep) {
            const Vector3 point = Feet().Flat() + direction * distance;
            if (std::abs(point.X) > SearchBound || std::abs(point.Z) > SearchBound) break;
            // Ground exactly at the asked depth does not count; it must lie lower.
            if (Player().Field->Sample(point.X, point.Z) >= GameConfig::SeaLevel - depth) continue;
            found = point;
            nearest = distance;
        }
    }
    Log("deep water ({} m) at {} {}, {} m away", depth, Fixed(found.X, 1), Fixed(found.Z, 1), Fixed(nearest, 0));
    return found;
}

void Stage::LogPos(std::string_view name) const {
    const GameClient& player = Player();
    const MotorState& motor = player.Motor;
    Log("pos {}: {} {} {} ground {} grounded {} swim {} breath {} hp {}", name, Fixed(motor.X, 2), Fixed(motor.Y, 2),
        Fixed(motor.Z, 2), Fixed(player.World->GroundHeight(motor.X, motor.Z, motor.Y), 2), FormatBool(motor.Grounded),
        FormatBool(motor.Swimming), Fixed(Swim::Breath(motor), 2), Fixed(player.Hp, 0));

    // As the player's client knows the bot, not as the bot knows itself; unknown there, it adds
    // nothing to the line.
    const RemotePlayer* bot = Bot.AsSeen();
    const std::string botText =
        bot ? fmt::format(" bot {} {} {} swim {} under {}", Fixed(bot->X, 1), Fixed(bot->Y, 2), Fixed(bot->Z, 1),
                          FormatBool(bot->Swimming), FormatBool(bot->Underwater))
            : "";
    const Controls& input = Root.Controls;
    Log("   input {} {} sprint {} crouch {} walking {} yaw {} pitch {}{}", Fixed(input.MoveX, 1), Fixed(input.MoveZ, 1),
        FormatBool(input.Sprint), FormatBool(input.Crouch()), FormatBool(Script.Walking), Fixed(input.Yaw, 0),
        Fixed(input.Pitch, 0), botText);
}

}  // namespace OstrelKethra::Client
