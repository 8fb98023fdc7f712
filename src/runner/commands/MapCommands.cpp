/*
 * Registers the map, minimap and marks words and carries them out on the player's client, the bot
 * and the HUD. Map reads the first argument to choose an action, and the positions it needs go
 * through Coordinate, so marks, bot goals and views take the same "~" offsets. MarksCommands is a
 * separate family that logs the sound marks on screen and sends admin requests. Words that need
 * the bot ask for its link at each use, because there may be none.
 */
#include "runner/commands/MapCommands.h"

#include "app/GameRoot.h"
#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "screens/map/MapView.h"
#include "screens/overlay/SoundMarks.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MeZoom = 3.0f;
constexpr float BotNearMetres = 15.0f;

}  // namespace

MapCommands::MapCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("minimap", [](const ScriptLine& line) {
        Settings::Hud.MiniMap = line.Integer(1);
        // Without a second number the earlier scale stays, so "minimap 1" changes just the switch.
        if (line.Has(2)) Settings::Hud.MiniMapScale = line.Number(2);
    });
    table.Add("map", this, &MapCommands::Map);
}

// Callers must put x at an even word and z at the odd one after it. With the player at x 100, z
// 40, "map mark ~5 ~-3" gives 105 from word 2 and 37 from word 3; without the "~" the numbers are
// taken as they stand.
float MapCommands::Coordinate(const ScriptLine& line, int index) const {
    const std::string& word = line.Word(index);
    if (!word.starts_with('~')) return line.Number(index);
    const std::optional<float> offset = ParseFloat(std::string_view(word).substr(1));
    if (!offset) throw ScriptError(line.Text() + ": a number after ~");
    const GameClient& player = _stage.Player();
    return *offset + (index % 2 == 0 ? player.RenderX : player.RenderZ);
}

void MapCommands::Map(const ScriptLine& line) {
    if (!line.Has(1)) return;
    const std::string& word = line.Word(1);
    GameClient& player = _stage.Player();
    if (word == "open") return _stage.Hud().OpenMap();
    if (word == "close") return _stage.Hud().CloseMap();
    if (word == "mark") return player.SendMapMark(Coordinate(line, 2), Coordinate(line, 3));
    if (word == "clear") return player.SendClearMapMark();
    if (word == "botmark") {
        // The "~" offsets still count from the player here, not from the bot.
        if (GameClient* bot = _stage.Bot.Link()) bot->SendMapMark(Coordinate(line, 2), Coordinate(line, 3));
        return;
    }
    if (word == "botgo") return _stage.Bot.SetGoal(Vector3{Coordinate(line, 2), 0.0f, Coordinate(line, 3)});
    if (word == "view") return View(line);
    _stage.Log("map: unknown {}", word);
}

void MapCommands::View(const ScriptLine& line) {
    MapView& map = *_stage.Hud().Map;
    if (line.Is(2, "me")) {
        const GameClient& player = _stage.Player();
        return map.SetMapView(player.RenderX, player.RenderZ, line.Number(3, MeZoom));
    }
    // The two coordinates fill words 2 and 3, so the zoom moves to word 4, while after "me" it is
    // word 3.
    map.SetMapView(Coordinate(line, 2), Coordinate(line, 3), line.Number(4, 1.0f));
}

MarksCommands::MarksCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("marks", this, &MarksCommands::Marks);
    table.Add("killanimals", [this](const ScriptLine&) { _stage.Player().SendAdmin(AdminOp::KillAnimals); });
    table.Add("botnear", this, &MarksCommands::BotNear);
}

void MarksCommands::Marks(const ScriptLine& line) {
    // The cast gives null both when there are no marks and when they are of another type, so one
    // check covers both.
    const auto* marks = GameAudio::I ? dynamic_cast<const SoundMarks*>(GameAudio::I->Marks) : nullptr;
    if (!marks) return _stage.Log("marks: no sound marks");
    _stage.Log("marks {}: claw {} paw {} step {} shot {} hp {:.0f}", line.Name(1),
               marks->ThreatCount(ThreatMarks::Cue::Claw), marks->ThreatCount(ThreatMarks::Cue::Paw),
               marks->SoundCount(SoundCat::Step), marks->SoundCount(SoundCat::Shot), _stage.Player().Hp);
}

void MarksCommands::BotNear(const ScriptLine& line) {
    GameClient* bot = _stage.Bot.Link();
    if (!bot) return _stage.Log("botnear: no bot");
    const float distance = line.Number(1, BotNearMetres);
    const GameClient& player = _stage.Player();
    const float yaw = _stage.Root.Controls.Yaw;
    // Subtracting the view direction puts the bot behind the player: at yaw 0 with the player at x
    // 100, z 40, the default 15 m gives x 100, z 25.
    bot->SendAdminTeleport(player.RenderX - distance * SinDeg(yaw), player.RenderZ - distance * CosDeg(yaw));
}

}  // namespace OstrelKethra::Client
