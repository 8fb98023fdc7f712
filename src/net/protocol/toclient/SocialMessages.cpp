/*
 * Carries groups, invites, mates, chat and map marks, passing names and chat text through Words so
 * that markup is defused on arrival. Members, invites and marks are lists whose bad entries drop
 * out singly, whereas one bad mate spoils the message.
 */
#include "net/protocol/toclient/SocialMessages.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

constexpr std::size_t MinMemberBytes = 7;
constexpr std::size_t MarkBytes = 12;

void TransferGroup(Wire& wire, std::optional<GroupView>& group) {
    bool present = group.has_value();
    wire(present);
    // Starting from a new view keeps a reused message from holding on to old members.
    if (wire.Reading()) group = present ? std::optional(GroupView{}) : std::nullopt;
    if (!present) return;

    wire(group->Id);
    wire.Words(group->Name);
    wire.Words(group->Tag);
    wire(group->Leader);
    wire.List<std::uint8_t>(group->Members, MinMemberBytes, [&](GroupMember& member) {
        wire(member.Id);
        wire.Words(member.Name);
        wire(member.Online);
    });
}

}  // namespace

void InviteEntry::Transfer(Wire& wire) {
    wire(Clan, Group, From);
    wire.Words(FromName);
    wire.Words(Label);
    wire(SecondsLeft);
}

void Group::Transfer(Wire& wire) {
    TransferGroup(wire, Team);
    TransferGroup(wire, Clan);
    wire.List(Invites);
}

// The headings follow by index, so no single entry can be left out.
void Mates::Transfer(Wire& wire) {
    std::size_t count = Min<std::size_t>(Entries.size(), UINT8_MAX);
    wire.As<std::uint8_t>(count);
    // Allocating before the bytes are checked stays small, as a one-byte count cannot pass 255.
    if (wire.Reading()) Entries.assign(count, {});
    const std::span<MateEntry> mates(Entries.data(), count);
    for (MateEntry& mate : mates) wire(mate.Id, mate.Pos, mate.Dead);

    // Three mates need 6 bytes of yaws; with 5 left, all three keep 0. An empty list counts as
    // having them, since 0 >= 0.
    if (wire.Reading()) HasYaws = wire.Reader().BytesLeft() >= count * sizeof(std::uint16_t);
    if (!HasYaws) return;
    for (MateEntry& mate : mates) wire.Packed(mate.Yaw, MapRules::PackYaw, MapRules::UnpackYaw);
}

void Chat::Transfer(Wire& wire) {
    wire(Channel, Sender);
    wire.Words(Name);
    wire.Words(Tag);
    wire(Unix);
    wire.Words(Text);
}

void MapMarks::Transfer(Wire& wire) {
    // A mark beyond FarAway on either axis is dropped alone.
    wire.List<std::uint8_t>(Marks, MarkBytes, [&](MapMark& mark) {
        wire(mark.Owner);
        wire.Near(mark.X);
        wire.Near(mark.Z);
    });
}

}  // namespace OstrelKethra::Shared::ToClient
