/*
 * Projects each player's label point to the screen and draws the name there, then marks the team
 * mates who have no visible body. Strangers must be near and in plain sight, while mates show at
 * any distance and through walls. DrawNameTags does the first pass and ends by calling DrawMates,
 * which works from the positions in the client's Mates instead of from bodies. Both build the text
 * that follows a name in the shared _text.
 */
#include "screens/overlay/NameTags.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "screens/widgets/TextFit.h"
#include "shared/world/collision/CollisionWorld.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// Hides strangers beyond it; for a mate it is where the distance begins to be written.
constexpr float TagRange = 45.0f;
constexpr double MateFresh = 3.0;

}  // namespace

void NameTags::DrawNameTags() {
    const Camera* camera = _root.View ? _root.View->Cam() : nullptr;
    if (!camera) return;
    const GameClient& client = *_root.Client;
    const Vector3 eyeVector = camera->GetNode()->Position();
    const Vec3 eye{eyeVector.X, eyeVector.Y, eyeVector.Z};
    const float now = Time::UnscaledNow(), u = _ui.U;
    const std::string team = "<color=#" + Palette::TeamCol.ToHexRgb() + ">",
                      accent = "<color=#" + Palette::Accent.ToHexRgb() + ">";
    const GuiStyle& style = _ui.Styles.Small;
    for (const auto& [id, player] : client.Players) {
        if (id == client.MyId || !player->Visible || player->Dead) continue;
        const Vector3 point = _root.View->LabelPoint(*player);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // A point behind the camera would still project onto the screen, so it is dropped.
        if (screen.Z <= 0.0f) continue;
        const Vec3 tag{point.X, point.Y, point.Z};
        const float distance = (tag - eye).Length();
        const bool mate = client.IsTeammate(id);
        // The checks run from cheap to dear: the sight test is asked only for strangers within
        // range.
        if (!mate && (distance > TagRange || _state.TagSights.Occluded(client, id, eye, tag, now))) continue;
        VoiceChannel heardOn{};
        const bool speaking = _state.Voice && _state.Voice->IsSpeaking(id, heardOn);
        // Screen points count up from the bottom and the GUI counts down from the top.
        const float y = _ui.Height - screen.Y;
        const std::string name = RichText::Escape(player->Name);
        // A name too long for its tag is cut short on its one line, its colour and what follows it kept.
        if (mate) {
            // The closing tag goes in the suffix, which the fitting keeps, so a shortened name
            // cannot leave its colour open.
            _text = "</color>";
            if (distance > TagRange)
                fmt::format_to(std::back_inserter(_text), "  <color=#c4c8cc>{} м</color>", RoundToInt(distance));
            const Rect box{screen.X - 140.0f * u, y - 15.0f * u, 280.0f * u, 30.0f * u};
            Paint::Shadowed(box, TextFit::NameFirst(style, speaking ? accent : team, name, _text, box.Width).Text,
                            style, 0.8f);
        } else {
            const Rect box{screen.X - 100.0f * u, y - 15.0f * u, 200.0f * u, 30.0f * u};
            const std::string_view close = speaking ? "</color>" : "";
            Paint::Shadowed(box, TextFit::NameFirst(style, speaking ? accent : "", name, close, box.Width).Text, style);
        }
    }
    DrawMates(eye, now);
}

// Uses the view and camera unchecked; DrawNameTags has already returned if either is missing.
void NameTags::DrawMates(Vec3 eye, float /*now*/) {
    const GameClient& client = *_root.Client;
    if (!client.Team) return;
    const Camera* camera = _root.View->Cam();
    const float u = _ui.U;
    // The arrow and line break are part of the lead-in, so cutting a long name leaves them whole.
    const std::string team = "<color=#" + Palette::TeamCol.ToHexRgb() + ">▼\n";
    const GuiStyle& style = _ui.Styles.Small;
    for (const GroupMember& member : client.Team->Members) {
        if (member.Id == client.MyId || !member.Online) continue;
        // A visible body is left to the loop in DrawNameTags, which avoids a second tag.
        if (const auto body = client.Players.find(member.Id); body != client.Players.end() && body->second->Visible)
            continue;
        const auto mate = client.Mates.find(member.Id);
        // Old positions are dropped: at clock 100.0 a stamp of 96.5 is 3.5 old and gets no marker.
        if (mate == client.Mates.end() || client.Clock - mate->second.Stamp > MateFresh) continue;
        const Vec3 point{mate->second.X, mate->second.Y + 2.0f, mate->second.Z};
        const Vector3 screen = camera->WorldToScreenPoint({point.X, point.Y, point.Z});
        if (screen.Z <= 0.0f) continue;
        _text = fmt::format("</color>  <color=#c4c8cc>{} м</color>", RoundToInt((point - eye).Length()));
        if (mate->second.Dead) _text += " <color=#ff8a7a>†</color>";
        const Rect box{screen.X - 140.0f * u, _ui.Height - screen.Y - 26.0f * u, 280.0f * u, 40.0f * u};
        Paint::Shadowed(box, TextFit::NameFirst(style, team, RichText::Escape(member.Name), _text, box.Width).Text,
                        style, 0.7f);
    }
}

}  // namespace OstrelKethra::Client
