// The own player's hands in first person: what they hold, how it is drawn, how the swings, shots, throws and uses
// look, and the motion handed to the arms each frame. Main thread only.
#pragma once

#include "firstperson/ViewModelMotion.h"
#include "worldview/held/HeldDraw.h"
#include "worldview/held/OwnSwing.h"
#include "worldview/held/StrikeTarget.h"

namespace OstrelKethra::Client {

class NodeView;
class ViewModel;
class WorldCamera;
struct ViewContext;

struct HeldFrame {
    ItemId Item = ItemId::None;
    int Slot = 0;
    bool Grounded = true;
    float DrawFreeze = -1.0f;  // See HeldDraw::Update.
    ScriptedSwing Script;
};

class HeldView {
public:
    HeldView(ViewContext& context, ViewModel& arms, const WorldCamera& camera, NodeView& nodes);
    HeldView(const HeldView&) = delete;

    // Switches the model, runs the swing and animates the arms.
    void Update(float dt, const HeldFrame& frame);

    // A shot, or else a throw.
    void PlayAttack(bool ranged);
    // A swing that tests for a hit at its blow.
    void PlayMelee(ItemId item, float range);
    void PlayUse();
    void StartSwing(const SwingStart& swing);

    const HeldDraw& Draw() const { return _draw; }
    const OwnSwing& Swing() const { return _swing; }
    bool Recoiling() const { return _recoil > 0.0f; }

private:
    void Bob(float dt, bool grounded);
    void Strike();
    // Finds what the blow on its way will meet, so that the swing can stop at its surface.
    void FindContact();
    StrikeRay AimRay() const;
    void ShowStrike(const StrikeTarget& target, const StrikeRay& ray);
    void ShowImpact(const StrikeTarget& target, Vector3 point, Vector3 direction) const;
    ViewModelMotion Motion() const;

    ViewContext& _context;
    ViewModel& _arms;
    const WorldCamera& _camera;
    NodeView& _nodes;
    HeldDraw _draw;
    OwnSwing _swing;
    float _bobPhase = 0.0f;  // Radians.
    float _bobAmount = 0.0f;
    float _sprintBlend = 0.0f;
    float _recoil = 0.0f;  // 1 at a shot, falling to 0.
};

}  // namespace OstrelKethra::Client
