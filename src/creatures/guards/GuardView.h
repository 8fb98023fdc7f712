// Shows the warehouse's guards: each guard of the client's table gets a third-person character dressed as a guard,
// placed and driven every frame like a remote player, with its hit and shot reactions. It also answers where a
// guard's muzzle is and how far through its stride a drawn guard is. The body of a guard gone out of range is kept
// hidden for the next guard of its look, so that guards coming and going build nothing once as many have been seen
// at once; while the world loads, a hidden body is built ahead for every post of its monuments, so that not even the
// first guard to come into range builds one in the frame it arrives.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "avatar/driver/AvatarQuota.h"
#include "avatar/gear/GearDef.h"
#include "creatures/guards/GuardLooks.h"
#include "effects/DrawnMuzzle.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/defenders/GuardRules.h"

namespace OstrelKethra::Shared {
class GameClient;
struct RemoteGuard;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class CharacterLibrary;
class PlayerAvatar;
struct CharacterEntry;

class GuardView {
public:
    // Effects name a guard by its id plus this; its character is made with that number as its player id.
    static constexpr int FirstSource = GuardRules::FxSourceBase;
    // Where a guard without a gun model fires from, from its feet.
    static constexpr float BareMuzzleHeight = 1.45f;
    static constexpr float BareMuzzleReach = 0.8f;

    // The client must outlive it. Every character made from now on gets the anchors of the guards' gear.
    GuardView(Node* parent, const GameClient& client);
    GuardView(const GuardView&) = delete;
    ~GuardView();

    void Update(float dt, Vector3 camPos, bool mobile);
    // Builds the hidden bodies of the monuments' guards until the clock (`Time::RealtimePrecise`) reaches `until`, at
    // least one a call. True once all are built, or when there are no characters to build them from.
    bool MakeSpares(double until);

    // The drawn guard's stride, 0..1; -1 when it is not drawn or not in its locomotion.
    float Gait(int guardId) const;
    // None while the guard has no body or is hidden.
    std::optional<DrawnMuzzle> Muzzle(int source) const;
    void OnShot(int source);
    static bool IsGuard(int source) { return source >= FirstSource; }

    // The head, body and legs gear of shade i modulo 3.
    static std::span<const GearDef> Variant(int i);

    // Null when the guard has no body.
    Node* RootOf(int guardId) const;
    PlayerAvatar* AvatarOf(int guardId) const;

private:
    struct Body {
        Owned<Node> Root;  // "Guard <id>", at the feet, turned to the guard's yaw.
        Handle<PlayerAvatar> Avatar;
        const CharacterEntry* Look = nullptr;  // The character it was made from, dressed in shade `Shade`.
        int Shade = 0;
    };
    using Bodies = std::map<int, Body>;

    void UpdateGuard(const RemoteGuard& guard, float dt, Vector3 camPos, bool mobile);
    Body& BodyOf(const RemoteGuard& guard, const CharacterLibrary& library);
    Body& Take(const RemoteGuard& guard, const CharacterLibrary& library);
    void Spare(Bodies::node_type entry);
    Body Create(int guardId, int gearVersion, const CharacterLibrary& library);
    const CharacterEntry* LookOf(int guardId, const CharacterLibrary& library) const;
    void Ready(PlayerAvatar& avatar, int guardId);
    void DressAsGuard(PlayerAvatar& avatar, int shade, int gearVersion);
    void DressInSuit(PlayerAvatar& avatar, const CharacterEntry& entry, int shade, int gearVersion);
    void RemoveGone();
    const Body* Find(int guardId) const;

    Handle<Node> _parent;
    const GameClient& _client;
    Bodies _bodies;
    std::vector<Bodies::node_type> _spares;  // Hidden, each with its entry of _bodies, for another guard.
    AvatarQuota _newBodies;
    std::vector<int> _gone;  // Reused each frame.
    int _sparesMade = 0;
    int _sparesWanted = 0;  // One for each post of the monuments, whose guards the server numbers from 1.
    GuardLooks _looks;
};

}  // namespace OstrelKethra::Client
