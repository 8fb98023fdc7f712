/*
 * Checks each incoming frame, finds the speaker's group once and offers the frame to everyone else
 * online. Frames travel unreliably.
 */
#include "devserver/social/VoiceRelay.h"

#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::DevServer {

bool VoiceRelay::Hears(const Player& speaker, const Player& listener, VoiceChannel channel,
                       const GroupInfo* group) const {
    // Radio ignores distance. Without a group, nobody hears it.
    if (channel != VoiceChannel::Proximity) return group && group->Has(listener.Id);
    const Vec3 offset = listener.Feet() - speaker.Feet();
    return VoiceRules::InProximity(offset.X, offset.Y, offset.Z);
}

void VoiceRelay::Handle(Player& player, const ToServer::Voice& request) {
    // Empty or oversized frames are dropped before they count against the limit.
    if (request.Frame.empty() || std::ssize(request.Frame) > VoiceRules::MaxPayload) return;
    if (!_limits[player.Id].Take(_realm.Now, VoiceRules::FramesBurst, VoiceRules::FramesPerSecond)) return;

    const bool clan = request.Channel == VoiceChannel::Clan;
    const GroupInfo* group = request.Channel == VoiceChannel::Proximity ? nullptr
                             : clan                                     ? _realm.Clans.Of(player.Id)
                                                                        : _realm.Teams.Of(player.Id);
    ToClient::Voice frame{.Speaker = player.Id, .Channel = request.Channel, .Seq = request.Seq, .Frame = request.Frame};
    for (const Player* listener : _realm.Players.Online()) {
        if (listener != &player && Hears(player, *listener, request.Channel, group)) {
            _realm.Out.Send(*listener, frame, Delivery::Unreliable);
        }
    }
    if (!_realm.Options.EchoVoice) return;
    // The frame is changed only after the others have had it. Roster gives no player this id, so
    // the client cannot take the echo for somebody real.
    frame.Speaker = Roster::EchoId;
    _realm.Out.Send(player, frame, Delivery::Unreliable);
}

}  // namespace OstrelKethra::DevServer
