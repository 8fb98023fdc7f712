// The own team and clan, invitations to others, and where teammates are when out of sight.
#pragma once

#include <map>
#include <optional>

#include "net/protocol/ToClientFwd.h"
#include "shared/core/Vec3.h"
#include "shared/social/GroupView.h"

namespace OstrelKethra::Shared {

class RemoteBodies;
class Session;

struct InviteView {
    bool Clan = false;
    int Group = 0;
    int From = 0;
    std::string FromName{}, Label{};
    double ExpiresAt = 0.0;  // On the client's clock.
};

struct MatePos {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    bool Dead = false;
    double Stamp = 0.0;
    float Yaw = 0.0f;
    bool HasYaw = false;
};

class Groups {
public:
    // Nobody is their own mate.
    bool IsTeammate(int id) const { return IsMateIn(Team, id); }
    bool IsClanmate(int id) const { return IsMateIn(Clan, id); }

    // Whether the own player leads it.
    bool TeamLeader() const;
    bool ClanLeader() const;

    // As seen, or else as recently reported.
    std::optional<MatePos> TryMatePosition(int id) const;
    std::optional<float> TryMateHeading(int id) const;

    // Empty when unknown.
    std::string MemberName(int id) const;

    std::optional<GroupView> Team, Clan;
    std::vector<InviteView> Invites;  // A screen may remove those that have expired.
    int GroupVersion = 0;             // Rises whenever the three above are sent.
    std::map<int, MatePos> Mates;

protected:
    Groups(const Session& session, const RemoteBodies& bodies) : _session(session), _bodies(bodies) {}

    void ReadGroups(const ToClient::Group& message);
    void ReadMates(const ToClient::Mates& message);

private:
    bool IsMateIn(const std::optional<GroupView>& group, int id) const;

    const Session& _session;
    const RemoteBodies& _bodies;
};

}  // namespace OstrelKethra::Shared
