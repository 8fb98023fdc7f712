// Shows the body doing what the player uses: the hands reach for the handle, keypad or object and the door waits
// for them. The own interaction is shown at once and the server's echo of it is left out; other players' go to
// their avatars; a door that was taken down is lifted toward the player before it vanishes. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "avatar/interact/InteractPlan.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"
#include "shared/combat/FxKind.h"
#include "shared/core/InteractInfo.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class PlayerBodies;
class StructureVisuals;
class ViewModel;
struct ViewContext;

class InteractionView {
public:
    static constexpr float EchoSeconds = 0.8f;  // The server's word on the own interaction, within this, is skipped.

    InteractionView(ViewContext& context, StructureVisuals& structures, PlayerBodies& bodies, ViewModel& arms);
    InteractionView(const InteractionView&) = delete;

    // The own use action. `thirdPerson` is the view's.
    void PredictInteract(const InteractInfo& info, bool thirdPerson);
    // `held` is the item in the hands.
    void KeypadPress(int door, int digit, ItemId held, bool thirdPerson);
    // For an effect that carries an interaction: shows it and answers true.
    bool InteractFx(FxKind kind, int source, bool thirdPerson);
    void Update(float dt, bool thirdPerson);
    // Asked before a removed piece is destroyed: true when it is taken over here, to be lifted and shrunk away.
    bool KeepTakenDown(Node& piece, int id);

    // Null while none runs.
    const InteractPlan* FirstPersonPlan() const { return _fpPlan ? &*_fpPlan : nullptr; }

private:
    struct Lifted {
        Handle<Node> Piece;
        Vector3 Start;
        Vector3 Direction;  // Horizontal, toward the player.
        float EndsAt = 0.0f;
        float LiftsAt = 0.0f;
    };

    void StartFirstPerson(const InteractInfo& info);
    InteractPlan MakePlan(const InteractInfo& info, Vector3 at, float yaw, int seed);
    void DriveDoor(const InteractPlan& plan);
    void ShowOnAvatar(const InteractInfo& info, int source);
    Node* StructureFrame(int id) const;
    float YawOf(int playerId) const;
    int TimeSeed(int playerId) const;
    void StepFirstPerson(float dt);
    void StepLifted();

    ViewContext& _context;
    StructureVisuals& _structures;
    PlayerBodies& _bodies;
    ViewModel& _arms;

    std::optional<InteractPlan> _fpPlan;
    float _fpPlanAt = -10.0f;
    InteractMotion _usedMotion = InteractMotion::None;
    int _usedTarget = 0;
    float _usedAt = -10.0f;
    std::map<int, float> _takeDowns;  // Announcement times.
    std::vector<Lifted> _lifted;
};

}  // namespace OstrelKethra::Client
