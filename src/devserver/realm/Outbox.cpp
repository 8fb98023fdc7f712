/*
 * Sends the server's messages where the choice of what to say or how far it carries does not
 * depend on a template. The private SendIfChanged finishes the work of the public one by comparing
 * encoded bytes.
 */
#include "devserver/realm/Outbox.h"

namespace OstrelKethra::DevServer {

void Outbox::SendIfChanged(const Player& to, Sent& last, Packet packet) {
    // Bytes starts empty, and is empty again after Forget, so the next packet that holds anything
    // goes out.
    if (std::ranges::equal(last.Bytes, packet)) return;
    last.Bytes.assign(packet.begin(), packet.end());
    _transport.Send(to.Peer, packet, Delivery::Reliable);
}

void Outbox::Reject(PeerId peer, std::string reason) {
    // Takes a peer instead of a Player, since someone turned away may have no record. The reason
    // is sent before the connection is dropped.
    _transport.Send(peer, Encode(_writer, ToClient::Rejected{.Reason = std::move(reason)}), Delivery::Reliable);
    _transport.Disconnect(peer);
}

void Outbox::Toast(const Player& to, std::string_view text) {
    Send(to, ToClient::Toast{.Text = std::string(text)});
}

void Outbox::Fx(FxKind kind, Vec3 point, int source) {
    // Shots and explosions carry as far as HearShotRadius; other kinds reach only InterestRadius.
    const bool loud = kind == FxKind::Shot || kind == FxKind::Explosion || kind == FxKind::HeavyExplosion;
    SendNear(point, ToClient::Fx{.Kind = kind, .Pos = point, .Source = source},
             loud ? GameConfig::HearShotRadius : GameConfig::InterestRadius);
}

void Outbox::Fx(FxKind kind, const InteractInfo& use, int source) {
    SendNear(use.Point(), ToClient::Fx{.Kind = kind,
                                       .Pos = use.Point(),
                                       .Source = source,
                                       .Motion = use.Motion,
                                       .Hand = use.Hand,
                                       .Target = use.Target});
}

}  // namespace OstrelKethra::DevServer
